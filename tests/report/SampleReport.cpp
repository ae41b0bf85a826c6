/*
 * Builds a complete receipt in the constructor, ready for report.prepare(), as shared input for
 * the PDF and printer tests. Bands are added in the order they print, and the rows come from items
 * through a callback.
 */
#include "report/SampleReport.h"

#include "base/Ansi.h"
#include "report/DataText.h"
#include "report/Label.h"
#include "report/Memo.h"
#include "report/Rule.h"
#include "report/SumText.h"

namespace bobinix::report::test {

// Words are one space apart, because the PDF test joins the wrapped lines that way before
// comparing.
const std::string SampleReport::kNote =
    "Trocas somente com a apresentacao deste cupom em ate trinta dias corridos a contar da "
    "data da compra, com a embalagem original e sem sinais de uso";

SampleReport::SampleReport(int rollWidthPx) {
  report.title = "Amostra";
  report.paper = PaperSize::roll(rollWidthPx);
  report.margins = {2, 2, 2, 4};

  Band& header = report.addPageHeader(34);
  header
      .add<Label>("LOJA DE TESTE LTDA", QRectF(0, 0, 0, 20), Font(16, Font::Bold),
                  TextAlign::Center)
      .align = Align::Top;
  header.add<Label>("CNPJ: 61.585.865/0001-51", QRectF(0, 0, 0, 14), Font(9), TextAlign::Center)
      .align = Align::Top;

  Band& title = report.addTitle(24);
  title.add<Rule>(QRectF(0, 0, 0, 4), 1, RuleStyle::Dotted).align = Align::Top;
  title
      .add<Label>(ansi("EXTRATO Nº 000123"), QRectF(0, 0, 0, 14), Font(11, Font::Bold),
                  TextAlign::Center)
      .align = Align::Top;

  // items is filled before the constructor's body runs, so the count is 3, and it does not follow
  // later changes to items. The callback holds this, so the object must stay where it was built.
  report.main().data = {static_cast<int>(items.size()), [this](int row, std::string_view field) {
                          const SampleItem& item = items[static_cast<size_t>(row)];
                          return field == "VALOR" ? item.value : item.description;
                        }};
  Band& detail = report.addDetail(14);
  detail.add<DataText>("DESCRICAO", QRectF(0, 0, 200, 14), Font(11));
  detail.add<DataText>("VALOR", QRectF(200, 0, 86, 14), Font(11), TextAlign::Right);

  Band& hidden = report.addSummary(14);
  hidden.add<Label>("BANDA OCULTA", QRectF(0, 0, 200, 14), Font(11));
  hidden.beforePrint = [](bool& print) { print = false; };

  Band& total = report.addSummary(16);
  total.add<Label>("TOTAL R$", QRectF(0, 0, 100, 16), Font(13, Font::Bold));
  // Ends at 150 + 136 = 286, as the values do at 200 + 86, so the total lines up under their
  // column.
  total.add<SumText>(report.main(), "VALOR", QRectF(150, 0, 136, 16), Font(13, Font::Bold));

  Band& note = report.addSummary(14);
  // The empty rectangle leaves the size to the layout: Align::Top gives the width, and the wrapped
  // text makes the band grow beyond 14 px.
  Memo& memo = note.add<Memo>(QRectF(), Font(11), TextAlign::Justify);
  memo.align = Align::Top;
  memo.text = kNote;

  Band& footer = report.addPageFooter(16);
  footer.add<Rule>(QRectF(0, 0, 0, 4)).align = Align::Top;
  footer
      .add<Label>("Projeto Bobinix", QRectF(0, 0, 0, 12), Font(8, Font::Bold | Font::Italic),
                  TextAlign::Right)
      .align = Align::Top;
}

}  // namespace bobinix::report::test
