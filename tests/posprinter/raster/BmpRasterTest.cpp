#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "RasterTestSupport.h"
#include "base/Ansi.h"
#include "posprinter/raster/BmpRaster.h"
#include "posprinter/raster/ImageException.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using test::bytes;

// BMP header fields are little-endian whatever the host is: 100000 (0x000186A0) is stored as A0 86
// 01 00. The string must already reach offset + 3.
void putLe32(std::string& data, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) data[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string mono100x2() {
  return test::readFixture("raster/Mono100x2.bmp");
}

TEST(RasterDeBMP, OneBitPictureIsInvertedTopRowFirstWithTheLastByteOfEachRowWhite) {
  const Raster raster = RasterDeBMP(mono100x2());
  // The width is rounded up to whole bytes: 100 dots need 13 bytes, so 104.
  EXPECT_EQ(raster.width, 104);
  EXPECT_EQ(raster.height, 2);
  // Top row: 8 black dots, then white; the 13th byte (dots 96-103) is sent as 00.
  const std::string top = bytes({0xFF}) + std::string(12, '\0');
  const std::string bottom = std::string(12, '\xFF') + bytes({0x00});
  EXPECT_EQ(raster.bits, top + bottom);
}

TEST(RasterDeBMP, WithoutInversionTheStoredBitsComeAsTheyAre) {
  const Raster raster = RasterDeBMP(mono100x2(), false);
  // Here the 13th byte is kept: F0 holds dots 96 to 99 as stored and four padding bits. With
  // inversion the same byte would turn into 0F and print the padding, but it comes out as 00.
  const std::string top = bytes({0x00}) + std::string(11, '\xFF') + bytes({0xF0});
  EXPECT_EQ(raster.bits, top + std::string(13, '\0'));
}

TEST(RasterDeBMP, ImageSizeZeroIsTakenFromTheStream) {
  std::string bmp = mono100x2();
  // Offset 34 is the image size field, and zero is a legal value for uncompressed data.
  putLe32(bmp, 34, 0);
  EXPECT_EQ(RasterDeBMP(bmp).bits, RasterDeBMP(mono100x2()).bits);
}

struct BadBmp {
  const char* name;
  std::function<void(std::string&)> damage;
  const char* message;  // UTF-8
};

// Found by the test framework through the argument's namespace; failures then show the case name
// instead of a byte dump.
void PrintTo(const BadBmp& bad, std::ostream* out) {
  *out << bad.name;
}

class RasterDeBMPRefuses : public ::testing::TestWithParam<BadBmp> {};

TEST_P(RasterDeBMPRefuses, WithAClearMessage) {
  std::string bmp = mono100x2();
  GetParam().damage(bmp);
  // The table is written in UTF-8 while the exceptions carry ANSI text, so the expected side is
  // converted.
  EXPECT_EQ(test::errorMessage<EBxImage>([&] { RasterDeBMP(bmp); }), ansi(GetParam().message));
}

// The height is read as signed, so -2 is reported as such and not as a huge number. An image size
// of 4 leaves 2 bytes for each of the 2 rows, where 100 dots need 13. The two 0xFFFFFF.. values
// would wrap a 32-bit sum of offset and size.
INSTANTIATE_TEST_SUITE_P(
    Headers, RasterDeBMPRefuses,
    ::testing::Values(
        BadBmp{"NotBm", [](std::string& b) { b[0] = 'X'; }, "Imagem não é BMP Monocromática"},
        BadBmp{"TwentyFourBits", [](std::string& b) { b[28] = 24; },
               "Imagem não é BMP Monocromática"},
        BadBmp{"TwoPlanes", [](std::string& b) { b[26] = 2; }, "Imagem não é BMP Monocromática"},
        BadBmp{"ShorterThanAHeader", [](std::string& b) { b.resize(30); },
               "Imagem não é BMP Monocromática"},
        BadBmp{"HeightZero", [](std::string& b) { putLe32(b, 22, 0); },
               "Altura do Bitmap [0] inválida"},
        BadBmp{"TopDown", [](std::string& b) { putLe32(b, 22, static_cast<uint32_t>(-2)); },
               "Altura do Bitmap [-2] inválida"},
        BadBmp{"WidthZero", [](std::string& b) { putLe32(b, 18, 0); },
               "Dimensões da imagem inválidas: 0 x 2"},
        BadBmp{"HugeClaim",
               [](std::string& b) {
                 // The file still holds two rows, yet the size message is expected and not the one
                 // about incomplete data. The limit is therefore tested before the data length,
                 // and before memory of that size is reserved.
                 putLe32(b, 18, 100000);
                 putLe32(b, 22, 100000);
               },
               "Imagem muito grande: 100000 x 100000 pontos"},
        BadBmp{"MoreRowsThanData", [](std::string& b) { putLe32(b, 22, 5000); },
               "Dados do Bitmap incompletos ou inválidos"},
        BadBmp{"TruncatedData", [](std::string& b) { b.resize(b.size() - 10); },
               "Dados do Bitmap incompletos ou inválidos"},
        BadBmp{"ImageSizeTooSmallForTheWidth", [](std::string& b) { putLe32(b, 34, 4); },
               "Dados do Bitmap incompletos ou inválidos"},
        BadBmp{"ImageSizeBeyondTheFile", [](std::string& b) { putLe32(b, 34, 0xFFFFFFFF); },
               "Dados do Bitmap incompletos ou inválidos"},
        BadBmp{"DataOffsetBeyondTheFile", [](std::string& b) { putLe32(b, 10, 0xFFFFFF00); },
               "Dados do Bitmap incompletos ou inválidos"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace bobinix
