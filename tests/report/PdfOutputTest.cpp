/*
 * Writes reports to PDF and reads them back with command-line tools, so the checks see what a
 * reader of the document would. The sample report goes through prepare() and renderPdf, then
 * pdftotext or pdfinfo, and the tests compare lines and fields. savePdf is tried with a real file
 * and with a path it cannot write. The text checks rest on the line order that pdftotext keeps.
 */
#include "report/PdfExport.h"

#include <algorithm>

#include "base/Errors.h"

#include "report/ImageBox.h"
#include "report/QRCodeImage.h"
#include "report/ReportTesting.h"
#include "report/SampleReport.h"
#include "support/Fixtures.h"

namespace bobinix::report {
namespace {

using PdfOutput = test::ReportTest;

// The index of the first line holding `text`, or -1.
int lineWith(const std::vector<std::string>& lines, const std::string& text) {
  const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  });
  return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

TEST_F(PdfOutput, TextsComeOutInBandOrderWithoutTheHiddenBand) {
  test::SampleReport sample;
  const std::vector<std::string> lines =
      test::nonEmptyLines(test::pdfToText(renderPdf(sample.report.prepare())));
  const std::vector<std::string> expectedOrder{
      "LOJA DE TESTE LTDA", "CNPJ: 61.585.865/0001-51", "EXTRATO Nº 000123",
      "CAFE TORRADO 500G",  "LEITE INTEGRAL 1L",        "PAO FRANCES KG",
      "TOTAL R$",           "Trocas somente",           "Projeto Bobinix"};
  // Starting at -1 makes a missing first text fail too, since lineWith then gives -1 and the
  // comparison is strict. It also means that no two neighbours in the list may share a line.
  int previous = -1;
  for (const std::string& text : expectedOrder) {
    const int line = lineWith(lines, text);
    EXPECT_GT(line, previous) << text;
    previous = line;
  }
  // Values at the right of their rows, the sum of the rows in the total.
  EXPECT_NE(lines[lineWith(lines, "LEITE INTEGRAL 1L")].find("4,99"), std::string::npos);
  // The three rows add up to 12,50 + 4,99 + 15,90 = 33,39.
  EXPECT_NE(lines[lineWith(lines, "TOTAL R$")].find("33,39"), std::string::npos);
  EXPECT_EQ(lineWith(lines, "BANDA OCULTA"), -1);
}

TEST_F(PdfOutput, ALongNoteWrapsAndItsBandGrowsAboveTheFooter) {
  test::SampleReport sample;
  const std::vector<std::string> lines =
      test::nonEmptyLines(test::pdfToText(renderPdf(sample.report.prepare())));
  const int first = lineWith(lines, "Trocas somente");
  const int last = lineWith(lines, "sinais de uso");
  const int footer = lineWith(lines, "Projeto Bobinix");
  ASSERT_GE(first, 0);
  EXPECT_GE(last - first, 2) << "the note should take three lines or more";
  // Blank lines are already dropped, so the footer is the very next line when the band has grown
  // to hold the whole note.
  EXPECT_EQ(footer, last + 1);
  // Nothing lost or repeated in the wrapping.
  std::string note;
  for (int i = first; i <= last; ++i)
    note += (note.empty() ? "" : " ") + lines[static_cast<size_t>(i)];
  // The memo is justified, so its stretched gaps may come back as several spaces. Each run is cut
  // to one before the words are compared.
  std::string squeezed;
  for (const char c : note)
    if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
  EXPECT_EQ(squeezed, test::SampleReport::kNote);
}

TEST_F(PdfOutput, ThePageIsAsWideAsTheRollAndTheDocumentNamesItsCreator) {
  const std::pair<int, double> rolls[] = {{302, 80}, {230, 61}};
  for (const auto& [pixels, millimetres] : rolls) {
    test::SampleReport sample(pixels);
    const PreparedReport prepared = sample.report.prepare();
    const QByteArray pdf = renderPdf(prepared);
    const auto [width, height] = test::pdfPageSizeMm(pdf);
    // PDF pages are sized in whole points (0.35 mm) by Qt.
    EXPECT_NEAR(width, millimetres, 0.36 / 2) << pixels;
    // A roll has no height of its own, so the PDF is held to the one prepare() worked out.
    EXPECT_NEAR(height, prepared.pages.at(0).heightMm, 0.36 / 2) << pixels;
    EXPECT_EQ(test::pdfInfoField(pdf, "Creator"), "Projeto Bobinix");
    EXPECT_EQ(test::pdfInfoField(pdf, "Title"), "Amostra");
    EXPECT_EQ(test::pdfInfoField(pdf, "Pages"), "1");
  }
}

TEST_F(PdfOutput, QRCodesAreDrawnAsSquaresNotAsAPictureAViewerWouldBlur) {
  Report report;
  report.paper = PaperSize::roll(302);
  // The box has no size: Align::Client gives it the whole band, and the proportional stretch keeps
  // the symbol square.
  ImageBox& qr = report.addSummary(137).add<ImageBox>(
      QRectF(), DesenhaQRCode("https://bobinix.example/consulta?p=1", QRCodeEncoding::Utf8));
  qr.align = Align::Client;
  qr.stretch = qr.proportional = qr.center = true;
  // Inside bobinix::report a plain test:: means bobinix::report::test, so this helper needs its
  // full name.
  const bobinix::test::TempDir dir;
  const auto file = dir / "qr.pdf";
  savePdf(report.prepare(), file);
  const test::CommandResult images = test::runCommand("pdfimages -list '" + file.string() + "'");
  ASSERT_EQ(images.status, 0) << images.output;
  // Only the two heading lines: no image in the document.
  EXPECT_EQ(test::nonEmptyLines(images.output).size(), 2u) << images.output;
}

TEST_F(PdfOutput, AFileThatCannotBeWrittenIsAnError) {
  test::SampleReport sample;
  EXPECT_THROW(savePdf(sample.report.prepare(), "/bobinix/sem/pasta/x.pdf"), EFileError);
}

}  // namespace
}  // namespace bobinix::report
