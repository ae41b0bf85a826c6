/*
 * Carries out the page-printer jobs. CF-e and NFC-e documents go to relatorios_, which takes its
 * settings through AplicarConfiguracao; loyalty reports and barcode vouchers go to free functions
 * given dados_ and saida_; plain TEF vouchers are printed here through InsPrinter1_. Nothing is
 * caught on the way, so an error in any route reaches the caller.
 */
#include "app/ImpressoraSistemaRelatorios.h"

#include <QtGlobal>

#include "format/Strings.h"
#include "loyalty/RotaCodigoBarras.h"
#include "monitor/TextoPorta.h"
#include "monitor/TrabalhosTexto.h"
#include "platform/Files.h"
#include "report/QtApplication.h"
#include "textprinter/SelecionarImpressora.h"
#include "textprinter/TextoTEF.h"

namespace bobinix::app {

ImpressoraSistemaRelatorios::ImpressoraSistemaRelatorios(const std::filesystem::path& pasta,
                                                         TDados& dados, SaidaRelatorio saida,
                                                         Aviso aviso)
    : pasta_(pasta), dados_(dados), saida_(std::move(saida)), aviso_(std::move(aviso)) {
  ProjetarInsPrinter1(InsPrinter1_);
}

void ImpressoraSistemaRelatorios::AplicarConfiguracao(const Configuracao& configuracao) {
  relatorios_.AplicarConfiguracao(configuracao, Logo(configuracao));
}

std::string ImpressoraSistemaRelatorios::Logo(const Configuracao& configuracao) const {
  // A name made only of spaces counts as no logo.
  if (trimView(configuracao.edtImagem).empty()) return {};
  const std::filesystem::path arquivo = pasta_.ArquivoConfigurado(configuracao.edtImagem);
  std::error_code erro;
  // A path that leads to no regular file, or cannot be examined, gives the same empty text as no
  // logo, not an error.
  return std::filesystem::is_regular_file(arquivo, erro) ? ansiPath(arquivo) : std::string();
}

// Each page route makes the Qt application at its first page: a monitor
// that prints only on receipt printers never loads Qt's fonts and printers.

void ImpressoraSistemaRelatorios::ImprimirExtratoCFe(TBxSAT& BxSAT1, TipoExtratoCFe tipo,
                                                     const GeometriaRelatorio& geometria,
                                                     const Configuracao&) {
  report::ensureQtApplication();
  relatorios_.ImprimirExtratoCFe(BxSAT1, tipo, geometria);
}

void ImpressoraSistemaRelatorios::ImprimirExtratoCancelamento(TCFe& CFe, TCFeCanc& CFeCanc,
                                                              const GeometriaRelatorio& geometria,
                                                              const Configuracao&) {
  report::ensureQtApplication();
  relatorios_.ImprimirExtratoCancelamento(CFe, CFeCanc, geometria);
}

void ImpressoraSistemaRelatorios::ImprimirDANFe(TBxNFe& BxNFe1, const PedidoDANFe& pedido,
                                                const Configuracao& configuracao) {
  report::ensureQtApplication();
  // The logo is looked up again for each DANFE, so a file added or removed since
  // AplicarConfiguracao is noticed.
  relatorios_.ImprimirDANFe(BxNFe1, pedido, Logo(configuracao));
}

void ImpressoraSistemaRelatorios::ImprimirDANFeCancelada(TBxNFe& BxNFe1, const Configuracao&) {
  report::ensureQtApplication();
  relatorios_.ImprimirDANFeCancelada(BxNFe1);
}

void ImpressoraSistemaRelatorios::ImprimirTEFImpressora(const std::filesystem::path& tef,
                                                        const Configuracao& configuracao) {
  report::ensureQtApplication();
  // With edtImpressora empty, InsPrinter1_ stays on the printer it already had, be it one set by
  // an earlier job.
  if (!configuracao.edtImpressora.empty())
    InsPrinter1_.SetImpressora(SelecionarImpressora(configuracao.edtImpressora));
  const std::filesystem::path trabalho = pasta_.Arquivo(kTrabalhoTEF);
  // The voucher leaves its own name before it is printed. If printing throws, the file stays under
  // kTrabalhoTEF and no return is written; the return comes last, once the printing call has ended
  // and the file has been deleted.
  RenomearArquivo(tef, trabalho);
  ImprimirLinhasTEF(LinhasTexto(readFile(ansiPath(trabalho))), InsPrinter1_);
  ApagarArquivo(trabalho);
  GravarRetorno(trabalho);
}

void ImpressoraSistemaRelatorios::ImprimirTEFCodigoBarras(const std::filesystem::path& tef,
                                                          const Configuracao& configuracao) {
  report::ensureQtApplication();
  // The qualifier is needed: inside the class the bare name finds this two-parameter member and
  // hides the free function.
  bobinix::ImprimirTEFCodigoBarras(tef, configuracao, dados_, saida_);
}

void ImpressoraSistemaRelatorios::ImprimirRelatorioFidelidade(
    const std::filesystem::path& relatorio, const Configuracao& configuracao) {
  report::ensureQtApplication();
  const std::optional<PedidoNaoAtendido> naoAtendido =
      bobinix::ImprimirRelatorioFidelidade(relatorio, configuracao, dados_, saida_);
  // aviso_ is empty by default, and calling an empty std::function would throw.
  if (naoAtendido && aviso_) aviso_(*naoAtendido);
}

std::unique_ptr<ImpressoraSistema> RotasDeRelatorioSemTela(
    const std::filesystem::path& pasta, TDados& dados, ImpressoraSistemaRelatorios::Aviso aviso) {
  // Must happen before the QApplication is made, since Qt picks its platform plugin then. It
  // replaces any value already in the environment, for the whole process.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<ImpressoraSistemaRelatorios>(pasta, dados, ImprimirNaImpressora,
                                                       std::move(aviso));
}

}  // namespace bobinix::app
