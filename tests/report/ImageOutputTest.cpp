/*
 * Renders reports to pictures with renderImage and checks them by reading barcodes and QR Codes
 * back, by counting grey pixels and by comparing with kept images. A Report goes through prepare()
 * to a PreparedReport, whose bands hold positioned items, and only then to pixels. Layout units
 * are 1/96 inch, so a picture at 203 dpi scales them by 203 / 96, about 2.11.
 */
#include "report/ImageExport.h"

#include <gmock/gmock.h>

#include <QColor>

#include "base/Ansi.h"
#include "report/Barcode.h"
#include "report/ImageBox.h"
#include "report/QRCodeBox.h"
#include "report/QRCodeImage.h"
#include "report/ReportTesting.h"
#include "report/SampleReport.h"

namespace bobinix::report {
namespace {

using ImageOutput = test::ReportTest;
using ::testing::UnorderedElementsAre;

// Receipt printers print at 203 dots per inch.
constexpr double kPrinterDpi = 203;

// Its length matters too: the text fills a symbol of 33 modules a side, a number
// ScaledQRCodesKeepSharpModules counts on.
const std::string kUrl = "https://www.fazenda.sp.gov.br/nfce/qrcode?p=35200161585865000151";

// The symbols of the product's layouts, each in its own band at the size the
// layouts give it.
class Symbols {
 public:
  Symbols() {
    report.paper = PaperSize::roll(302);
    report.margins = {2, 2, 2, 2};
    // Code 128C packs two digits into each bar pattern, so the 26 here form 13 pairs.
    Barcode& key = report.addTitle(40).add<Barcode>(QRectF(), BarcodeType::Code128C,
                                                    "35200161585865000151590000");
    key.align = Align::Client;
    key.symbolAlign = TextAlign::Center;
    key.showText = true;
    Band& couponBand = report.addSummary(58);
    couponBand.padding = {1, 1, 1, 0};
    Barcode& coupon = couponBand.add<Barcode>(QRectF(), BarcodeType::Interleaved2of5, "00987659");
    coupon.align = Align::Client;
    coupon.module = 2;
    coupon.showText = true;
    coupon.textFont = Font(13);
    ImageBox& qr =
        report.addSummary(135).add<ImageBox>(QRectF(), DesenhaQRCode(kUrl, QRCodeEncoding::Utf8));
    qr.align = Align::Client;
    qr.stretch = qr.proportional = qr.center = true;
    // Seven digits leave one without a pair, so no bars are drawn. This band must stay the last:
    // the test for the empty rectangle takes bands.back().
    Barcode& odd =
        report.addSummary(42).add<Barcode>(QRectF(0, 0, 200, 42), BarcodeType::Code128C, "1234567");
    odd.showText = true;
  }

  Report report;
};

TEST_F(ImageOutput, BarcodesAndQRCodesPrintedAtReceiptSizeAreReadBack) {
  Symbols symbols;
  const QImage image = renderImage(symbols.report.prepare(), kPrinterDpi);
  // Three symbols from four bands: the odd one adds none. The order is left open, since the reader
  // need not report them from top to bottom.
  EXPECT_THAT(test::decodeSymbols(image),
              UnorderedElementsAre("CODE-128:35200161585865000151590000", "I2/5:00987659",
                                   "QR-Code:" + kUrl));
}

TEST_F(ImageOutput, EachEncodingOptionPutsItsBytesInThePrintedSymbolWithoutECI) {
  // The ç and the ã take one byte each in Latin-1 and two in UTF-8, so one encoding mixed up with
  // the other shows in the bytes.
  const std::string text = ansi("Consulta ação");
  for (const auto encoding :
       {QRCodeEncoding::Latin1, QRCodeEncoding::Utf8Bom, QRCodeEncoding::Utf8}) {
    Report report;
    report.paper = PaperSize::roll(302);
    ImageBox& qr = report.addSummary(135).add<ImageBox>(QRectF(), DesenhaQRCode(text, encoding));
    qr.align = Align::Client;
    qr.stretch = qr.proportional = qr.center = true;
    const test::QRCodeRead read = test::readQRCode(renderImage(report.prepare(), kPrinterDpi));
    EXPECT_EQ(read.bytes, qrCodeBytes(text, encoding)) << static_cast<int>(encoding);
    EXPECT_FALSE(read.eci) << static_cast<int>(encoding);
  }
}

TEST_F(ImageOutput, AnOddNumberOfDigitsInCode128CDrawsAnEmptyRectangle) {
  Symbols symbols;
  const PreparedReport prepared = symbols.report.prepare();
  const PreparedBand& band = prepared.pages.at(0).bands.back();
  // One item only, although showText is set: the text is left out along with the bars, and the
  // frame keeps the full box.
  ASSERT_EQ(band.items.size(), 1u);
  const auto* frame = std::get_if<FrameItem>(&band.items[0]);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->rect.size(), QSizeF(200, 42));
}

// Gray levels strictly between black and white inside the rectangle.
int greyPixels(const QImage& image, const QRect& rect) {
  int grey = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const int level = qGray(image.pixel(x, y));
      if (level != 0 && level != 255) ++grey;
    }
  return grey;
}

