#pragma once

// Points-redemption receipt: the campaign, the customer, the date and the
// balance before, the products redeemed with their points (cdsProdutos, in
// ascending product code) and their total, the balance after, and a line
// for the customer's signature.

#include <filesystem>
#include <string>

#include "loyalty/Dados.h"
#include "loyalty/FormularioFidelidade.h"
#include "loyalty/PedidoFidelidade.h"

namespace bobinix {

class TimprimeResgateCGP {
 public:
  // The rows come from the data module's cdsProdutos; `agora`: the moment
  // the "Impresso em" line shows.
  TimprimeResgateCGP(TDados& dados, DateTime agora);
  TimprimeResgateCGP(const TimprimeResgateCGP&) = delete;
  TimprimeResgateCGP& operator=(const TimprimeResgateCGP&) = delete;

  // Keeps the request's values and fills cdsProdutos from its product list.
  void CarregaDados(const PedidoResgate& resgate, const std::filesystem::path& logo);

  report::Report rlrprtResgate;

 private:
  void rlrprtResgateBeforePrint();

  TDados& dados_;
  DateTime agora_;
  PedidoResgate resgate_;
  std::filesystem::path logo_;

  CabecalhoFidelidade cabecalho_;
  report::Band* rlbndCliente = nullptr;
  report::Label* rllblCliente = nullptr;
  report::Label* rllblDoc = nullptr;
  report::Label* rllblDataResgate = nullptr;
  report::Label* rllblSaldoAnt = nullptr;
  report::Band* rlbndItens = nullptr;
  report::Band* rlbndTotal = nullptr;
  report::Label* rllblSaldoAtual = nullptr;
  report::Label* rllblReimpressao = nullptr;
  report::Band* rlbndRodape = nullptr;
  report::Label* rllblAssinante = nullptr;
  report::Label* rllblOperador = nullptr;
};

}  // namespace bobinix
