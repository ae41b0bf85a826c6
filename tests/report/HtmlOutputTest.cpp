/*
 * Checks the HTML page that renderHtml makes of a prepared report: the order and encoding of its
 * texts, escaping and inline styles, and pictures carried inside the page as base64 PNGs. The
 * tests build or take a report of bands, call prepare() and then renderHtml(), and look for exact
 * pieces of the page, so a change in the order of the CSS properties of a label fails here too.
 */
#include "report/HtmlExport.h"

#include <regex>

#include "report/Barcode.h"
#include "report/ImageBox.h"
#include "report/Label.h"
#include "report/ModuleImage.h"
#include "report/ReportTesting.h"
#include "report/SampleReport.h"

namespace bobinix::report {
namespace {

using HtmlOutput = test::ReportTest;

// What a reader sees: the page without its tags.
std::string visibleText(const std::string& html) {
  // A tag becomes a line break, not nothing, so that texts of neighbouring elements stay on lines
  // of their own; entities are left undecoded.
  static const std::regex kTag("<[^>]*>");
  return std::regex_replace(html, kTag, "\n");
}

TEST_F(HtmlOutput, TheTextsComeInBandOrderAsUtf8) {
  test::SampleReport sample;
  const std::string html = renderHtml(sample.report.prepare());
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("<title>Amostra</title>"), std::string::npos);
  const std::vector<std::string> lines = test::nonEmptyLines(visibleText(html));
  const std::vector<std::string> expected{"Amostra",
                                          "LOJA DE TESTE LTDA",
                                          "CNPJ: 61.585.865/0001-51",
                                          "EXTRATO Nº 000123",
                                          "CAFE TORRADO 500G",
                                          "12,50",
                                          "LEITE INTEGRAL 1L",
                                          "4,99",
                                          "PAO FRANCES KG",
                                          "15,90",
                                          "TOTAL R$",
                                          "33,39"};
  // Guards the range taken below and asks for at least two more lines after the total, the last of
  // them being the closing text.
  ASSERT_GE(lines.size(), expected.size() + 2);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  EXPECT_EQ(lines.back(), "Projeto Bobinix");
  EXPECT_EQ(html.find("BANDA OCULTA"), std::string::npos);
}

TEST_F(HtmlOutput, TextIsEscapedAndStyledAsDrawn) {
  Report report;
  report.paper = PaperSize::roll(302);
  Label& label = report.addTitle(20).add<Label>(
      "<b>R&D</b>", QRectF(0, 0, 200, 20), Font(13, Font::Bold | Font::Italic), TextAlign::Right);
  label.font.color = Qt::red;
  const std::string html = renderHtml(report.prepare());
  // The label's angle brackets and ampersand must come out as entities; unescaped, a browser would
  // take them for a tag and draw bold letters instead of the text as given.
  EXPECT_NE(html.find("&lt;b&gt;R&amp;D&lt;/b&gt;"), std::string::npos);
  EXPECT_NE(html.find("text-align:right"), std::string::npos);
  EXPECT_NE(html.find("font-family:'Arial','Liberation Sans',sans-serif;font-size:13px;"
                      "color:#ff0000;font-weight:bold;font-style:italic"),
            std::string::npos);
}

TEST_F(HtmlOutput, PicturesAndBarcodesAreInlinePngs) {
  Report report;
  report.paper = PaperSize::roll(302);
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::blue);
  report.addPageHeader(20).add<ImageBox>(QRectF(10, 0, 40, 20), logo);
  report.addTitle(30).add<Barcode>(QRectF(0, 0, 200, 30), BarcodeType::Code128C, "1234");
  const std::string html = renderHtml(report.prepare());

  static const std::regex kImage("<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"");
  std::vector<QImage> images;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), kImage);
       it != std::sregex_iterator(); ++it)
    images.push_back(
        QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString((*it)[1])), "PNG"));
  // ASSERT, not EXPECT, since images[0] and images[1] are read next. They come in page order: the
  // header's logo, then the title's barcode.
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].size(), QSize(40, 20));
  EXPECT_EQ(images[0].pixel(5, 5), QColor(Qt::blue).rgb());
  // The bars one pixel per module, scaled by the page without smoothing.
  EXPECT_EQ(modulesFromImage(images[1]), *encodeBarcode(BarcodeType::Code128C, "1234"));
  EXPECT_NE(html.find("image-rendering:pixelated"), std::string::npos);
}

}  // namespace
}  // namespace bobinix::report
