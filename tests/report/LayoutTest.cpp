/*
 * Lays out small reports in memory and checks the prepared pages without drawing them. Each test
 * fills the fixture's report with bands and controls, calls prepare() and looks at the pages,
 * bands and items it returns. Their rectangles are in page pixels, while paper and margins are in
 * millimetres. Callbacks and data have to be in place before prepare(), which runs them. Expected
 * text sizes come from lineHeight and textWidth, so they follow the font metrics in use.
 */
#include <cmath>

#include "base/Ansi.h"
#include "report/Barcode.h"
#include "report/DataText.h"
#include "report/ImageBox.h"
#include "report/Label.h"
#include "report/Memo.h"
#include "report/Panel.h"
#include "report/Report.h"
#include "report/ReportTesting.h"
#include "report/SumText.h"
#include "report/TextMetrics.h"

namespace bobinix::report {
namespace {

using test::bandNamed;
using test::textsOf;

class Layout : public test::ReportTest {
 protected:
  // Margins are in millimetres, the second above the bands and the fourth below them. The side
  // margins leave 76 of the roll's 80 mm.
  Layout() {
    report.paper = PaperSize::roll(302);
    report.margins = {2, 2, 2, 4};
  }

  Band& band(Band& added, const std::string& name) {
    added.name = name;
    return added;
  }

  // Counts text items only, so pictures in between do not shift the index. The reference points
  // into the band, so the prepared report must outlive it.
  const TextItem& textItem(const PreparedBand& band, size_t index) {
    size_t seen = 0;
    for (const PageItem& item : band.items)
      if (const auto* text = std::get_if<TextItem>(&item))
        if (seen++ == index) return *text;
    // ADD_FAILURE does not end the test, so the caller still needs an item to read, one that
    // outlives this call.
    static const TextItem kNone;
    ADD_FAILURE() << "band " << band.name << " has no text " << index;
    return kNone;
  }

