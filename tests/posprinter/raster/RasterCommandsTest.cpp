#include <gtest/gtest.h>

#include "RasterTestSupport.h"
#include "base/Ansi.h"
#include "posprinter/PosPrinterException.h"
#include "posprinter/raster/Raster.h"
#include "posprinter/raster/RasterCommands.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

using test::bytes;
using test::repeated;

Raster blackBlock(int width, int height) {
  return RasterDeAscii(std::vector<std::string>(static_cast<size_t>(height),
                                                std::string(static_cast<size_t>(width), '1')));
}

TEST(EscAsteriskStripes, ThirtyRowsGiveTwoStripesOfTwentyFourTheSecondPartlyWhite) {
  // Plain markers stand in for the line spacing commands; they show that the text before and after
  // is sent once around all stripes, not per stripe.
  const std::string before = "<16>";
  const std::string after = "<0>";
  const std::string header = bytes({0x1B, 0x2A, 0x21, 0x08, 0x00});
  const std::string expected = before + header + repeated(bytes({0xFF, 0xFF, 0xFF}), 8) + "\n" +
                               header + repeated(bytes({0xFC, 0x00, 0x00}), 8) + "\n" + after;
  EXPECT_EQ(escAsteriskStripes(blackBlock(8, 30), before, after), expected);
}

TEST(EscAsteriskStripes, ColumnCountIsTheWidthInWholeBytesAndStripesStayTwentyFourDotsHigh) {
  // 10 dots wide and 2 high: 16 columns, still three bytes each.
  const std::string stripes = escAsteriskStripes(blackBlock(10, 2), "", "");
  // 10 dots round up to 2 bytes, so the count is 16 (0x10) and six white columns follow the ten
  // black ones. Two rows of black give C0.
  EXPECT_EQ(stripes, bytes({0x1B, 0x2A, 0x21, 0x10, 0x00}) +
                         repeated(bytes({0xC0, 0x00, 0x00}), 10) +
                         repeated(bytes({0x00, 0x00, 0x00}), 6) + "\n");
}

TEST(EscAsteriskStripes, EmptyPictureSendsNothing) {
  // Even the before and after texts are left out, so the printer's settings are not touched for
  // nothing.
  EXPECT_EQ(escAsteriskStripes(Raster{}, "a", "b"), "");
}

TEST(FsQImage, PictureAtTheLeftOfAnImageEightTimesAsWide) {
  // 8 x 10 black: x = 8, y = 2 (16 dots); 8 columns FF C0, then white
  // columns up to y x 8 x width = 128 bytes.
  EXPECT_EQ(fsQImage(blackBlock(8, 10), 1), bytes({0x1C, 0x71, 0x01, 0x08, 0x00, 0x02, 0x00}) +
                                                repeated(bytes({0xFF, 0xC0}), 8) +
                                                std::string(112, '\0'));
  // The blank 1 x 1 image that erases a logo: x = 1, y = 1, eight white columns.
  EXPECT_EQ(fsQImage(Raster{std::string(1, '\0'), 1, 1}, 1),
            bytes({0x1C, 0x71, 0x01, 0x01, 0x00, 0x01, 0x00}) + std::string(8, '\0'));
}

TEST(FsQImage, OnlyImageNumberOneIsAccepted) {
  // The values on either side of 1 are refused with an exception, before any command is returned.
  for (const int number : {0, 2}) {
    EXPECT_EQ(test::errorMessage<EPosPrinterException>([&] { fsQImage(blackBlock(8, 8), number); }),
              ansi("BxPosPrinter gravando Logo em modo Legado (FS q), somente aceita a posição "
                   "\"1\""))
        << number;
  }
}

}  // namespace
}  // namespace bobinix