TEST_F(ImageOutput, ScaledQRCodesKeepSharpModules) {
  for (const bool asImage : {true, false}) {
    Report report;
    report.paper = PaperSize::roll(302);
    Band& band = report.addSummary(137);
    if (asImage) {
      ImageBox& qr = band.add<ImageBox>(QRectF(), DesenhaQRCode(kUrl, QRCodeEncoding::Utf8));
      qr.align = Align::Client;
      qr.stretch = qr.proportional = qr.center = true;
    } else {
      band.add<QRCodeBox>(QRectF(), kUrl).align = Align::Client;
    }
    const PreparedReport prepared = report.prepare();
    // std::get throws if the band holds another kind of item, so this also proves that a QR Code
    // given as an image is kept as modules and not as ready pixels.
    const auto& modules = std::get<ModulesItem>(prepared.pages.at(0).bands.at(0).items.at(0));
    // 137 pixels for 33 modules and the quiet zone: 3.9 pixels each.
    EXPECT_EQ(modules.rect.height(), 137);
    EXPECT_EQ(modules.modules.width(), 33 + 2);
    for (const double dpi : {96.0, kPrinterDpi}) {
      const QImage image = renderImage(prepared, dpi);
      const double scale = dpi / 96;
      // bottomRight() of a QRectF is the edge just past the symbol, while QRect wants its last
      // pixel, hence the one taken off; without it the neighbouring row and column would be
      // counted.
      const QRect symbol(QPointF(modules.rect.topLeft() * scale).toPoint(),
                         QPointF(modules.rect.bottomRight() * scale).toPoint() - QPoint(1, 1));
      EXPECT_EQ(greyPixels(image, symbol), 0) << "dpi " << dpi << (asImage ? " image" : " box");
      EXPECT_THAT(test::decodeSymbols(image), UnorderedElementsAre("QR-Code:" + kUrl));
    }
  }
}

TEST_F(ImageOutput, TheSampleReceiptKeepsItsLayout) {
  test::SampleReport sample;
  test::expectImageMatchesGolden("report/amostra-96dpi.png",
                                 renderImage(sample.report.prepare(), 96));
}

TEST_F(ImageOutput, TheSymbolsKeepTheirLayout) {
  Symbols symbols;
  test::expectImageMatchesGolden("report/simbolos-203dpi.png",
                                 renderImage(symbols.report.prepare(), kPrinterDpi));
}

TEST_F(ImageOutput, ThePictureHasThePaperSizeAtTheResolution) {
  test::SampleReport sample;
  const PreparedReport prepared = sample.report.prepare();
  const QImage image = renderImage(prepared, kPrinterDpi);
  // The roll is 80 mm wide: 80 / 25.4 * 203 = 639.4, rounded to 639 pixels. The height is taken
  // from the prepared page, not from a fixed paper size.
  EXPECT_EQ(image.width(), std::lround(80 / 25.4 * kPrinterDpi));
  EXPECT_EQ(image.height(), std::lround(prepared.pages.at(0).heightMm / 25.4 * kPrinterDpi));
  EXPECT_EQ(image.dotsPerMeterX(), std::lround(kPrinterDpi / 0.0254));
}

}  // namespace
}  // namespace bobinix::report
