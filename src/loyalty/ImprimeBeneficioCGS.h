#pragma once

// Benefit voucher: one benefit (a meal) for a customer brought by a guide,
// valid on one day, authorised by a named person, numbered by an
// Interleaved 2 of 5 barcode with its check digit.

#include <filesystem>
#include <string>

#include "format/DateTime.h"
#include "loyalty/FormularioFidelidade.h"
#include "loyalty/PedidoFidelidade.h"

namespace bobinix {

class TImprimeBeneficioCGS {
 public:
  // `agora`: the moment the "Impresso em" line shows.
  explicit TImprimeBeneficioCGS(DateTime agora);
  TImprimeBeneficioCGS(const TImprimeBeneficioCGS&) = delete;
  TImprimeBeneficioCGS& operator=(const TImprimeBeneficioCGS&) = delete;

  // Keeps the request's values and builds the barcode text: EConvertError
  // when the voucher number is not made of digits.
  void CarregaDados(const PedidoBeneficio& beneficio, const std::filesystem::path& logo);

  report::Report rlrprtCupom;

 private:
  void rlrprtCupomBeforePrint();

  DateTime agora_;
  PedidoBeneficio beneficio_;
  std::filesystem::path logo_;
  std::string codigoBarras_;

  CabecalhoFidelidade cabecalho_;
  report::Band* rlbndTitle = nullptr;
  report::Label* lblBeneficio = nullptr;
  report::Label* lblDtValidade = nullptr;
  report::Label* lblNmGuia = nullptr;
  report::Label* lblNmCliente = nullptr;
  report::Label* lblNmAutoriz = nullptr;
  report::Label* lblNrCupom = nullptr;
  report::Band* rlbnd2 = nullptr;
  report::Band* rlbnd1 = nullptr;
  report::Label* rllblOperador = nullptr;
};

}  // namespace bobinix
