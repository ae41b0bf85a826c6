/*
 * Pins down the dot layout that the printer commands rely on. RasterDeAscii packs lines of '0' and
 * '1' into rows, leftmost dot in the high bit, and RasterEmColunas turns those rows into column
 * bytes, split into bands. Expected values are written out by hand, so a change of bit order or
 * padding shows up here first.
 */
#include <gtest/gtest.h>

#include "RasterTestSupport.h"
#include "posprinter/raster/Raster.h"

namespace bobinix {
namespace {

using test::bytes;

TEST(RasterDeAscii, EachLineIsARowOfDots) {
  const Raster raster = RasterDeAscii({"1100", "0011"});
  EXPECT_EQ(raster.width, 4);
  EXPECT_EQ(raster.height, 2);
  // Four dots fill the high half of a byte: 1100 is C0 and 0011 is 30, with the low half white.
  EXPECT_EQ(raster.bits, bytes({0xC0, 0x30}));
}

TEST(RasterDeAscii, TheFirstLineGivesTheWidthOthersAreCutOrPadded) {
  // Nine dots wide: two bytes a row; the longer line is cut at 16, the shorter padded.
  const Raster raster = RasterDeAscii({"100000001", "11111111111111111111", "1"});
  EXPECT_EQ(raster.width, 9);
  EXPECT_EQ(raster.height, 3);
  // The cut is at the byte boundary, not at the width: the second row keeps FF FF, so its dots 9
  // to 15 are black although the width is 9. Code that reads whole bytes will see them.
  EXPECT_EQ(raster.bits, bytes({0x80, 0x80, 0xFF, 0xFF, 0x80, 0x00}));
}

TEST(RasterDeAscii, NoLinesGiveAnEmptyRaster) {
  EXPECT_TRUE(RasterDeAscii({}).empty());
}

Raster diagonal() {
  // 16 dots wide, 8 rows: row r has its dot in column r.
  std::vector<std::string> lines;
  for (int row = 0; row < 8; ++row) {
    std::string line(16, '0');
    // Only one dot per row and column, so a transposed, mirrored or flipped result cannot look the
    // same. Column c must come out as 0x80 >> c.
    line[static_cast<size_t>(row)] = '1';
    lines.push_back(line);
  }
  return RasterDeAscii(lines);
}

TEST(RasterEmColunas, ColumnsLeftToRightTopDotInTheHighBit) {
  const auto slices = RasterEmColunas(diagonal(), 1);
  // A fatal check, because the next line indexes the vector.
  ASSERT_EQ(slices.size(), 1u);
  EXPECT_EQ(slices[0],
            bytes({0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}) + std::string(8, '\0'));
}

TEST(RasterEmColunas, BandsCoverEveryRowWithWhiteBelowThePicture) {
  const Raster tall = RasterDeAscii(std::vector<std::string>(10, "10000000"));
  const auto bands = RasterEmColunas(tall, 1);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0], bytes({0xFF}) + std::string(7, '\0'));
  // Rows 8 and 9 are dots 7 and 6 of the second band, C0. The six rows missing below them are
  // filled with white.
  EXPECT_EQ(bands[1], bytes({0xC0}) + std::string(7, '\0'));
}

TEST(RasterEmColunas, ZeroOrTooTallByteHeightMeansOneBandForTheWholePicture) {
  const Raster tall = RasterDeAscii(std::vector<std::string>(10, "10000000"));
  const std::string whole = bytes({0xFF, 0xC0}) + std::string(14, '\0');
  // 11 bytes would be 88 dots for a picture of 10. The band is not stretched to that: it takes the
  // 2 bytes that 10 rows need, so 8 columns give 16 bytes.
  for (const int alturaBytes : {0, 11}) {
    const auto bands = RasterEmColunas(tall, alturaBytes);
    ASSERT_EQ(bands.size(), 1u) << alturaBytes;
    EXPECT_EQ(bands[0], whole) << alturaBytes;
  }
}

}  // namespace
}  // namespace bobinix
