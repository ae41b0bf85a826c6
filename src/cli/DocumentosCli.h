#pragma once

// The options of the document commands, cfe and nfce, and the loading that
// their receipt and report routes share.

#include <string>

#include "cli/OpcoesRelatorio.h"
#include "cli/PrinterOptions.h"

namespace bobinix {
class TBxSAT;
class TBxNFe;
}  // namespace bobinix

namespace bobinix::cli {

struct OpcoesCfe {
  std::string venda;
  std::string cancelamento;
  bool resumo = false;
  bool semQrLateral = false;
  bool semLogoLateral = false;
  bool logo = false;  // neither: the stored logo as the monitor does
  bool semLogo = false;
  bool duasLinhas = false;
  OpcoesImpressora impressora;
  OpcoesRelatorio relatorio;
};

struct OpcoesNfce {
  std::string arquivo;
  bool resumo = false;
  bool cancelada = false;
  std::string idCSC;
  std::string csc;
  bool qrLateral = false;
  bool logoLateral = false;
  bool logo = false;
  bool duasLinhas = false;
  OpcoesImpressora impressora;
  OpcoesRelatorio relatorio;
};

// The sale and, when asked for, its cancellation of that sale; a file that
// is not what its place asks for is an error that names it.
void carregarCfe(TBxSAT& sat, const OpcoesCfe& opcoes);
// The documents of the file; one without an NFC-e, or (unless `cancelada`)
// an NF-e of another model, is an error.
void carregarNfce(TBxNFe& componente, const std::string& nome, bool cancelada);
// Says on standard error when the QR Code will be built without the
// store's CSC.
void avisarSeFaltaCSC(const TBxNFe& componente);

}  // namespace bobinix::cli
