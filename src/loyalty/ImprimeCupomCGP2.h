#pragma once

// Campaign coupon, model 2: as model 1, with the promoting company's lines,
// a logo of the size the settings give, and two footers whose bracket tags
// set their alignment, style and size.

#include <filesystem>
#include <string>

#include "format/DateTime.h"
#include "loyalty/FormularioFidelidade.h"
#include "loyalty/PedidoFidelidade.h"

namespace bobinix {

class TimprimeCupomCGP2 {
 public:
  // `agora`: the moment the "Impresso em" line shows.
  explicit TimprimeCupomCGP2(DateTime agora);
  TimprimeCupomCGP2(const TimprimeCupomCGP2&) = delete;
  TimprimeCupomCGP2& operator=(const TimprimeCupomCGP2&) = delete;

  // Keeps the request's values, builds the barcode text and takes the logo
  // size as integers (0 for a text that is not one).
  void CarregaDados(const PedidoCupom& cupom, const LogoFidelidade& logo);

  report::Report rlrprtCupom;

 private:
  void rlrprtCupomBeforePrint();
  void AplicarLogo();
  void AplicarEmpresa();
  void AjustarAlturas();

  DateTime agora_;
  PedidoCupom cupom_;
  std::filesystem::path logo_;
  int alturaLogo_ = 0;
  int larguraLogo_ = 0;
  std::string codigoBarras_;

  report::Band* rlbndCabec = nullptr;
  report::ImageBox* imgLogo = nullptr;
  report::Memo* mmoCampanha = nullptr;
  report::Band* rlbndTitle = nullptr;
  report::Memo* mmoEmpresa = nullptr;
  report::Memo* mmoEnderecoEmpresa = nullptr;
  report::Rule* draw01 = nullptr;
  report::Label* rllblCliente = nullptr;
  report::Label* rllblDoc = nullptr;
  report::Memo* mmoEndereco = nullptr;
  report::Label* rllblReimpressao = nullptr;
  report::Band* rlbndbarCode = nullptr;
  report::Label* rllblCupom = nullptr;
  report::Barcode* RLBarcode1 = nullptr;
  report::Band* rlbndRodape = nullptr;
  report::Memo* mmoRodape = nullptr;
  report::Memo* mmoRodape2 = nullptr;
  report::Label* rllblOperador = nullptr;
};

}  // namespace bobinix
