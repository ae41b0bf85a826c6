#pragma once

// Campaign coupon, model 1: the campaign, the customer with the address
// block, the coupon number in large digits and as an Interleaved 2 of 5
// barcode with its check digit, the promoter's footer.

#include <filesystem>
#include <string>

#include "format/DateTime.h"
#include "loyalty/FormularioFidelidade.h"
#include "loyalty/PedidoFidelidade.h"

namespace bobinix {

class TimprimeCupomCGP {
 public:
  // `agora`: the moment the "Impresso em" line shows.
  explicit TimprimeCupomCGP(DateTime agora);
  TimprimeCupomCGP(const TimprimeCupomCGP&) = delete;
  TimprimeCupomCGP& operator=(const TimprimeCupomCGP&) = delete;

  // Keeps the request's values and builds the barcode text.
  void CarregaDados(const PedidoCupom& cupom, const std::filesystem::path& logo);

  report::Report rlrprtCupom;

 private:
  void rlrprtCupomBeforePrint();

  DateTime agora_;
  PedidoCupom cupom_;
  std::filesystem::path logo_;
  std::string codigoBarras_;

  CabecalhoFidelidade cabecalho_;
  report::Band* rlbndTitle = nullptr;
  report::Label* rllblCliente = nullptr;
  report::Label* rllblDoc = nullptr;
  report::Memo* mmoEndereco = nullptr;
  report::Label* rllblCupom = nullptr;
  report::Label* rllblReimpressao = nullptr;
  report::Band* rlbnd2 = nullptr;
  report::Band* rlbnd1 = nullptr;
  report::Memo* mmoRodape = nullptr;
  report::Label* rllblOperador = nullptr;
};

}  // namespace bobinix
