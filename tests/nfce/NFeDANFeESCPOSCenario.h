#pragma once

// The receipt-printer route of the monitor's NFC-e jobs in memory: the
// component, the DANFE printer and a driver whose port is memory, set up as
// the main window holds them and as a job prepares them.

#include <functional>
#include <string>

#include "monitor/PreparacaoReciboNFCe.h"
#include "nfce/BxNFe.h"
#include "nfce/NFeDANFeESCPOS.h"
#include "support/Fixtures.h"
#include "support/MemoryPrinter.h"

namespace bobinix::test {

enum class MarcaRecibo { Epson = 0, Bematech = 1 };

struct CenarioDANFe {
  explicit CenarioDANFe(MarcaRecibo marca = MarcaRecibo::Epson) {
    ConfiguraDANFeESCPOSDoMonitor(componente, danfe, impressora.driver);
    PreparacaoReciboNFCe preparacao;
    preparacao.porta = impressora.driver.Porta();
    preparacao.indiceMarca = static_cast<int>(marca);
    PreparaReciboNFCe(componente, danfe, impressora.driver, preparacao);
  }

  // A file under tests/fixtures, as the job loads it.
  void carrega(const std::string& fixture) {
    componente.NotasFiscais.CarregaArquivo(fixturePath(fixture).string());
  }
  TNFe& nfe() { return componente.NotasFiscais.Items(0).NFe; }

  std::string tags(const std::function<void()>& imprime) {
    return impressora.capturarTextoTags(imprime);
  }
  std::string bytes(const std::function<void()>& imprime) {
    return impressora.capturarBytes(imprime);
  }

  MemoryPrinter impressora;
  TBxNFe componente;
  TBxNFeDANFeESCPOS danfe;
};

}  // namespace bobinix::test
