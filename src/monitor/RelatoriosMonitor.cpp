/*
 * Fiscal documents go to the page printer through two long-lived report objects, one for CF-e and
 * one for NFC-e. The constructor gives them their design values, AplicarConfiguracao lays the
 * settings over these, and each print method adds what its job needs just before printing. Since
 * the objects are shared by successive jobs, a property a job sets stays set until something
 * assigns it again.
 */
#include "monitor/RelatoriosMonitor.h"

#include "monitor/PreparacaoReciboCFe.h"
#include "posprinter/raster/Picture.h"
#include "report/ReportPrinter.h"

namespace bobinix {
namespace {

// The logo box the NFC-e job gives the settings' logo, the largest the
// window accepts.
constexpr int kLarguraLogoNFCe = 92;
constexpr int kAlturaLogoNFCe = 65;

template <class Impressora>
void AplicaGeometria(Impressora& impressora, const GeometriaRelatorio& geometria) {
  // A value the job does not give leaves the printer's own in place, be it the design value or one
  // from an earlier job. A value of 0 that is given is applied.
  if (geometria.MargemSuperior) impressora.MargemSuperior = *geometria.MargemSuperior;
  if (geometria.MargemInferior) impressora.MargemInferior = *geometria.MargemInferior;
  if (geometria.MargemDireita) impressora.MargemDireita = *geometria.MargemDireita;
  if (geometria.MargemEsquerda) impressora.MargemEsquerda = *geometria.MargemEsquerda;
  if (geometria.LarguraBobina) impressora.LarguraBobina = *geometria.LarguraBobina;
}

// A preview needs a window: where none can be shown (the headless service,
// the command line) the document is printed straight away.
void SemVisualizacaoSemTela(TBxDFeReport& impressora) {
  // This only ever switches the preview off. AplicarConfiguracao may have switched it on from the
  // settings, so each print method calls this before printing.
  if (!report::canShowWindows()) impressora.MostraPreview = false;
}

}  // namespace

RelatoriosMonitor::RelatoriosMonitor() {
  TBxSATExtratoReport& extrato = BxSATExtratoReport1;
  extrato.Sistema = SistemaProjeto();
  extrato.Site = std::string(kSiteProjeto);
  extrato.MargemInferior = 4;
  extrato.MargemSuperior = 2;
  extrato.MargemEsquerda = 2;
  extrato.MargemDireita = 2;
  extrato.LarguraBobina = 280;

  TBxNFeDANFCeReport& danfe = BxNFeDANFCeReport1;
  danfe.Sistema = "Marevolt by Quendar co.";
  danfe.MargemInferior = 0.8;
  danfe.MargemSuperior = 0.8;
  danfe.MargemEsquerda = 0.1;
  danfe.MargemDireita = 6.0;
  danfe.TipoDANFE = TpcnTipoImpressao::tiNFCe;
  danfe.ImprimeNomeFantasia = true;
  // The logo box stays at zero size until ImprimirDANFe is given a logo and sets its dimensions.
  danfe.TamanhoLogoHeight = 0;
  danfe.TamanhoLogoWidth = 0;
  danfe.FonteLinhaItem = report::Font(9, report::Font::Regular, "Lucida Console");
}

void RelatoriosMonitor::AplicarConfiguracao(const Configuracao& configuracao,
                                            const std::string& logo) {
  BxSATExtratoReport1.MostraPreview = configuracao.CheckPreview;
  BxSATExtratoReport1.MostraSetup = configuracao.CheckConfig;
  BxSATExtratoReport1.Impressora = configuracao.edtImpressora;
  BxNFeDANFCeReport1.MostraPreview = configuracao.CheckPreview;
  BxNFeDANFCeReport1.Impressora = configuracao.edtImpressora;
  // With no logo, both printers keep the one they already hold.
  if (logo.empty()) return;
  BxNFeDANFCeReport1.Logo = logo;
  // The NFC-e printer takes the file's path, whereas this one takes the loaded picture. The load
  // can throw, so it stays last.
  BxSATExtratoReport1.PictureLogo = loadPictureFile(logo);
}

void RelatoriosMonitor::ImprimirExtratoCFe(TBxSAT& BxSAT1, TipoExtratoCFe tipo,
                                           const GeometriaRelatorio& geometria) {
  TBxSATExtratoReport& extrato = BxSATExtratoReport1;
  SemVisualizacaoSemTela(extrato);
  extrato.ImprimeEmUmaLinha = false;
  AplicaGeometria(extrato, geometria);
  // The SAT component prints through the extrato linked to it, so the link must be made before
  // either print call. Any type other than Venda prints the summary.
  BxSAT1.SetExtrato(&extrato);
  if (tipo == TipoExtratoCFe::Venda) {
    BxSAT1.ImprimeExtratoVenda();
  } else {
    BxSAT1.ImprimeExtratoResumo();
  }
}

void RelatoriosMonitor::ImprimirExtratoCancelamento(TCFe& CFe, TCFeCanc& CFeCanc,
                                                    const GeometriaRelatorio& geometria) {
  SemVisualizacaoSemTela(BxSATExtratoReport1);
  AplicaGeometria(BxSATExtratoReport1, geometria);
  // The cancellation is printed directly from the two records passed in, with no SAT component to
  // link first.
  BxSATExtratoReport1.ImprimeExtratoCanc(&CFe, &CFeCanc);
}

void RelatoriosMonitor::ImprimirDANFe(TBxNFe& BxNFe1, const PedidoDANFe& pedido,
                                      const std::string& logo) {
  TBxNFeDANFCeReport& danfe = BxNFeDANFCeReport1;
  SemVisualizacaoSemTela(danfe);
  BxNFe1.SetDANFE(&danfe);
  if (!logo.empty()) {
    danfe.Logo = logo;
    danfe.TamanhoLogoHeight = kAlturaLogoNFCe;
    danfe.TamanhoLogoWidth = kLarguraLogoNFCe;
  }
  // The short or full layout is chosen here once, so that both copies of a two-copy request use
  // the same one.
  const auto imprime = [&] {
    if (pedido.resumido) {
      danfe.ImprimirDANFEResumido(nullptr);
    } else {
      danfe.ImprimirDANFE(nullptr);
    }
  };
  // A single copy does not use the request's geometry and prints with the margins and width the
  // printer already holds.
  if (!pedido.duasVias) {
    if (!pedido.resumido) danfe.ImprimeEmUmaLinha = false;
    imprime();
    return;
  }
  AplicaGeometria(danfe, pedido.geometria);
  danfe.CopiaConsumidor = true;
  imprime();
  danfe.CopiaConsumidor = false;
  imprime();
  // The flag goes back to true because the single-copy path does not set it and would otherwise
  // inherit the false of the second copy.
  danfe.CopiaConsumidor = true;
}

void RelatoriosMonitor::ImprimirDANFeCancelada(TBxNFe& BxNFe1) {
  SemVisualizacaoSemTela(BxNFeDANFCeReport1);
  BxNFe1.SetDANFE(&BxNFeDANFCeReport1);
  // Neither geometry nor logo is set here, so the printer's current values apply.
  BxNFeDANFCeReport1.ImprimirCancelamentoNFCe(nullptr);
}

}  // namespace bobinix
