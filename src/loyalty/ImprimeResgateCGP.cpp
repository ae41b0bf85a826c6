/*
 * Lays out a points-redemption receipt and fills it in when it is printed. The constructor creates
 * the bands from top to bottom with empty labels and keeps pointers to those that vary.
 * CarregaDados then stores the request and turns its product list into cdsProdutos rows. The
 * callback run before printing copies the stored values into the labels, hides what a reprint must
 * not show and fits the paper, so CarregaDados has to come first.
 */
#include "loyalty/ImprimeResgateCGP.h"

#include "base/Ansi.h"
#include "loyalty/ListaProdutos.h"
#include "monitor/FuncoesTexto.h"
#include "report/DataText.h"
#include "report/Panel.h"
#include "report/SumText.h"

namespace bobinix {
namespace {

using report::Align;
using report::Font;
using report::TextAlign;

// Height with the reprint line in place; an ordinary receipt takes 17 off, giving 39 - 17 = 22.
constexpr double kAlturaTotal = 39;
// Printed in place of both balances on a reprint.
constexpr const char* kSemSaldo = "####";

// A row of texts side by side, stacked under what was added before it.
report::Panel& Linha(report::Container& banda, double altura) {
  report::Panel& linha = banda.add<report::Panel>(QRectF(0, 0, 0, altura));
  linha.align = Align::Top;
  return linha;
}

// Any name other than the first two yields the points. A new column needs its own branch here, or
// it would print points without any error.
std::string campoProduto(const ProdutoResgate& produto, std::string_view campo) {
  if (campo == "CD_PRODUTO") return std::to_string(produto.CD_PRODUTO);
  if (campo == "DS_PRODUTO") return produto.DS_PRODUTO;
  return std::to_string(produto.QT_PONTOS);
}

}  // namespace

TimprimeResgateCGP::TimprimeResgateCGP(TDados& dados, DateTime agora)
    : dados_(dados), agora_(agora) {
  PrepararFormulario(rlrprtResgate, "Resgate de pontos");
  // Title bands are added in reading order: the campaign header first, then the customer band.
  cabecalho_ = CriarCabecalho(rlrprtResgate, "rlbndcabec", "Campanha:");
  cabecalho_.nome->name = "mmoCampanha";
  const Font rotulo(11, Font::Bold);
  const Font valor(13, Font::Bold);

  // The six text rows take 14 + 16 + 16 + 14 + 16 + 14 = 90 of the 111, which leaves 21 for the
  // three rules. Adding a row means raising this height too.
  rlbndCliente = &rlrprtResgate.addTitle(111);
  rlbndCliente->name = "rlbndCliente";
  Regua(*rlbndCliente);
  LinhaCentrada(*rlbndCliente, "Cliente:", 14, rotulo);
  rllblCliente = &LinhaCentrada(*rlbndCliente, "", 16, valor);
  rllblDoc = &LinhaCentrada(*rlbndCliente, "", 16, valor);
  Regua(*rlbndCliente);
  // Captions and values sit in separate rows, so the x positions of the two must be kept in step
  // by hand. Both rows end at 276: 120 + 156 here and 177 + 99 below.
  report::Panel& titulos = Linha(*rlbndCliente, 14);
  TextoEm(titulos, "Data Resgate:", QRectF(0, 0, 120, 14), rotulo);
  TextoEm(titulos, "Saldo pontos anterior", QRectF(120, 0, 156, 14), rotulo, TextAlign::Right);
  report::Panel& valores = Linha(*rlbndCliente, 16);
  rllblDataResgate = &TextoEm(valores, "", QRectF(0, 0, 170, 16), valor);
  rllblSaldoAnt = &TextoEm(valores, "", QRectF(177, 0, 99, 16), valor, TextAlign::Right);
  Regua(*rlbndCliente);
  report::Panel& colunas = Linha(*rlbndCliente, 14);
  TextoEm(colunas, ansi("Código"), QRectF(1, 0, 44, 14), Font(11));
  TextoEm(colunas, "Produto", QRectF(45, 0, 150, 14), Font(11));
  TextoEm(colunas, "pontos", QRectF(240, 0, 36, 14), Font(11));

  // Rows are looked up in cdsProdutos at printing time, so the report sees what the latest
  // CarregaDados left there.
  rlrprtResgate.main().data.field = [this](int linha, std::string_view campo) {
    return campoProduto(dados_.cdsProdutos.Linhas().at(static_cast<size_t>(linha)), campo);
  };
  rlbndItens = &rlrprtResgate.addDetail(14);
  rlbndItens->name = "rlbndItens";
  const Font item(9, Font::Bold);
  rlbndItens->add<report::DataText>("CD_PRODUTO", QRectF(2, 0, 75, 14), item);
  // The description may run on under the points, which are right-aligned and
  // leave the left of their room empty.
  rlbndItens->add<report::DataText>("DS_PRODUTO", QRectF(43, 0, 195, 14), item);
  rlbndItens->add<report::DataText>("QT_PONTOS", QRectF(204, 0, 68, 14), item, TextAlign::Right);

  rlbndTotal = &rlrprtResgate.addSummary(kAlturaTotal);
  rlbndTotal->name = "rlbndTotal";
  Regua(*rlbndTotal);
  report::Panel& saldo = Linha(*rlbndTotal, 16);
  TextoEm(saldo, "Saldo atual:", QRectF(0, 0, 66, 16), rotulo);
  rllblSaldoAtual = &TextoEm(saldo, "", QRectF(66, 0, 110, 16), valor);
  TextoEm(saldo, "Total:", QRectF(178, 0, 40, 16), rotulo);
  // Sums the same QT_PONTOS field the detail band prints, over the rows of the main data.
  auto& total =
      saldo.add<report::SumText>(rlrprtResgate.main(), "QT_PONTOS", QRectF(213, 0, 60, 16), rotulo);
  total.mask = "0";
  rllblReimpressao = &LinhaCentrada(*rlbndTotal, ansi("REIMPRESSÃO"), 16, valor);
  // Moved to the foot of the band, the part that is given up when the line is hidden and the band
  // is shortened.
  rllblReimpressao->align = Align::Bottom;

  rlbndRodape = &rlrprtResgate.addPageFooter(50);
  rlbndRodape->name = "rlbndRodape";
  const Font rodape(8, Font::Bold);
  // The signature line: 49 underscores from y 8, with the customer's name starting right under it
  // at 8 + 12 = 20.
  TextoEm(*rlbndRodape, std::string(49, '_'), QRectF(72, 8, 203, 12), rodape);
  rllblAssinante = &TextoEm(*rlbndRodape, "", QRectF(128, 20, 147, 12), rodape, TextAlign::Center);
  rllblOperador = &LinhaImpressao(*rlbndRodape, Align::Bottom, TextAlign::Center);

  rlrprtResgate.beforePrint = [this] { rlrprtResgateBeforePrint(); };
}

// Keeps copies, so the caller's request may go away before printing. If the list holds a bad item,
// the rows read before it are still the ones printed.
void TimprimeResgateCGP::CarregaDados(const PedidoResgate& resgate,
                                      const std::filesystem::path& logo) {
  resgate_ = resgate;
  logo_ = logo;
  PreencheProdutos(resgate.listaProdutos, dados_);
}

// Runs at the start of each print and sets every varying label again, so the same object can print
// a reprint after an ordinary receipt, or the reverse, without leftovers.
void TimprimeResgateCGP::rlrprtResgateBeforePrint() {
  rlrprtResgate.main().data.rowCount = dados_.cdsProdutos.Quantidade();
  cabecalho_.AplicarLogo(logo_);
  cabecalho_.nome->text = resgate_.DS_CAMPANHA;
  rllblDoc->text = FormataCNPJCPF(resgate_.DS_DOCUMENTO);
  // The same name goes to the customer band and under the signature line.
  rllblCliente->text = rllblAssinante->text = resgate_.DS_CLIENTE;
  rllblDataResgate->text = resgate_.DT_RESGATE;
  rllblOperador->text = ImpressoEmOperador(agora_, resgate_.CD_OPERADOR);

  // A reprint does not show balances that may have changed since.
  rllblReimpressao->visible = resgate_.reimpressao;
  // Has to precede the paper fitting below, which takes this band into account.
  rlbndTotal->height = resgate_.reimpressao ? kAlturaTotal : kAlturaTotal - 17;
  rllblSaldoAnt->text = resgate_.reimpressao ? kSemSaldo : resgate_.QT_SALDOANT;
  rllblSaldoAtual->text = resgate_.reimpressao ? kSemSaldo : resgate_.QT_SALDOATUAL;

  // The item band counts once, whatever the number of products.
  AjustarAlturaPapel(rlrprtResgate,
                     {cabecalho_.banda, rlbndCliente, rlbndItens, rlbndTotal, rlbndRodape});
}

}  // namespace bobinix
