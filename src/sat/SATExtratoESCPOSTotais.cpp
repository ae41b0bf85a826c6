// Middle of the ESC/POS extrato: totals, payments, fiscal messages, the
// delivery address and the taxpayer's observations.

#include <cmath>

#include "base/Ansi.h"
#include "format/NumberFormat.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "posprinter/TextoLiteral.h"
#include "sat/SATExtratoESCPOSBlocos.h"

namespace bobinix {

using namespace extrato_escpos;

void BlocosExtratoESCPOS::Totais() {
  const TTotal& total = cfe_.total;
  if (Cancelamento()) {
    // A cancellation shows just the sale's total, without justification or the breakdown below.
    Adiciona("</ae></fn><n>TOTAL R$</n> " + Valor(total.vCFe));
    return;
  }
  Adiciona("</ae><c> ");
  // In floating point: the difference of two extreme amounts may not fit.
  const double itens = total.ICMSTot.vOutro.toDouble() - total.ICMSTot.vDesc.toDouble();
  const TDescAcrEntr& subtotal = total.DescAcrEntr;
  // The gross total is useful only when something changes it. An increase of 5.00 and a discount
  // of 5.00 on items cancel out, so without subtotal adjustments neither this line nor the next
  // appears.
  if (itens != 0 || !subtotal.vDescSubtot.isZero() || !subtotal.vAcresSubtot.isZero()) {
    Adiciona(Justifica("Total Bruto de Itens|" + Valor(total.ICMSTot.vProd), C()));
  }
  if (itens != 0) {
    // The net amount prints without its own sign, and the mask adds one: increases of 2.00 and
    // discounts of 5.00 give -3, printed as -3,00.
    Adiciona(Justifica(ansi("Total de descontos/acréscimos sobre item|") +
                           FormataNumeroBR(std::abs(itens), itens < 0 ? "-,0.00" : "+,0.00"),
                       C()));
  }
  if (subtotal.vDescSubtot > Currency()) {
    Adiciona(Justifica("Desconto sobre subtotal|" + Valor(subtotal.vDescSubtot, "-,0.00"), C()));
  }
  if (subtotal.vAcresSubtot > Currency()) {
    Adiciona(
        Justifica(ansi("Acréscimo sobre subtotal|") + Valor(subtotal.vAcresSubtot, "+,0.00"), C()));
  }
  // The total is justified to the expanded font's columns, because its characters are wider than
  // those of the condensed lines above.
  Adiciona("</ae></fn><e>" + Justifica("TOTAL R$|" + Valor(total.vCFe), E()) + "</e>");
}

void BlocosExtratoESCPOS::Pagamentos() {
  Adiciona("</ae></fn> ");
  for (const TMPCollectionItem& pagamento : cfe_.pgto) {
    // Payments use the normal font, so they are justified to N() and not to C(). Each entry in
    // pgto gets its own line, and entries with the same cMP are not added together.
    Adiciona(Justifica(DescricaoMP(pagamento.cMP) + "|" + Valor(pagamento.vMP), N()));
  }
  // Change prints only when there is some; zero adds no line.
  if (cfe_.pgto.vTroco > Currency()) {
    Adiciona(Justifica("Troco R$|" + Valor(cfe_.pgto.vTroco), N()));
  }
}

void BlocosExtratoESCPOS::MensagensFiscais() {
  const bool simplesNacional = cfe_.emit.cRegTrib == TpcnRegTrib::RTSimplesNacional;
  if (!cfe_.infAdic.obsFisco.empty() || simplesNacional) Adiciona("</ae><c> ");
  // The notice depends on the emitter's tax regime alone, so it prints even when there are no
  // fiscal messages.
  if (simplesNacional) Adiciona("ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional");
  for (const TobsFiscoCollectionItem& obs : cfe_.obsFisco) {
    Adiciona(TextoLiteral(obs.xCampo) + "-" + TextoLiteral(obs.xTexto));
  }
}

void BlocosExtratoESCPOS::Entrega() {
  const TEntrega& entrega = cfe_.entrega;
  const std::string xLgr = trim(entrega.xLgr);
  const std::string nro = trim(entrega.nro);
  const std::string xCpl = trim(entrega.xCpl);
  const std::string xBairro = trim(entrega.xBairro);
  const std::string xMun = trim(entrega.xMun);
  // UF is not tested: a state without any other address part does not count as a delivery address.
  if ((xLgr + nro + xCpl + xBairro + xMun).empty()) return;

  const std::string rotulo = ansi("ENDEREÇO DE ENTREGA:");
  const std::string texto =
      rotulo + " " +
      TextoLiteral(xLgr + " " + (nro.empty() ? "" : ", " + nro) + " " +
                   (xCpl.empty() ? "" : xCpl + " ") + (xBairro.empty() ? "" : xBairro + " ") +
                   xMun + "-" + entrega.UF);
  Adiciona("</ae><c> ");
  // Wrapping comes before the highlight so that the <n> tags are not counted in the width.
  Adiciona(TBxDFeReport::DestacaTexto(QuebraTexto(texto, C()), rotulo, "<n>"));
}

void BlocosExtratoESCPOS::Observacoes() {
  const std::string infCpl = trim(cfe_.infAdic.infCpl);
  const Currency tributos = cfe_.total.vCFeLei12741;
  const bool imprimeTributos = extrato_.ImprimeMsgOlhoNoImposto && tributos > Currency();
  // This return also skips the caption about item taxes, which prints only along with observations
  // or the tax total.
  if (infCpl.empty() && !imprimeTributos) return;

  Adiciona("</ae></fn> ");
  Adiciona(ansi("OBSERVAÇÕES DO CONTRIBUINTE"));
  if (!infCpl.empty()) {
    // The text is made literal before the breaks are put in. Each ";" starts a new line, so "A;B"
    // prints on two.
    Adiciona("<c>" + QuebraTexto(replaceAll(TextoLiteral(infCpl), ";", "\r\n"), C()));
  }
  // Only the full extrato lists items, so only it needs the caption here. With the QR Code at the
  // side, the footer prints it beside the symbol instead.
  if (extrato_.TipoExtrato() == TTipoExtrato::teVenda && !qrLateral_) {
    Adiciona("<c>" + TributosDoItem());
  }
  if (imprimeTributos) {
    // The bold tags count in the width, as the printed line has always shown.
    Adiciona("<c>" + Justifica("Valor aproximado dos tributos deste cupom R$|<n>" +
                                   Valor(tributos) + "</n>",
                               C()));
    Adiciona("(conforme Lei Fed. 12.741/2012)");
  }
}

}  // namespace bobinix
