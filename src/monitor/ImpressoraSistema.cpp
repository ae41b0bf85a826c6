/*
 * Answers each page-printer route by throwing an Exception whose text names the document and,
 * where there is one, the setting that leads to another printer. The routes ignore their
 * arguments, so the job file is still in the folder when the error reaches the monitor. There the
 * text goes into the job's record.
 */
#include "monitor/ImpressoraSistema.h"

#include "base/Ansi.h"
#include "base/Errors.h"

namespace bobinix {
namespace {

// The caller's text lands inside the parentheses, so it carries no closing punctuation of its own.
[[noreturn]] void indisponivel(const char* documento) {
  throw Exception(ansi("Impressão em impressora do sistema ainda não disponível nesta versão (") +
                  ansi(documento) + ansi("); o arquivo fica na pasta."));
}

}  // namespace

void ImpressoraSistemaIndisponivel::ImprimirExtratoCFe(TBxSAT&, TipoExtratoCFe,
                                                       const GeometriaRelatorio&,
                                                       const Configuracao&) {
  // Gives both the window's caption and the INI key, so the option can be found from either side.
  indisponivel(
      "extrato do CF-e; marque \"Imp.ESCPOS\" (IN_SATESCPOS=1) para a impressora de recibo");
}

void ImpressoraSistemaIndisponivel::ImprimirExtratoCancelamento(TCFe&, TCFeCanc&,
                                                                const GeometriaRelatorio&,
                                                                const Configuracao&) {
  // Names no setting to change, because this extrato is printed on the system printer only.
  indisponivel("extrato de cancelamento do CF-e, impresso só na impressora do sistema");
}

void ImpressoraSistemaIndisponivel::ImprimirDANFe(TBxNFe&, const PedidoDANFe&,
                                                  const Configuracao&) {
  indisponivel(
      "DANFE da NFC-e; marque \"Imp. ESCPOS\" (IN_NFCEESCPOS=1) para a impressora de recibo");
}

void ImpressoraSistemaIndisponivel::ImprimirDANFeCancelada(TBxNFe&, const Configuracao&) {
  indisponivel(
      "DANFE da NFC-e cancelada; marque \"Imp. ESCPOS\" (IN_NFCEESCPOS=1) para a impressora de "
      "recibo");
}

void ImpressoraSistemaIndisponivel::ImprimirTEFImpressora(const std::filesystem::path&,
                                                          const Configuracao&) {
  // PORTA_IMP is read from the settings file and has no control in the window, hence the key's
  // name in the message.
  indisponivel("comprovante TEF; informe PORTA_IMP para a porta da impressora");
}

void ImpressoraSistemaIndisponivel::ImprimirTEFCodigoBarras(const std::filesystem::path&,
                                                            const Configuracao&) {
  // A TEF job comes here when chkCodigoBarra is set, a choice made ahead of PORTA_IMP, so naming a
  // port would not help.
  indisponivel("comprovante TEF com código de barras");
}

void ImpressoraSistemaIndisponivel::ImprimirRelatorioFidelidade(const std::filesystem::path&,
                                                                const Configuracao&) {
  indisponivel("pedido de fidelidade; informe PORTA_IMP para imprimir relatórios na porta");
}

}  // namespace bobinix
