#pragma once

// The monitor's settings under the names of the main window's controls that
// hold them. A job reads one copy of them at the moment it runs.

#include <optional>
#include <string>
#include <string_view>

namespace bobinix {

struct Configuracao {
  bool CheckPreview = false;  // report printers show a preview
  bool CheckConfig = false;   // the CF-e report printer shows the printer dialog
  int cbImpressao = 0;        // 0 "Completo", anything else the summary
  std::string edtImagem;      // logo of the fiscal documents
  std::string edtImpressora;  // system printer of the report and page routes
  // Read from the file only, never written: the text jobs' raw port and the
  // seconds they wait before printing.
  std::string PORTA_IMP;
  std::string TIMER_TEF;
  std::string edtLogoFidel;
  std::string edtImgFidelAlt;
  std::string edtImgFidelComp;
  bool CheckColuna = false;     // fixed width and side margins of the CF-e report
  bool chkCodigoBarra = false;  // TEF vouchers go through the list layout
  std::string edtMrgSupNFCe;    // NFC-e report geometry: decimals with ","
  std::string edtMrgInfNFCe;
  std::string edtMrgDirNFCe;
  std::string edtMrgEsqNFCe;
  std::string edtBobinaNFCe;  // whole number
  std::string edtMrgSupSat;   // CF-e report geometry: whole numbers
  std::string edtMrgInfSat;
  std::string edtMrgDirSat;
  std::string edtMrgEsqSat;
  std::string edtBobinaSat;
  std::string edtSatESCPOS;  // receipt-printer port of the CF-e
  bool CheckSatESCPOS = false;
  std::string edtNFCeESCPOS;  // receipt-printer port of the NFC-e
  bool CheckNFCeESCPOS = false;
  int cbMarcaSat = 1;  // 0 "Epson", 1 "Bematech"
  int cbMarcaNFCE = 1;
};

// A decimal edit as the window takes it, with the Brazilian "," as its
// separator ("0,8"); "0.8" does not convert.
std::optional<double> TentarDecimalDaConfiguracao(std::string_view texto);
// The same; EConvertError when it does not convert.
double DecimalDaConfiguracao(std::string_view texto);

}  // namespace bobinix
