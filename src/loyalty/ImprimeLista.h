#pragma once

// The text list: each line of a TEF voucher one printed row, its bracket
// tags choosing bold, italic and alignment, "[BARRA]" lines drawn as Code
// 128 barcodes with their digits, the loyalty logo on top.

#include <filesystem>
#include <string_view>

#include "loyalty/Dados.h"
#include "loyalty/FormularioFidelidade.h"
#include "report/Panel.h"

namespace bobinix {

class TimprimeLista {
 public:
  // The rows come from the data module's cdsLista; the voucher from the
  // drop folder `pasta`.
  explicit TimprimeLista(TDados& dados, std::filesystem::path pasta = {});
  TimprimeLista(const TimprimeLista&) = delete;
  TimprimeLista& operator=(const TimprimeLista&) = delete;

  // "TEF.TXT" taken as "TEF.TMP" (a failed rename is no error: an earlier
  // try may have left it), logged and listed; "TEF.TMP" stays for the
  // caller. EFileError when neither file is there.
  void CarregaLista(const std::filesystem::path& logo);
  // The same for a text in hand.
  void CarregaTexto(std::string_view texto, const std::filesystem::path& logo);

  report::Report rlrprtResgate;

 private:
  void rlrprtResgateBeforePrint();
  void rlbndItensBeforePrint();

  TDados& dados_;
  std::filesystem::path pasta_;
  std::filesystem::path logo_;

  report::Band* rlbndcabec = nullptr;
  report::ImageBox* imgLogo = nullptr;
  report::Band* rlbndItens = nullptr;
  report::Label* RLDsTexto = nullptr;
  report::Panel* margemCodBar = nullptr;
  report::Barcode* codBar = nullptr;
};

}  // namespace bobinix
