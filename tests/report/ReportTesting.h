#pragma once

// What the report tests share: a Qt application, and the command-line tools
// that read our outputs back as a person would see them (poppler for PDFs,
// zbar for barcodes).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

#include "report/PreparedReport.h"

namespace bobinix::report::test {

class ReportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
};

struct CommandResult {
  int status = -1;
  std::string output;  // standard output
};
CommandResult runCommand(const std::string& command);

// `pdftotext -layout` of the document.
std::string pdfToText(const QByteArray& pdf);
// What `pdfinfo` says of the document, by its field names ("Creator").
std::string pdfInfoField(const QByteArray& pdf, const std::string& field);
// The first page's width and height in millimetres, from `pdfinfo`.
std::pair<double, double> pdfPageSizeMm(const QByteArray& pdf);

// Every symbol `zbarimg` finds in the picture, as "TYPE:text".
std::vector<std::string> decodeSymbols(const QImage& image);

// The one QR Code of the picture as read by zxing, which gives its bytes
// untouched where zbar converts them to a character set it guesses.
struct QRCodeRead {
  std::string bytes;
  bool eci = false;  // the symbol names its character set
};
QRCodeRead readQRCode(const QImage& image);

// The text's lines without surrounding blanks, empty ones dropped.
std::vector<std::string> nonEmptyLines(const std::string& text);

// The text with every run of blanks and line breaks made one blank, so that
// what pdftotext lays out in columns reads as "label value".
std::string singleSpaced(const std::string& text);
// The report's text as pdftotext reads it in its PDF, single-spaced.
std::string readAsPdf(const PreparedReport& report);
// Each piece found in the text after the one before it.
void expectInOrder(const std::string& text, const std::vector<std::string>& pieces);

// Compares the picture with the golden PNG at `relative` (under
// tests/fixtures), or writes it when BX_REGENERATE=1. A few pixels whose
// gray moved by more than a quarter (font rendering, antialiasing) pass.
void expectImageMatchesGolden(const std::string& relative, const QImage& actual);

// The texts of a prepared report in page order, one per text item.
std::vector<std::string> textsOf(const PreparedReport& report);
// Whether the first page printed a band of that name.
bool hasBand(const PreparedReport& report, const std::string& name);
// The prepared band of that name on the page (fails the test when absent).
const PreparedBand& bandNamed(const PreparedPage& page, const std::string& name);

}  // namespace bobinix::report::test
