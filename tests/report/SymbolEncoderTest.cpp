#include "report/SymbolEncoder.h"

#include <gtest/gtest.h>

#include "base/Ansi.h"
#include "base/Errors.h"

namespace bobinix {
namespace {

TEST(QRCodeBytes, EachEncodingOptionGivesTheDocumentsBytes) {
  const std::string text = ansi("Ação");
  EXPECT_EQ(qrCodeBytes(text, QRCodeEncoding::Latin1), text);
  EXPECT_EQ(qrCodeBytes(text, QRCodeEncoding::Utf8), "A\xC3\xA7\xC3\xA3o");
  EXPECT_EQ(qrCodeBytes(text, QRCodeEncoding::Utf8Bom),
            "\xEF\xBB\xBF"
            "A\xC3\xA7\xC3\xA3o");
}

// The two error-correction bits of the format information, next to the top
// left finder pattern, after the standard's mask: L is 01.
int errorLevelBits(const ModuleMatrix& symbol, int quietZone) {
  const int row = quietZone + 8;
  const int bits =
      (symbol.dark(quietZone, row) ? 2 : 0) | (symbol.dark(quietZone + 1, row) ? 1 : 0);
  return bits ^ 0b10;
}

TEST(QRCodeSymbol, SmallestSymbolWithAOneModuleQuietZoneAtLevelL) {
  const ModuleMatrix symbol = encodeQRCode("https://bobinix.example/q?p=1");
  // Version 2 (25 modules) holds up to 32 bytes at level L; one light
  // module on each side.
  EXPECT_EQ(symbol.width(), 25 + 2);
  EXPECT_EQ(symbol.height(), 25 + 2);
  for (int i = 0; i < symbol.width(); ++i) {
    EXPECT_FALSE(symbol.dark(i, 0));
    EXPECT_FALSE(symbol.dark(0, i));
  }
  EXPECT_TRUE(symbol.dark(1, 1));  // the finder pattern's corner
  EXPECT_EQ(errorLevelBits(symbol, 1), 0b01);
  EXPECT_EQ(errorLevelBits(encodeQRCode("x", QRErrorLevel::High, 0), 0), 0b10);
}

TEST(QRCodeSymbol, TooMuchDataIsAnError) {
  EXPECT_THROW(encodeQRCode(std::string(4000, 'x'), QRErrorLevel::High), Exception);
}

// Code 128 set C: start, one symbol per digit pair, check symbol, all 11
// modules wide, and the 13-module stop.
int code128CModules(size_t digits) {
  return static_cast<int>(11 * (digits / 2 + 2) + 13);
}

TEST(LinearSymbols, Code128SetCTakesOnlyPairsOfDigits) {
  for (const std::string digits : {"12", "12345678", "3520123456789012345678"}) {
    const auto symbol = encodeBarcode(BarcodeType::Code128C, digits);
    ASSERT_TRUE(symbol) << digits;
    EXPECT_EQ(symbol->width(), code128CModules(digits.size())) << digits;
    EXPECT_EQ(symbol->height(), 1);
    EXPECT_TRUE(symbol->dark(0, 0));
  }
  for (const std::string invalid : {"", "1234567", "12A4", "12 4"})
    EXPECT_FALSE(encodeBarcode(BarcodeType::Code128C, invalid)) << invalid;
}

TEST(LinearSymbols, Code128TakesAnyAsciiText) {
  EXPECT_TRUE(encodeBarcode(BarcodeType::Code128, "ABC-123 x"));
  EXPECT_FALSE(encodeBarcode(BarcodeType::Code128, ansi("AÇÃO")));
  EXPECT_FALSE(encodeBarcode(BarcodeType::Code128, ""));
}

TEST(LinearSymbols, Interleaved2of5NeedsAnEvenNumberOfDigits) {
  const auto symbol = encodeBarcode(BarcodeType::Interleaved2of5, "00987659");
  ASSERT_TRUE(symbol);
  // Start (4 modules), four pairs of 18 and the stop (5), wide bars 3 modules.
  EXPECT_EQ(symbol->width(), 4 + 4 * 18 + 5);
  for (const std::string invalid : {"0098765", "00A87659", ""})
    EXPECT_FALSE(encodeBarcode(BarcodeType::Interleaved2of5, invalid)) << invalid;
}

}  // namespace
}  // namespace bobinix
