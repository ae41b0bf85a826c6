#pragma once

// The fiscal jobs: a CF-e sale or cancellation, an NFC-e or a cancelled
// NFC-e, loaded into the window's components and printed on the receipt
// printer or handed to the page-printer route, then deleted.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "monitor/ComponentesMonitor.h"
#include "monitor/Configuracao.h"
#include "monitor/ImpressoraSistema.h"
#include "monitor/PastaTrabalhos.h"
#include "monitor/TiposTrabalho.h"

namespace bobinix {

// Offline contingency without a protocol: the page printer prints two
// copies.
bool ContingenciaSemProtocolo(const TNFe& nfe);

// The NFC-e CSC carried in a page-printer job's name: the name up to its
// first ".xml", split at its first "_" (without one, all of it is the CSC).
struct CSCDoNome {
  std::string IdCSC;
  std::string CSC;
};
CSCDoNome CSCDoNomeArquivo(std::string_view nome);
// The name with the CSC it carries masked, for the log and messages: the CSC
// is a secret of the store.
std::string NomeSemCSC(std::string_view nome);

class TrabalhosFiscais {
 public:
  TrabalhosFiscais(ComponentesMonitor& componentes, const PastaTrabalhos& pasta,
                   ImpressoraSistema& impressoraSistema);

  void ImprimirCFe(const EntradaPasta& entrada, const Configuracao& configuracao);
  void ImprimirCFeCancelamento(const EntradaPasta& entrada, const Configuracao& configuracao);
  void ImprimirNFCe(const EntradaPasta& entrada, const Configuracao& configuracao);
  void ImprimirNFCeCancelada(const EntradaPasta& entrada, const Configuracao& configuracao);

  // Where a fiscal job prints, in words for the log.
  std::string Rota(TipoTrabalho tipo, std::string_view nome,
                   const Configuracao& configuracao) const;

  // The warnings of the last job, taken away.
  std::vector<std::string> TomarAvisos() { return std::exchange(avisos_, {}); }

 private:
  void ImprimirCFeNoRecibo(const Configuracao& configuracao);
  // `imprime` on the CF-e receipt printer, set up from the settings.
  void NoReciboCFe(const Configuracao& configuracao, bool ignorarLogo,
                   const std::function<void()>& imprime);
  // BxSAT1's sale and cancellation, loaded.
  void ImprimirExtratoCancelamento(const GeometriaRelatorio& geometria,
                                   const Configuracao& configuracao);
  // Without page printers a cancellation goes to the CF-e receipt printer.
  bool CancelamentoNoRecibo(const Configuracao& configuracao) const;
  void CarregarNFCe(TBxNFe& componente, const EntradaPasta& entrada);
  // BxNFe1 with the CSC of the job's name.
  void CarregarNFCePagina(const EntradaPasta& entrada);
  void PrepararReciboNFCe(const Configuracao& configuracao);
  // An NFC-e whose QR the receipt route builds without a CSC.
  void AvisarSeFaltaCSC();

  ComponentesMonitor& componentes_;
  const PastaTrabalhos& pasta_;
  ImpressoraSistema& impressoraSistema_;
  std::vector<std::string> avisos_;
};

}  // namespace bobinix
