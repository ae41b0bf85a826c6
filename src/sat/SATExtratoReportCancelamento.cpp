// The cancellation extrato (rlCancelamento): the sale's emitter, number and
// total, then the sale's key and QR Code over the cancellation's own.

#include "base/Ansi.h"
#include "dfe/BandasRelatorio.h"
#include "format/DocumentNumbers.h"
#include "format/NumberFormat.h"
#include "sat/SATExtratoReport.h"
#include "sat/SATExtratoReportFr.h"

namespace bobinix {
namespace {

using report::Font;
using report::TextAlign;

}  // namespace

// Bands print in the order they are added here: emitter and number, test banner, the cancelled
// sale's data, the foot. Geometria must run first because it sets largura_, which Emitente, Titulo
// and DadosCancelado measure against. CFeCanc() is dereferenced here and in RodapeCancelamento, so
// the cancellation must be set before the form is built.
void TBxSATExtratoReportFr::MontaCancelamento() {
  Geometria(rlCancelamento);
  const TCFeCanc& canc = *extrato_.CFeCanc();
  rlCancelamento.title = "CFeCan: " + FormataChaveAcesso(canc.infCFe.Id);
  report::Band& cabecalho = Ajustada(rlCancelamento.addTitle(0), "rlbCabecalho");
  Emitente(cabecalho);
  // Unlike the sale's, the cancellation's number is not padded.
  Titulo(cabecalho, cfe_.ide.tpAmb == TpcnTipoAmbiente::taHomologacao
                        ? "000000"
                        : std::to_string(canc.ide.nCFe));
  LinhaTexto(cabecalho, "CANCELAMENTO", Font(11, Font::Bold), TextAlign::Center);
  Teste(rlCancelamento);
  DadosCancelado(Ajustada(rlCancelamento.addTitle(0), "rlbCancelado"));
  RodapeCancelamento(Ajustada(rlCancelamento.addSummary(0), "rlbRodape"));
}

void TBxSATExtratoReportFr::DadosCancelado(report::Band& banda) const {
  LinhaTexto(banda, ansi("DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO"), Font(9, Font::Bold),
             TextAlign::Center);
  // False in lateral mode, where the consumer goes beside the sale's QR Code instead
  // (ColunaQRCode::VendaCancelada).
  if (ConsumidorImpresso()) {
    Espaco(banda, 7);
    LinhaTexto(banda, "CPF/CNPJ Consumidor: " + ConsumidorIdentificado(), Font(9),
               TextAlign::Center);
  }
  RotuloAntesDoValor(banda, "TOTAL R$   ", FormataNumeroBR(cfe_.total.vCFe.toDouble()),
                     largura_ / 2, Font(9), Font(9, Font::Bold));
}

void TBxSATExtratoReportFr::RodapeCancelamento(report::Band& banda) const {
  const TCFeCanc& canc = *extrato_.CFeCanc();
  const bool lateral = extrato_.ImprimeQRCodeLateral;
  // In lateral mode PainelQRCode writes the SAT's number and date in its side column, so printing
  // them here as well would repeat them.
  if (!lateral) {
    Espaco(banda, 7);
    PainelSAT(banda, cfe_.ide);
    Espaco(banda, 7);
  }
  ChaveDeAcesso(banda, cfe_.infCFe.Id);
  Espaco(banda, 10);
  // Content and ide must come from the same document: the sale's here, the cancellation's in the
  // second half below the dotted rule.
  PainelQRCode(banda, TBxSATExtratoClass::ConteudoQRCode(cfe_), cfe_.ide,
               ColunaQRCode::VendaCancelada);

  Traco(banda, report::RuleStyle::Dotted);
  LinhaTexto(banda, ansi("DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO"), Font(8, Font::Bold),
             TextAlign::Center);
  if (!lateral) PainelSAT(banda, canc.ide);
  ChaveDeAcesso(banda, canc.infCFe.Id);
  Espaco(banda, 10);
  // This column leaves out the consumer and the application message, which the sale's column above
  // already carries.
  PainelQRCode(banda, TBxSATExtratoClass::ConteudoQRCode(canc), canc.ide,
               ColunaQRCode::Cancelamento);
  Encerramento(banda, "pEspacoFinalCan");
}

}  // namespace bobinix
