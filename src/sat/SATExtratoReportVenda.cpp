// The sale extrato (rlVenda): its header bands, then after the items the
// payments, the fiscal messages, the delivery address and the taxpayer's
// observations.

#include "base/Ansi.h"
#include "dfe/BandasRelatorio.h"
#include "format/DocumentNumbers.h"
#include "format/NumberFormat.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "report/TextMetrics.h"
#include "sat/SATExtratoReport.h"
#include "sat/SATExtratoReportFr.h"

namespace bobinix {
namespace {

using report::Font;
using report::TextAlign;

std::string Valor(Currency valor, std::string_view mascara = "") {
  return FormataNumeroBR(valor.toDouble(), mascara);
}

// Each part is trimmed and skipped when empty, and the UF is printed only together with the city.
// "Rua A", "5", no complement or district, "Santos" and "SP" end in "Rua A, 5 Santos-SP".
std::string EnderecoEntrega(const TEntrega& entrega) {
  const std::string nro = trim(entrega.nro);
  const std::string xCpl = trim(entrega.xCpl);
  const std::string xBairro = trim(entrega.xBairro);
  const std::string xMun = trim(entrega.xMun);
  std::string texto = ansi("ENDEREÇO DE ENTREGA: ") + trim(entrega.xLgr);
  if (!nro.empty()) texto += ", " + nro;
  if (!xCpl.empty()) texto += " " + xCpl;
  if (!xBairro.empty()) texto += " " + xBairro;
  if (!xMun.empty()) texto += " " + xMun + "-" + entrega.UF;
  return texto;
}

// Joining before trimming makes one non-blank part enough. The UF is left out of the test, so a
// state alone does not bring up the delivery band.
bool TemEntrega(const TEntrega& entrega) {
  return !trim(entrega.xLgr + entrega.nro + entrega.xCpl + entrega.xBairro + entrega.xMun).empty();
}

}  // namespace

// Geometria comes first for largura_; after it, the order of the calls is the order on paper
// within each kind of band. The title bands open the report, the groups of items, payments and
// messages form its body, and the summary bands close it.
void TBxSATExtratoReportFr::MontaVenda() {
  Geometria(rlVenda);
  rlVenda.title = "CFe: " + FormataChaveAcesso(cfe_.infCFe.Id);
  report::Band& cabecalho = Ajustada(rlVenda.addTitle(0), "rlbCabecalho");
  Emitente(cabecalho);
  // The real number is padded to six digits, so 123 prints as 000123; the test environment shows
  // six zeros instead.
  Titulo(cabecalho, cfe_.ide.tpAmb == TpcnTipoAmbiente::taHomologacao
                        ? "000000"
                        : ZerosEsquerda(cfe_.ide.nCFe, 6));
  Teste(rlVenda);
  Consumidor();
  Legenda();
  Itens();
  Pagamentos();
  MensagensFiscais();
  Entrega();
  Observacoes();
  RodapeVenda();
}

void TBxSATExtratoReportFr::Consumidor() {
  report::Band& banda = Ajustada(rlVenda.addTitle(0), "rlbConsumidor");
  // The band is built in every case and only hidden here. The name line below belongs to it, so a
  // name without a document prints only when ImprimeCPFNaoInformado is on.
  banda.visible = ConsumidorImpresso();
  Traco(banda, report::RuleStyle::Dotted);
  LinhaTexto(banda, "CPF/CNPJ Consumidor: " + ConsumidorIdentificado(), Font(9), TextAlign::Center);
  if (!trimView(cfe_.dest.xNome).empty())
    LinhaTexto(banda, ansi("Razão Social/Nome: ") + cfe_.dest.xNome, Font(9), TextAlign::Center);
  Traco(banda, report::RuleStyle::Dotted);
}

void TBxSATExtratoReportFr::Legenda() {
  report::Band& banda = Ajustada(rlVenda.addTitle(0), "rlbLegenda");
  // The legend explains the columns of the item lines, which the summary does not print.
  banda.visible = !resumido_;
  LinhaTexto(banda, "#|COD|DESC|QTD|UN| VL UN R$|(VLTR R$)*| VL ITEM R$", Font(9),
             TextAlign::Center);
  Traco(banda, report::RuleStyle::Dotted);
}

void TBxSATExtratoReportFr::Pagamentos() {
  report::BandGroup& pagamentos = rlVenda.main().addSubDetail();
  // One row per payment; the callback below uses row() as the index into pgto, so the two must
  // agree.
  pagamentos.data.rowCount = cfe_.pgto.Count();
  Espaco(Ajustada(pagamentos.addHeader(0), "rlbPagamentos"), 6);

  report::Band& banda = Ajustada(pagamentos.addDetail(0), "rlbPagamento");
  // Label and value start empty and are filled for each payment by beforePrint, so a single band
  // serves them all.
  const RotuloValor linha = RotuloEValor(banda, "", "", Font(11), Font(11));
  banda.beforePrint = [this, &pagamentos, linha](bool&) {
    const TMPCollectionItem& pagamento = cfe_.pgto[static_cast<size_t>(pagamentos.row())];
    linha.rotulo.text = DescricaoMP(pagamento.cMP);
    linha.valor.text = Valor(pagamento.vMP);
  };

  report::Band& troco = Ajustada(pagamentos.addFooter(0), "rlbTroco");
  // The change is one figure for the whole sale, so its visibility is settled at layout, and a
  // zero hides the line.
  troco.visible = cfe_.pgto.vTroco > Currency();
  RotuloEValor(troco, "Troco R$", Valor(cfe_.pgto.vTroco), Font(13), Font(13));
}

void TBxSATExtratoReportFr::MensagensFiscais() {
  // The messages are gathered in a member, not a local, because the callback reads them during
  // printing, long after this method has returned. The method only appends, so it must run once
  // per form.
  if (cfe_.emit.cRegTrib == TpcnRegTrib::RTSimplesNacional)
    mensagensFiscais_.push_back("ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional");
  for (const TobsFiscoCollectionItem& obs : cfe_.obsFisco)
    mensagensFiscais_.push_back(obs.xCampo + "-" + obs.xTexto);

  report::BandGroup& mensagens = rlVenda.main().addSubDetail();
  // Counted after both sources have been added; a message pushed later would not be printed. With
  // no messages the group has no rows.
  mensagens.data.rowCount = static_cast<int>(mensagensFiscais_.size());
  Espaco(Ajustada(mensagens.addHeader(0), "rlbMensagensFiscais"), 6);
  report::Band& banda = Ajustada(mensagens.addDetail(0), "rlbMensagemFiscal");
  report::Memo& texto = Paragrafo(banda, "", Font(9));
  banda.beforePrint = [this, &mensagens, &texto](bool&) {
    texto.text = mensagensFiscais_[static_cast<size_t>(mensagens.row())];
  };
}

void TBxSATExtratoReportFr::Entrega() {
  report::Band& banda = Ajustada(rlVenda.addSummary(0), "rlbEntrega");
  // Decided by the same five parts that EnderecoEntrega prints around its fixed heading.
  banda.visible = TemEntrega(cfe_.entrega);
  Espaco(banda, 6);
  Paragrafo(banda, EnderecoEntrega(cfe_.entrega), Font(9));
}

void TBxSATExtratoReportFr::Observacoes() {
  const std::string& infCpl = cfe_.infAdic.infCpl;
  const Currency tributos = cfe_.total.vCFeLei12741;
  report::Band& banda = Ajustada(rlVenda.addSummary(0), "rlbObservacoes");
  // Either a text or, with ImprimeMsgOlhoNoImposto, a tax amount above zero is enough to show the
  // band.
  banda.visible = !infCpl.empty() || (extrato_.ImprimeMsgOlhoNoImposto && tributos > Currency());
  Espaco(banda, 6);
  LinhaTexto(banda, ansi("OBSERVAÇÕES DO CONTRIBUINTE"), Font(9));
  // A ";" in the text stands for a line break, as in the items' additional information.
  Paragrafo(banda, replaceAll(infCpl, ";", "\r\n"), Font(9));
  if (tributos > Currency()) {
    auto& painel = banda.add<report::Panel>();
    painel.name = "pTributos";
    painel.align = report::Align::Top;
    // The panel grows to the height of the two-line text, while the amount is placed over it by
    // hand.
    painel.autoSize = true;
    Paragrafo(painel,
              "Valor aproximado dos Tributos deste Cupom\r\n(Conforme Lei Fed. 12.741/2012)",
              Font(9));
    // Taken out of the alignment flow, or it would go under the two lines. With automatic sizing
    // off, the bounds keep the full content width, so the right-aligned amount ends at the paper's
    // right edge, level with the first line.
    auto& valor = LinhaTexto(painel, Valor(tributos), Font(9, Font::Bold), TextAlign::Right);
    valor.align = report::Align::None;  // beside the two lines, at the right
    valor.autoSize = false;
    valor.bounds = QRectF(0, 0, largura_, report::lineHeight(valor.font));
  }
  // The note explains the tax shown in each item line, which the summary lacks. In lateral mode
  // PainelQRCode prints it in the side column.
  if (!resumido_ && !extrato_.ImprimeQRCodeLateral)
    LinhaTexto(banda, "* Valor Aproximado dos Tributos dos Itens", Font(9));
}

}  // namespace bobinix