  Report report;
};

TEST_F(Layout, ARollIsOnePageAsTallAsItsBandsAndMargins) {
  band(report.addPageHeader(30), "header");
  band(report.addTitle(20), "title");
  band(report.addSummary(15), "summary");
  band(report.addPageFooter(10), "footer");
  const PreparedReport prepared = report.prepare();
  ASSERT_EQ(prepared.pages.size(), 1u);
  const PreparedPage& page = prepared.pages[0];
  EXPECT_DOUBLE_EQ(page.widthMm, 80);
  EXPECT_NEAR(page.heightMm, 2 + pxToMm(30 + 20 + 15 + 10) + 4, 1e-9);
  const double left = mmToPx(2);
  EXPECT_EQ(bandNamed(page, "header").rect, QRectF(left, mmToPx(2), mmToPx(76), 30));
  // On a roll the footer follows the last band directly, 30 + 20 + 15 = 65 px below the top
  // margin.
  EXPECT_EQ(bandNamed(page, "footer").rect.top(), mmToPx(2) + 65);
}

TEST_F(Layout, ALogoPanelAtTheLeftAndTextsFillingTheRestOfTheLine) {
  Band& header = band(report.addPageHeader(10), "header");
  Panel& logo = header.add<Panel>(QRectF(0, 0, 77, 50));
  logo.align = Align::Left;
  // The width limits the scale: min(77 / 154, 50 / 80) = 0.5, which gives 77 x 40 and leaves (50 -
  // 40) / 2 = 5 px above the picture.
  ImageBox& image = logo.add<ImageBox>(QRectF(), QImage(154, 80, QImage::Format_RGB32));
  image.align = Align::Client;
  image.stretch = image.proportional = image.center = true;
  // Client takes what the Left panel leaves of the line. No rectangle is given, so the stacked
  // labels make the height: 20 + 12 = 32.
  Panel& texts = header.add<Panel>();
  texts.align = Align::Client;
  texts
      .add<Label>(ansi("NOME FANTASIA"), QRectF(0, 0, 0, 20), Font(16, Font::Bold),
                  TextAlign::Center)
      .align = Align::Top;
  texts.add<Label>("RAZAO SOCIAL", QRectF(0, 0, 0, 12)).align = Align::Top;

  const PreparedReport result = report.prepare();
  const PreparedBand& prepared = bandNamed(result.pages[0], "header");
  // The taller of the logo (50) and the texts (32).
  EXPECT_EQ(prepared.rect.height(), 50);
  const double textsLeft = prepared.rect.left() + 77;
  const TextItem& name = textItem(prepared, 0);
  EXPECT_EQ(name.box, QRectF(textsLeft, prepared.rect.top(), prepared.rect.width() - 77,
                             lineHeight(Font(16, Font::Bold))));
  EXPECT_NEAR(name.origin.x() - textsLeft,
              (name.box.width() - textWidth("NOME FANTASIA", Font(16, Font::Bold))) / 2, 1e-6);
  EXPECT_EQ(textItem(prepared, 1).box.top(), prepared.rect.top() + 20);
  // Half the size, keeping its proportions, centred in the 77 x 50 panel.
  const auto& picture = std::get<PictureItem>(prepared.items.front());
  EXPECT_EQ(picture.rect, QRectF(prepared.rect.left(), prepared.rect.top() + 5, 77, 40));
}

TEST_F(Layout, ABandGrowsWithAMemoThatWrapsAndShrinksWhenAutoSized) {
  Band& notes = band(report.addSummary(14), "notes");
  Memo& memo = notes.add<Memo>(QRectF(0, 0, 0, 14), Font(11));
  memo.align = Align::Top;
  // Two words of 30 letters do not fit on one line, so each space becomes a break and the memo
  // takes three lines.
  memo.text = std::string(30, 'X') + " " + std::string(30, 'Y') + " " + std::string(30, 'Z');
  Band& fixed = band(report.addSummary(40), "shrunk");
  // autoSize lets the band go below its designed 40 px. The hidden label takes no room, so 12 px
  // remain and not 24.
  fixed.autoSize = true;
  fixed.add<Label>("visivel", QRectF(0, 0, 100, 12)).align = Align::Top;
  fixed.add<Label>("oculto", QRectF(0, 0, 100, 12)).align = Align::Top;
  fixed.controls().back()->visible = false;

  const PreparedReport result = report.prepare();
  const PreparedPage& page = result.pages[0];
  const int lines = memo.lineCount(report.contentWidth());
  EXPECT_EQ(lines, 3);
  EXPECT_DOUBLE_EQ(bandNamed(page, "notes").rect.height(), 3 * lineHeight(Font(11)));
  EXPECT_DOUBLE_EQ(notes.measuredHeight(), 3 * lineHeight(Font(11)));
  EXPECT_EQ(bandNamed(page, "shrunk").rect.height(), 12);
}

TEST_F(Layout, AutoSizedLabelsKeepTheEdgeOfTheirAlignment) {
  Band& line = band(report.addTitle(20), "line");
  // Each label spans 10 to 210 before it shrinks to its text, so the point that must not move is
  // 10, (10 + 210) / 2 = 110 or 210.
  const std::pair<TextAlign, double> anchors[] = {
      {TextAlign::Left, 10}, {TextAlign::Center, 110}, {TextAlign::Right, 210}};
  for (const auto& [alignment, anchor] : anchors)
    line.add<Label>("TOTAL", QRectF(10, 0, 200, 20), Font(11), alignment).autoSize = true;
  const PreparedReport result = report.prepare();
  const PreparedBand& prepared = bandNamed(result.pages[0], "line");
  const double width = textWidth("TOTAL", Font(11));
  for (size_t i = 0; i < std::size(anchors); ++i) {
    // Items carry page coordinates; taking off the band's corner makes them comparable with the
    // label's own rectangle.
    const QRectF box = textItem(prepared, i).box.translated(-prepared.rect.topLeft());
    EXPECT_NEAR(box.width(), width, 1e-9);
    EXPECT_DOUBLE_EQ(box.height(), lineHeight(Font(11)));
    const double edge = i == 0 ? box.left() : i == 1 ? box.center().x() : box.right();
    EXPECT_NEAR(edge, anchors[i].second, 1e-9) << i;
  }
}

TEST_F(Layout, ABarcodeTooWideForItsControlNarrowsItsModules) {
  Band& codes = band(report.addTitle(30), "codes");
  Barcode& barcode =
      codes.add<Barcode>(QRectF(0, 0, 200, 30), BarcodeType::Code128C, "3520016158586500015159");
  barcode.module = 2;  // 156 modules: 312 pixels
  const PreparedReport result = report.prepare();
  const auto& bars = std::get<ModulesItem>(bandNamed(result.pages[0], "codes").items.at(0));
  EXPECT_EQ(bars.modules.width(), 156);
  // The 22 digits make 11 * (11 + 2) + 13 = 156 modules. All of them are kept and share the 200
  // px, about 1.28 px each instead of 2.
  EXPECT_DOUBLE_EQ(bars.rect.width(), 200);
  EXPECT_DOUBLE_EQ(bars.rect.height(), 30);
}

TEST_F(Layout, CallbacksHideBandsAndChangeControlsBeforeEachPrinting) {
  // The callbacks capture this pointer by reference, so it may be null when they are set but must
  // point at the label before prepare() runs them.
  Label* caption = nullptr;
  report.beforePrint = [&] { caption->text = "DO RELATORIO"; };
  Band& shown = band(report.addTitle(20), "shown");
  caption = &shown.add<Label>("design", QRectF(0, 0, 200, 20));
  // Runs after the report's own callback, so it appends to the text set there and not to "design".
  shown.beforePrint = [&](bool&) {
    caption->text += " E DA BANDA";
    caption->font = Font(13, Font::Bold | Font::Italic);
  };
  band(report.addSummary(20), "skipped").beforePrint = [](bool& print) { print = false; };
  band(report.addSummary(20), "invisible").visible = false;

  const PreparedReport prepared = report.prepare();
  EXPECT_EQ(textsOf(prepared), std::vector<std::string>{"DO RELATORIO E DA BANDA"});
  const PreparedPage& page = prepared.pages[0];
  ASSERT_EQ(page.bands.size(), 1u);
  EXPECT_EQ(textItem(page.bands[0], 0).font, Font(13, Font::Bold | Font::Italic));
}

struct Produto {
  int codigo;
  std::string descricao;
  int pontos;
};

TEST_F(Layout, DetailRowsBindTheirFieldsAndASumAddsThemAllUp) {
  const std::vector<Produto> produtos{
      {1, "CAFE", 10}, {2, "PAO", 20}, {3, "BOLO", 30}, {4, "TORTA", 400}};
  // The callback reads the vector by reference, so the rows must outlive each prepare(). A field
  // other than DS_PRODUTO and CD_PRODUTO yields the points.
  report.main().data = {static_cast<int>(produtos.size()), [&](int row, std::string_view field) {
                          const Produto& p = produtos[static_cast<size_t>(row)];
                          if (field == "DS_PRODUTO") return p.descricao;
                          return std::to_string(field == "CD_PRODUTO" ? p.codigo : p.pontos);
                        }};
  Band& itens = band(report.addDetail(14), "itens");
  itens.add<DataText>("DS_PRODUTO", QRectF(43, 0, 150, 14));
  itens.add<DataText>("QT_PONTOS", QRectF(204, 0, 68, 14), Font(), TextAlign::Right);
  // row() is the row being printed. BOLO is kept off the page, yet its 30 still counts: 10 + 20 +
  // 30 + 400 = 460.
  itens.beforePrint = [&](bool& print) { print = produtos[report.main().row()].codigo != 3; };
  SumText& total = band(report.addSummary(14), "total")
                       .add<SumText>(report.main(), "QT_PONTOS", QRectF(200, 0, 73, 14));
  total.mask = "0";

  EXPECT_EQ(textsOf(report.prepare()),
            (std::vector<std::string>{"CAFE", "10", "PAO", "20", "TORTA", "400", "460"}));
  // Without rows the detail does not print, but the summary does, with a sum of 0. It also shows
  // that the first run's 460 is not carried over.
  report.main().data.rowCount = 0;
  EXPECT_EQ(textsOf(report.prepare()), std::vector<std::string>{"0"});
}

TEST_F(Layout, SubDetailsPrintTheirOwnHeadersRowsAndFootersInsideEachRow) {
  std::vector<std::string> order;
  auto named = [&](Band& added, const std::string& name) {
    // The name is captured by value because the parameter is gone when the callback runs; the
    // vector is shared by reference.
    band(added, name).beforePrint = [&order, name](bool&) { order.push_back(name); };
  };
  report.main().data.rowCount = 2;
  named(report.addTitle(5), "title");
  named(report.addDetail(5), "detail");
  BandGroup& items = report.addSubDetail();
  items.data.rowCount = 2;
  named(items.addHeader(5), "items-header");
  named(items.addDetail(5), "item");
  BandGroup& notes = items.addSubDetail();
  named(notes.addDetail(5), "note");
  named(items.addFooter(5), "items-footer");
  named(report.addSummary(5), "summary");

  report.prepare();
  // What one main row prints: the header and footer once around both items, and each item followed
  // at once by its own note.
  const std::vector<std::string> row{"detail", "items-header", "item",        "note",
                                     "item",   "note",         "items-footer"};
  std::vector<std::string> expected{"title"};
  expected.insert(expected.end(), row.begin(), row.end());
  expected.insert(expected.end(), row.begin(), row.end());
  expected.push_back("summary");
  EXPECT_EQ(order, expected);
}

TEST_F(Layout, SheetsBreakIntoPagesWithHeadersAtTheTopAndFootersAtTheFoot) {
  report.paper = {74, 60};
  report.margins = {1, 2, 1, 3};
  band(report.addPageHeader(20), "header");
  band(report.addPageFooter(15), "footer");
  report.main().data.rowCount = 10;
  band(report.addDetail(70), "row");

  const PreparedReport prepared = report.prepare();
  // 60 mm less the margins and the header and footer leave room for two rows.
  const double body = mmToPx(60 - 2 - 3) - 20 - 15;
  // These asserts hold the premise: between 140 and 210 px fit two rows of 70, so 10 rows take 5
  // pages, each with a header, two rows and a footer.
  ASSERT_GE(body, 2 * 70);
  ASSERT_LT(body, 3 * 70);
  ASSERT_EQ(prepared.pages.size(), 5u);
  for (const PreparedPage& page : prepared.pages) {
    EXPECT_EQ(page.heightMm, 60);
    ASSERT_EQ(page.bands.size(), 4u);
    EXPECT_EQ(page.bands.front().name, "header");
    EXPECT_EQ(page.bands.front().rect.top(), mmToPx(2));
    EXPECT_EQ(page.bands.back().name, "footer");
    // On a sheet the footer stands against the bottom margin, whatever room is left under the last
    // row.
    EXPECT_NEAR(page.bands.back().rect.bottom(), mmToPx(60 - 3), 1e-9);
  }
}

TEST_F(Layout, ABandTallerThanASheetStillPrintsOnItsOwnPage) {
  // At 302 px for 80 mm, 30 mm is about 113 px, well under the title's 200. The band is not split,
  // and the one after it starts a new page.
  report.paper = {74, 30};
  band(report.addTitle(200), "tall");
  band(report.addSummary(10), "after");
  const PreparedReport prepared = report.prepare();
  ASSERT_EQ(prepared.pages.size(), 2u);
  EXPECT_EQ(prepared.pages[0].bands.at(0).name, "tall");
  EXPECT_EQ(prepared.pages[1].bands.at(0).name, "after");
}

}  // namespace
}  // namespace bobinix::report
