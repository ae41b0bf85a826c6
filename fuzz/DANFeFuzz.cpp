// NF-e/NFC-e files that the reader accepts, printed as the monitor prints
// them on a receipt printer: whatever loads must print or be refused with an
// error of the program, and tag markup in their texts must print literally.
#include "FuzzInput.h"
#include "ImpressaoLiteral.h"
#include "PortaDescarte.h"
#include "base/Errors.h"
#include "monitor/PreparacaoReciboNFCe.h"

using namespace bobinix;

namespace {

struct Opcoes {
  int marca;
  int colunas;
  int tipo;  // 0 full, 1 summary, 2 cancelled, 3 numbering void
  bool qrLateral;
  bool logoLateral;
  bool umaLinha;
};

Opcoes lerOpcoes(fuzz::FuzzInput& input) {
  return {input.number(0, 1), input.number(1, 255), input.number(0, 3),
          input.flag(),       input.flag(),         input.flag()};
}

void imprimir(TBxNFeDANFeESCPOS& danfe, int tipo) {
  switch (tipo) {
    case 0:
      danfe.ImprimirDANFE(nullptr);
      break;
    case 1:
      danfe.ImprimirDANFEResumido(nullptr);
      break;
    case 2:
      danfe.ImprimirCancelamentoNFCe(nullptr);
      break;
    default:
      danfe.ImprimirINUTILIZACAO(nullptr);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const Opcoes opcoes = lerOpcoes(input);
  TBxNFe componente;
  TBxNFeDANFeESCPOS danfe;
  TBxPosPrinter driver;
  ConfiguraDANFeESCPOSDoMonitor(componente, danfe, driver);
  fuzz::ligarPortaDescarte(driver);
  try {
    componente.NotasFiscais.CarregaTexto(input.rest());
  } catch (const Exception&) {
    return 0;  // the reader's refusals have a target of their own
  }
  PreparaReciboNFCe(componente, danfe, driver,
                    {fuzz::kPortaDescarte, opcoes.marca, "000001", "CSC-DE-TESTE"});
  driver.ColunasFonteNormal = opcoes.colunas;
  danfe.ImprimeQRCodeLateral = opcoes.qrLateral;
  danfe.ImprimeLogoLateral = opcoes.logoLateral;
  danfe.ImprimeEmUmaLinha = opcoes.umaLinha;
  if (componente.NotasFiscais.Count() == 0) {
    try {
      imprimir(danfe, opcoes.tipo);
    } catch (const Exception&) {
      // Without a document the DANFE is refused in Portuguese.
    }
    return 0;
  }
  // What the document read is printed as it is, and after it the markup.
  TNFe& nfe = componente.NotasFiscais.Items(0).NFe;
  const nfe::TEmit emitente = nfe.Emit;
  const nfe::TDest consumidor = nfe.Dest;
  const nfe::TInfAdic adicionais = nfe.InfAdic;
  fuzz::verificarImpressaoLiteral(driver, [&](const std::string& texto) {
    nfe.Emit.xNome = emitente.xNome + texto;
    nfe.Dest.xNome = consumidor.xNome + texto;
    nfe.InfAdic.infCpl = adicionais.infCpl + texto;
    imprimir(danfe, opcoes.tipo);
  });
  return 0;
}
