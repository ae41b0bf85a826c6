/*
 * Turns reports and pictures into something a test can compare: text and fields of PDFs, decoded
 * symbols, differences from golden images and the items of prepared pages. The readers that use a
 * tool write the bytes to a temporary folder, run a command on the file through runCommand and
 * parse its output. The folder object is local to each reader and has to live until the command
 * has ended.
 */
#include "report/ReportTesting.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QBuffer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "report/PdfExport.h"
#include "report/QtApplication.h"
#include "support/Fixtures.h"

namespace bobinix::report::test {
namespace {

std::filesystem::path saved(const bobinix::test::TempDir& dir, const std::string& name,
                            const QByteArray& bytes) {
  return dir.write(name, bytes.toStdString());
}

std::string pdfInfo(const QByteArray& pdf) {
  const bobinix::test::TempDir dir;
  // 2>&1 puts the tool's complaints into the output, so a failed check shows them.
  const CommandResult info = runCommand("pdfinfo '" + saved(dir, "r.pdf", pdf).string() + "' 2>&1");
  EXPECT_EQ(info.status, 0) << info.output;
  return info.output;
}

}  // namespace

// googletest runs this once for each suite built on the fixture, before its first test. A derived
// fixture that declared its own SetUpTestSuite would hide it.
void ReportTest::SetUpTestSuite() {
  ensureQtApplication();
}

CommandResult runCommand(const std::string& command) {
  CommandResult result;
  // A hang fails the test instead of stopping the run.
  FILE* pipe = ::popen(("timeout 60 " + command).c_str(), "r");
  // The status is still -1 here, so callers that expect 0 fail.
  if (pipe == nullptr) return result;
  char buffer[4096];
  size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    result.output.append(buffer, count);
  // pclose gives the wait status, not the bare exit code: on Linux an exit with 4 reads as 1024.
  // Compare it with 0 only. A command cut off by timeout does not give 0.
  result.status = ::pclose(pipe);
  return result;
}

std::string pdfToText(const QByteArray& pdf) {
  const bobinix::test::TempDir dir;
  const CommandResult text =
      runCommand("pdftotext -layout '" + saved(dir, "r.pdf", pdf).string() + "' - 2>&1");
  EXPECT_EQ(text.status, 0) << text.output;
  return text.output;
}

std::string pdfInfoField(const QByteArray& pdf, const std::string& field) {
  // The field must start a line, so "Title" does not match inside "Subtitle". The name enters the
  // pattern unescaped. A field that pdfinfo does not list gives an empty string.
  const std::regex line("(^|\n)" + field + ":\\s*([^\n]*)");
  std::smatch match;
  // The match holds iterators into this string, so it has to be a variable that outlives the
  // search.
  const std::string info = pdfInfo(pdf);
  return std::regex_search(info, match, line) ? match[2].str() : std::string();
}

std::pair<double, double> pdfPageSizeMm(const QByteArray& pdf) {
  const std::regex size("([0-9.]+) x ([0-9.]+) pts");
  std::smatch match;
  const std::string field = pdfInfoField(pdf, "Page size");
  if (!std::regex_search(field, match, size)) {
    ADD_FAILURE() << "no page size in: " << field;
    return {0, 0};
  }
  // A point is 1/72 of an inch: 227 pts are 227 * 25.4 / 72 = 80.08 mm.
  constexpr double kMmPerPoint = 25.4 / 72;
  return {std::stod(match[1]) * kMmPerPoint, std::stod(match[2]) * kMmPerPoint};
}

std::vector<std::string> decodeSymbols(const QImage& image) {
  const bobinix::test::TempDir dir;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // zbarimg exits with 4 when it finds nothing: that is an answer too. Its
  // complaints about the desktop bus are not.
  const CommandResult found =
      runCommand("zbarimg --quiet '" + saved(dir, "r.png", png).string() + "' 2>/dev/null");
  // The status is left unchecked, so a picture without symbols gives an empty vector and no
  // failure.
  return nonEmptyLines(found.output);
}

QRCodeRead readQRCode(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  // The view points at the pixels without copying them, so grey must outlive it. Qt pads rows to a
  // multiple of four bytes (27 pixels take 28), hence the explicit row length.
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                              ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
  const ZXing::Result result =
      ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
  EXPECT_TRUE(result.isValid()) << "no QR Code in the picture";
  return {std::string(result.bytes().begin(), result.bytes().end()), result.hasECI()};
}

std::vector<std::string> nonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // pdftotext ends a page with a form feed, so \f has to count as blank or it would pass for a
    // line of text. Spaces inside a line stay.
    const auto first = line.find_first_not_of(" \t\f\r");
    if (first == std::string::npos) continue;
    lines.push_back(line.substr(first, line.find_last_not_of(" \t\f\r") - first + 1));
  }
  return lines;
}

