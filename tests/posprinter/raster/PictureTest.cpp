#include <gtest/gtest.h>

#include "RasterTestSupport.h"
#include "base/Ansi.h"
#include "base/Errors.h"
#include "posprinter/raster/ImageException.h"
#include "posprinter/raster/ImageRaster.h"
#include "posprinter/raster/Picture.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using test::bytes;

// The defaults print dark pixels: with inverter set, a pixel becomes a dot when its luminosity is
// not above limiar.
Raster rasterOf(const std::string& fixture, bool inverter = true, int limiar = 127) {
  return RasterDeImagem(loadPicture(test::readFixture("raster/" + fixture)), inverter, limiar);
}

struct PictureCase {
  const char* fixture;
  int width;
  int height;
  // Rows from the top, each padded to whole bytes, leftmost dot in the high bit. A 10-dot row with
  // five black dots is F8 00.
  std::string bits;
};

void PrintTo(const PictureCase& picture, std::ostream* out) {
  *out << picture.fixture;
}

class RasterDeImagemReads : public ::testing::TestWithParam<PictureCase> {};

TEST_P(RasterDeImagemReads, DarkPixelsAsDots) {
  const Raster raster = rasterOf(GetParam().fixture);
  EXPECT_EQ(raster.width, GetParam().width);
  EXPECT_EQ(raster.height, GetParam().height);
  EXPECT_EQ(raster.bits, GetParam().bits);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RasterDeImagemReads,
    ::testing::Values(
        // Left half black: F8 00 on each row, width kept at 10.
        PictureCase{"Rgb10x2.bmp", 10, 2, bytes({0xF8, 0x00, 0xF8, 0x00})},
        PictureCase{"Rgb10x2.png", 10, 2, bytes({0xF8, 0x00, 0xF8, 0x00})},
        PictureCase{"Half16x8.jpg", 16, 8, test::repeated(bytes({0xFF, 0x00}), 8)},
        // Grey (luminosity 100) is not above 127, so it prints.
        PictureCase{"Palette8bit4x2.bmp", 4, 2, bytes({0xA0, 0x10})},
        PictureCase{"Rgb32TopDown4x2.bmp", 4, 2, bytes({0xA0, 0x00})},
        // Transparent parts are paper.
        PictureCase{"Alpha4x1.png", 4, 1, bytes({0x90})},
        // A top-down 1-bit BMP is read through its colours.
        PictureCase{"MonoTopDown.bmp", 8, 2, bytes({0xFF, 0x00})},
        // A 1-bit BMP goes through RasterDeBMP: width in whole bytes, last byte white.
        PictureCase{
            "Mono100x2.bmp", 104, 2,
            bytes({0xFF}) + std::string(12, '\0') + std::string(12, '\xFF') + bytes({0x00})}),
    [](const auto& param) {
      // Test names may hold only letters, digits and underscores, so "Rgb10x2.png" becomes
      // "Rgb10x2png"; the extension has to stay to keep it apart from the BMP.
      std::string name = param.param.fixture;
      std::erase(name, '.');
      return name;
    });

TEST(RasterDeImagem, ThresholdAndInversionDecideWhichPixelsPrint) {
  // Grey has luminosity 100: printed at threshold 100 (not above), not at 99.
  EXPECT_EQ(rasterOf("Palette8bit4x2.bmp", true, 100).bits, bytes({0xA0, 0x10}));
  // The top row is A0 with grey printed, dots 0 and 2. At 99 the grey of dot 2 counts as light and
  // leaves 80.
  EXPECT_EQ(rasterOf("Palette8bit4x2.bmp", true, 99).bits, bytes({0x80, 0x10}));
  // Without inversion the light pixels print: the right half, dots 5 to 9.
  EXPECT_EQ(rasterOf("Rgb10x2.png", false).bits, bytes({0x07, 0xC0, 0x07, 0xC0}));
}

std::string jpegClaiming(int width, int height) {
  std::string jpeg = test::readFixture("raster/Half16x8.jpg");
  // FF C0 marks the baseline frame header. After the marker come two length bytes and one
  // precision byte, then height and width, high byte first: 60000 is EA 60. The pixel data stays
  // that of a 16 x 8 picture, so only the claim grows.
  const size_t sof = jpeg.find("\xFF\xC0");
  jpeg[sof + 5] = static_cast<char>(height >> 8);
  jpeg[sof + 6] = static_cast<char>(height & 0xFF);
  jpeg[sof + 7] = static_cast<char>(width >> 8);
  jpeg[sof + 8] = static_cast<char>(width & 0xFF);
  return jpeg;
}

TEST(LoadPicture, RefusesHostileAndDamagedFilesBeforeDecodingThem) {
  const std::string tooLarge = ansi("Imagem muito grande: 100000 x 100000 pontos");
  struct Case {
    std::string bytes;
    std::string messageStart;
  };
  const std::string png = test::readFixture("raster/Rgb10x2.png");
  std::string bmpHuge = test::readFixture("raster/Rgb10x2.bmp");
  // Byte 24 is the third byte of the height, so it adds 65536 to the 2 already there. At 10 dots
  // wide the area is just 655380 dots, which shows that a single long side is enough to be
  // refused.
  bmpHuge[24] = 0x01;  // height 65538
  const Case cases[] = {
      {test::readFixture("raster/HugeHeader.png"), tooLarge},
      {jpegClaiming(60000, 60000), ansi("Imagem muito grande: 60000 x 60000 pontos")},
      {bmpHuge, ansi("Imagem muito grande: 10 x 65538 pontos")},
      {png.substr(0, png.size() - 30), ansi("Imagem PNG inválida")},
      {test::readFixture("raster/Half16x8.jpg").substr(0, 20), ansi("Imagem JPEG inválida")},
      {"GIF89a....", ansi("Formato de imagem não reconhecido")},
      {"", ansi("Formato de imagem não reconhecido")},
  };
  for (const Case& c : cases) {
    const std::string message = test::errorMessage<EBxImage>([&] { loadPicture(c.bytes); });
    // Comparing the start leaves room for detail after the fixed text. The message is converted to
    // UTF-8 so that accents are readable in a failure.
    EXPECT_TRUE(message.starts_with(c.messageStart)) << ansiToUtf8(message);
  }
}

TEST(LoadPicture, ColourBmpWithMoreRowsThanDataIsRefused) {
  std::string bmp = test::readFixture("raster/Rgb10x2.bmp");
  // 100 rows are within the size limit, so the refusal has to come from comparing the rows with
  // the data present.
  bmp[22] = 100;  // height 100, data for 2 rows
  EXPECT_THROW(loadPicture(bmp), EBxImage);
}

TEST(LoadPictureFile, MissingFileRaisesTheFileError) {
  EXPECT_THROW(loadPictureFile("/nao/existe/logo.png"), EFileError);
}

}  // namespace
}  // namespace bobinix
