// A sale (and a cancellation) that the readers accept, printed as the
// monitor prints it on a receipt printer: whatever loads must print or be
// refused with an error of the program, and tag markup in its texts must
// print literally.
#include "FuzzInput.h"
#include "ImpressaoLiteral.h"
#include "PortaDescarte.h"
#include "base/Errors.h"
#include "monitor/PreparacaoReciboCFe.h"

using namespace bobinix;

namespace {

struct Opcoes {
  int marca;
  int colunas;
  int tipo;  // 0 full, 1 summary, 2 cancellation
  bool ignorarLogo;
  bool qrLateral;
  bool logoLateral;
  bool umaLinha;
};

Opcoes lerOpcoes(fuzz::FuzzInput& input) {
  return {input.number(0, 1), input.number(1, 255), input.number(0, 2), input.flag(),
          input.flag(),       input.flag(),         input.flag()};
}

void imprimir(TBxSAT& sat, TBxSATExtratoESCPOS& extrato, const Opcoes& opcoes) {
  switch (opcoes.tipo) {
    case 0:
      sat.ImprimeExtratoVenda();
      break;
    case 1:
      sat.ImprimeExtratoResumo();
      break;
    default:
      extrato.ImprimeExtratoCanc(nullptr, nullptr);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const Opcoes opcoes = lerOpcoes(input);
  const std::string venda = input.text();
  const std::string cancelamento = input.rest();

  TBxSAT sat;
  TBxPosPrinter driver;
  TBxSATExtratoESCPOS extrato;
  ConfiguraExtratoESCPOSDoMonitor(extrato, driver);
  fuzz::ligarPortaDescarte(driver);
  try {
    sat.CFe().DefineXML(venda);
    if (opcoes.tipo == 2) sat.CFeCanc().DefineXML(cancelamento);
  } catch (const Exception&) {
    return 0;  // the readers' refusals have a target of their own
  }
  PreparaReciboCFe(sat, extrato, driver, {fuzz::kPortaDescarte, opcoes.marca, opcoes.ignorarLogo});
  driver.ColunasFonteNormal = opcoes.colunas;
  extrato.ImprimeQRCodeLateral = opcoes.qrLateral;
  extrato.ImprimeLogoLateral = opcoes.logoLateral;
  extrato.ImprimeEmUmaLinha = opcoes.umaLinha;
  // What the document read is printed as it is, and after it the markup.
  TCFe& cfe = sat.CFe();
  const std::string emitente = cfe.emit.xNome;
  const std::string observacoes = cfe.infAdic.infCpl;
  const std::string produto = cfe.det.Count() > 0 ? cfe.det[0].prod.xProd : std::string();
  fuzz::verificarImpressaoLiteral(driver, [&](const std::string& texto) {
    cfe.emit.xNome = emitente + texto;
    cfe.infAdic.infCpl = observacoes + texto;
    if (cfe.det.Count() > 0) cfe.det[0].prod.xProd = produto + texto;
    imprimir(sat, extrato, opcoes);
  });
  return 0;
}