std::string singleSpaced(const std::string& text) {
  std::string spaced;
  // "  A\n\n  B " becomes "A B ": leading blanks go, but a run at the end leaves one space.
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
    if (!blank) {
      spaced += c;
    } else if (!spaced.empty() && spaced.back() != ' ') {
      spaced += ' ';
    }
  }
  return spaced;
}

std::string readAsPdf(const PreparedReport& report) {
  return singleSpaced(pdfToText(renderPdf(report)));
}

void expectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
  size_t from = 0;
  for (const std::string& piece : pieces) {
    const size_t at = text.find(piece, from);
    if (at == std::string::npos) {
      ADD_FAILURE() << "\"" << piece << "\" not found after position " << from << " in:\n" << text;
      return;
    }
    // Going on from the end of the piece means that a text listed twice has to occur twice.
    from = at + piece.size();
  }
}

namespace {

bool regenerating() {
  const char* flag = std::getenv("BX_REGENERATE");
  return flag != nullptr && std::string(flag) == "1";
}

}  // namespace

void expectImageMatchesGolden(const std::string& relative, const QImage& actual) {
  const auto path = bobinix::test::fixturePath(relative);
  // When regenerating, the picture becomes the new golden one and nothing is compared.
  if (regenerating()) {
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(actual.save(QString::fromStdString(path.string()), "PNG"));
    return;
  }
  const QImage expected(QString::fromStdString(path.string()));
  ASSERT_FALSE(expected.isNull()) << "missing golden picture " << relative
                                  << " (run with BX_REGENERATE=1)";
  // Fatal, because the loop below reads both pictures at the coordinates of one.
  ASSERT_EQ(expected.size(), actual.size()) << relative;
  int different = 0;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      if (std::abs(qGray(expected.pixel(x, y)) - qGray(actual.pixel(x, y))) > 64) ++different;
  // One pixel in 500 may differ: a 300 x 100 picture allows 60. The division drops the remainder,
  // so below 500 pixels none may.
  EXPECT_LE(different, actual.width() * actual.height() / 500)
      << relative << ": " << different << " pixels differ";
}

std::vector<std::string> textsOf(const PreparedReport& report) {
  std::vector<std::string> texts;
  for (const PreparedPage& page : report.pages)
    for (const PreparedBand& band : page.bands)
      for (const PageItem& item : band.items)
        if (const auto* text = std::get_if<TextItem>(&item))
          texts.push_back(text->text.toUtf8().toStdString());
  return texts;
}

bool hasBand(const PreparedReport& report, const std::string& name) {
  // at(0) throws when the report has no pages.
  const std::vector<PreparedBand>& bands = report.pages.at(0).bands;
  return std::any_of(bands.begin(), bands.end(),
                     [&](const PreparedBand& band) { return band.name == name; });
}

const PreparedBand& bandNamed(const PreparedPage& page, const std::string& name) {
  for (const PreparedBand& band : page.bands)
    if (band.name == name) return band;
  ADD_FAILURE() << "no band " << name;
  // The test goes on after the failure, so the reference returned must stay valid.
  static const PreparedBand kNone;
  return kNone;
}

}  // namespace bobinix::report::test
