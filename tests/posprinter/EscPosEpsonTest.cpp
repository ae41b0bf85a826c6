/*
 * Pins down the exact bytes the ppEscPosEpson model produces and how it reads the printer's
 * answers. The parameterised suites share one body: each Comando gives a case name, a tagged text
 * and the bytes expected for it, and verificar() compares them. The picture, logo and status tests
 * drive a MemoryPrinter by hand, because they need driver settings or queued answers first. That
 * helper records what is sent in enviado and feeds respostas back in order, one per read. Choices
 * such as KeyCode2 being zero switch whole command families, so several tests repeat a feature
 * under both settings.
 */
#include <gtest/gtest.h>

#include "base/Ansi.h"
#include "posprinter/PosPrinterException.h"
#include "posprinter/raster/Raster.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"
#include "support/MemoryPrinter.h"

namespace bobinix {
namespace {

using test::hex;

using test::Comando;
using EscPosEpsonTest = test::ComandosTest<TBxPosPrinterModelo::ppEscPosEpson>;

TEST_P(EscPosEpsonTest, SendsTheCommandBytes) {
  verificar();
}

const std::string kBarras = hex("1D 77 02 1D 68 32 1D 48 00");  // GS w, GS h, GS H defaults

// ESC ! carries all its modes in one byte, so each tag sends the accumulated value: <n> gives 08,
// <e> adds 20 to make 28, and </n> leaves 20. In the same way <c>, <a>, <s> build 01, 11, 91.
// Reverse and italic are separate commands and are sent again after every ESC !, as the fourth
// case shows. </fn> clears the byte, so a following <e> gives 20 and not 28.
INSTANTIATE_TEST_SUITE_P(
    Fontes, EscPosEpsonTest,
    ::testing::Values(Comando{"Bold", "<n>", hex("1B 21 08")},
                      Comando{"BoldThenExpandedThenBoldOff", "<n><e></n>",
                              hex("1B 21 08 1B 21 28 1B 21 20")},
                      Comando{"AllCombinedModes", "<c><a><s>", hex("1B 21 01 1B 21 11 1B 21 91")},
                      Comando{"ReverseAndItalicFollowTheByte", "<in><i><n>",
                              hex("1D 42 01 1B 34 1B 21 08 1D 42 01 1B 34")},
                      Comando{"ReverseOffAndItalicOff", "</in></i>", hex("1D 42 00 1B 35")},
                      Comando{"FontBAndA", "</fb></fa>", hex("1B 4D 01 1B 4D 00")},
                      Comando{"NormalFont", "<n></fn><e>", hex("1B 21 08 1B 21 00 1B 21 20")},
                      Comando{"Alignment", "</ce></ad></ae>", hex("1B 61 01 1B 61 02 1B 61 00")}),
    test::NomeDoCaso{});

// Drawers count from 1 in the tag and from 0 in ESC p, and text that is not a number falls back to
// the first drawer. CR LF, a lone CR and a lone LF all become one LF, so </cr> is the way to get a
// real carriage return through. </lf> puts a space before its line feed.
INSTANTIATE_TEST_SUITE_P(
    Papel, EscPosEpsonTest,
    ::testing::Values(
        Comando{"FullCut", "</corte>", hex("1D 56 00")},
        Comando{"PartialCut", "</corte_parcial>", hex("1D 56 01")},
        Comando{"Beep", "</beep>", hex("1B 28 41 05 00 61 64 01 32 32")},
        Comando{"Drawer", "</abre_gaveta>", hex("1B 70 00 32 C8")},
        Comando{"SecondDrawer", "<abre_gaveta>2</abre_gaveta>", hex("1B 70 01 32 C8")},
        Comando{"DrawerNumberNotANumber", "<abre_gaveta>x</abre_gaveta>", hex("1B 70 00 32 C8")},
        Comando{"LineFeed", "</lf>", hex("20 0A")}, Comando{"Reset", "</reset>", hex("1B 40")},
        Comando{"ResetAndInitialise", "</zera>", hex("1B 40 1B 32 1B 74 02")},
        Comando{"LineBreaks", "a\r\nb\rc\nd", "a\nb\nc\nd"},
        Comando{"CarriageReturnTag", "a</cr>b", hex("61 0D 62")}),
    test::NomeDoCaso{});

// The byte before the data is its length, and for Code 128 it includes the two-character set
// selector: ABC123 is 6 + 2 = 8. Set C packs digit pairs, so 12345 is padded to 012345 and sent as
// 01, 17, 2D (1, 23, 45). Interleaved drops the letter and pads to an even count, EAN pads with
// zeros on the left, and UPC-A keeps the first eleven digits. BarSettings shows the limits: width
// 5 becomes 4 and height 300 becomes 255.
INSTANTIATE_TEST_SUITE_P(
    CodigosDeBarras, EscPosEpsonTest,
    ::testing::Values(Comando{"Code128", "<code128>ABC123</code128>",
                              kBarras + hex("1D 6B 49 08 7B 42") + "ABC123"},
                      Comando{"Code128SetA", "<code128a>AB</code128a>",
                              kBarras + hex("1D 6B 49 04 7B 41") + "AB"},
                      Comando{"Code128KeepsItsOwnSet", "<code128b>{Axy</code128b>",
                              kBarras + hex("1D 6B 49 04") + "{Axy"},
                      Comando{"Code128cPairsOfDigits", "<code128c>12345</code128c>",
                              kBarras + hex("1D 6B 49 05 7B 43 01 17 2D")},
                      Comando{"Ean13PaddedToTwelve", "<ean13>789123</ean13>",
                              kBarras + hex("1D 6B 43 0C") + "000000789123"},
                      Comando{"InterleavedEvenDigits", "<inter>12a345</inter>",
                              kBarras + hex("1D 6B 46 06") + "012345"},
                      Comando{"UpcaCutToEleven", "<upca>1234567890123</upca>",
                              kBarras + hex("1D 6B 41 0B") + "12345678901"},
                      Comando{"Code39Filtered", "<code39>ab-12 $</code39>",
                              kBarras + hex("1D 6B 45 05") + "-12 $"},
                      Comando{"Msi", "<msi>12</msi>", kBarras + hex("1D 6B 52 02") + "12"},
                      Comando{"StandardPrintedAsText", "<std>12x3</std>", "123"},
                      Comando{"BarSettings",
                              "<barra_largura>5</barra_largura><barra_altura>300</barra_altura>"
                              "<barra_mostrar>1</barra_mostrar><ean8>1</ean8>",
                              hex("1D 77 04 1D 68 FF 1D 48 02 1D 6B 44 07") + "0000001"}),
    test::NomeDoCaso{});

// The store command's length covers three parameter bytes plus the data, so ABC gives 06 and A
// gives 04. In the second case width 40 is pulled to 16 (10) and error level 9 to 3 (33). The
// later width "x" is not a number and leaves the 16 in place.
INSTANTIATE_TEST_SUITE_P(
    QRCodes, EscPosEpsonTest,
    ::testing::Values(
        Comando{"Defaults", "<qrcode>ABC</qrcode>",
                hex("1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 30 "
                    "1D 28 6B 06 00 31 50 30") +
                    "ABC" + hex("1D 28 6B 03 00 31 51 30")},
        Comando{
            "SettingsClamped",
            "<qrcode_tipo>1</qrcode_tipo><qrcode_largura>40</qrcode_largura>"
            "<qrcode_error>9</qrcode_error><qrcode_largura>x</qrcode_largura><qrcode>A</qrcode>",
            hex("1D 28 6B 04 00 31 41 31 00 1D 28 6B 03 00 31 43 10 1D 28 6B 03 00 31 45 33 "
                "1D 28 6B 04 00 31 50 30") +
                "A" + hex("1D 28 6B 03 00 31 51 30")}),
    test::NomeDoCaso{});

// A nonzero second key code addresses the logo by its key pair through GS ( L. With zero there,
// the FS p command is used instead: key code 49 is the digit '1', so image 1, and a horizontal
// factor of 2 becomes the double-width mode 01. The page region is sent low byte first: width 400
// is 90 01 and height 300 is 2C 01.
INSTANTIATE_TEST_SUITE_P(
    LogosEModoPagina, EscPosEpsonTest,
    ::testing::Values(
        Comando{"StoredLogoByKey", "</logo>", hex("1D 28 4C 06 00 30 45 20 20 01 01")},
        Comando{"StoredLogoByNumber",
                "<logo_kc2>0</logo_kc2><logo_kc1>49</logo_kc1><logo_fatorx>2</logo_fatorx></logo>",
                hex("1C 70 01 01")},
        Comando{"LogoNotPrinted", "<logo_imprimir>0</logo_imprimir></logo>", ""},
        Comando{"PageMode", "<mp>x</mp_imprimir></mp>", hex("1B 4C 78 1B 0C 1B 0C 1B 53")},
        Comando{"PageRegion",
                "<mp_direcao>1</mp_direcao><mp_esquerda>10</mp_esquerda><mp_topo>20</mp_topo>"
                "<mp_largura>400</mp_largura><mp_altura>300</mp_altura><mp_espaco>30</mp_espaco>"
                "</mp_configurar>",
                hex("1B 54 03 1B 33 1E 1B 57 0A 00 14 00 90 01 2C 01")}),
    test::NomeDoCaso{});

// GS 8 L fn 112 stores the raster, GS ( L fn 50 prints it.
const std::string kRaster16x2NV = hex("1D 38 4C 0E 00 00 00 30 70 30 01 01 31 10 00 02 00") +
                                  hex("FF 00 AA AA 1D 28 4C 02 00 30 32");

// The three forms describe one picture, so they must give identical bytes. Row one,
// 1111111100000000, packs to FF 00 and row two to AA AA. Spaces around a path are ignored, and a
// blank block sends nothing at all.
TEST(EscPosEpsonPictureTest, BmpBlockAcceptsDotsBase64AndFiles) {
  test::MemoryPrinter impressora;
  const std::string dots = "<bmp>1111111100000000\r\n1010101010101010</bmp>";
  EXPECT_EQ(impressora.imprimir(dots), kRaster16x2NV);
  EXPECT_EQ(impressora.imprimir("<bmp>" + test::readFixture("posprinter/Mono16x2.b64") + "</bmp>"),
            kRaster16x2NV);
  EXPECT_EQ(impressora.imprimir("<bmp> " + test::fixturePath("posprinter/Mono16x2.bmp").string() +
                                " </bmp>"),
            kRaster16x2NV);
  EXPECT_EQ(impressora.imprimir("<bmp>  </bmp>"), "");
}

TEST(EscPosEpsonPictureTest, WithoutKeyCode2PicturesGoAsStripes) {
  test::MemoryPrinter impressora;
  impressora.driver.ConfigLogo.KeyCode2 = 0;
  // ESC 3 16, one 24-dot stripe of 16 columns, back to the default spacing.
  std::string faixa = hex("1B 33 10 1B 2A 21 10 00");
  // Each column takes three bytes, top dot in the highest bit. Only the first two rows exist, so
  // the other two bytes are zero: column 0 has both dots (C0), column 1 the upper one (80), column
  // 8 the lower one (40) and column 9 none.
  for (int coluna = 0; coluna < 16; ++coluna) {
    const bool topo = coluna < 8;
    const bool base = coluna % 2 == 0;
    faixa += static_cast<char>((topo ? 0x80 : 0) | (base ? 0x40 : 0));
    faixa += std::string(2, '\0');
  }
  faixa += hex("0A 1B 32");
  EXPECT_EQ(impressora.imprimir("<bmp>1111111100000000\n1010101010101010</bmp>"), faixa);
}

TEST(EscPosEpsonPictureTest, MissingPictureFileIsReported) {
  test::MemoryPrinter impressora;
  EXPECT_EQ(test::errorMessage<EPosPrinterException>(
                [&] { impressora.imprimir("<bmp>/nao/existe.png</bmp>"); }),
            ansi("Arquivo: /nao/existe.png não encontrado"));
  // A tag that fails during translation must not leave its text behind for the next print.
  EXPECT_EQ(impressora.driver.Buffer().Count(), 0u);
}

TEST(EscPosEpsonLogoTest, StoresAndErasesNvGraphicsByKey) {
  test::MemoryPrinter impressora;
  TBxPosPrinterClass& modelo = impressora.driver.ModeloClasse();
  const Raster raster{hex("FF 00"), 16, 1};
  EXPECT_EQ(modelo.SeqGravarLogo(raster),
            hex("1D 38 4C 0E 00 00 00 30 43 30 20 20 01 10 00 01 00 31 FF 00 01"));
  EXPECT_EQ(modelo.SeqApagarLogo(), hex("1D 28 4C 04 00 30 42 20 20"));
}

// Key code '1' stands for image number 1. Erasing is also done with FS q, and just its first three
// bytes are compared here. Storing under '2' is refused with an exception instead of being sent
// under another number.
TEST(EscPosEpsonLogoTest, WithoutKeyCode2TheLogoIsImageOneOfFsQ) {
  test::MemoryPrinter impressora;
  impressora.driver.ConfigLogo.KeyCode2 = 0;
  impressora.driver.ConfigLogo.KeyCode1 = '1';
  TBxPosPrinterClass& modelo = impressora.driver.ModeloClasse();
  EXPECT_EQ(modelo.SeqApagarLogo().substr(0, 3), hex("1C 71 01"));
  impressora.driver.ConfigLogo.KeyCode1 = '2';
  EXPECT_THROW(modelo.SeqGravarLogo(Raster{hex("FF"), 8, 1}), EPosPrinterException);
}

// The values lie just outside the range, 31 below and 127 above. The setters accept them; the
// error appears when </logo> is translated. A second key code of zero is not an error, since it
// selects the older commands.
TEST(EscPosEpsonLogoTest, KeyCodesOutsidePrintableAsciiAreRefused) {
  struct Caso {
    uint8_t kc1;
    uint8_t kc2;
    const char* mensagem;
  };
  for (const Caso& caso : {Caso{31, 32, "KeyCode1 deve estar entre 32 a 126"},
                           Caso{32, 127, "KeyCode2 deve estar entre 32 a 126"}}) {
    test::MemoryPrinter impressora;
    impressora.driver.ConfigLogo.KeyCode1 = caso.kc1;
    impressora.driver.ConfigLogo.KeyCode2 = caso.kc2;
    EXPECT_EQ(test::errorMessage<EPosPrinterException>([&] { impressora.imprimir("</logo>"); }),
              caso.mensagem);
  }
}

// 24 hex has bits 2 and 5 set, for the open cover and the missing paper; 0C has bits 2 and 3, for
// the low roll. The driver is never activated here, so the reading has to open the port itself.
TEST(EscPosEpsonStatusTest, ReadsTheThreeRealTimeStatusBytes) {
  using enum TBxPosTipoStatus;
  test::MemoryPrinter impressora;
  // DLE EOT 1: drawer closed (bit 2); 2: cover open, paper out; 4: paper near end.
  impressora.respostas = {hex("16"), hex("24"), hex("0C")};
  const TBxPosPrinterStatus status = impressora.driver.LerStatusImpressora();
  EXPECT_EQ(status, (TBxPosPrinterStatus{stTampaAberta, stSemPapel, stPoucoPapel}));
  EXPECT_EQ(impressora.enviado, hex("10 04 01 10 04 02 10 04 04"));
}

// An argument of 3 leads to exactly three reads in all. The failure comes back as a flag, not an
// exception, and the driver is not left active.
TEST(EscPosEpsonStatusTest, ReadFailuresBecomeAFlagAndAreRetried) {
  using enum TBxPosTipoStatus;
  test::MemoryPrinter impressora;
  impressora.falharLeitura = true;
  EXPECT_EQ(impressora.driver.LerStatusImpressora(3), TBxPosPrinterStatus{stErroLeitura});
  EXPECT_EQ(impressora.leituras, 3);
  EXPECT_FALSE(impressora.driver.Ativo());
}

// The same 16 hex that means a closed drawer in the first status test means an open one here.
TEST(EscPosEpsonStatusTest, InvertedDrawerSignalTogglesTheDrawerFlag) {
  using enum TBxPosTipoStatus;
  test::MemoryPrinter impressora;
  impressora.driver.ConfigGaveta.SinalInvertido = true;
  impressora.respostas = {hex("16"), hex("00"), hex("00")};
  EXPECT_EQ(impressora.driver.LerStatusImpressora(), TBxPosPrinterStatus{stGavetaAberta});
}

// Text answers arrive with a leading underscore and a closing NUL, and both are stripped. The last
// answer is a single raw byte, whose bit 1 reports the cutter.
TEST(EscPosEpsonStatusTest, InfoListsTheGsIAnswers) {
  test::MemoryPrinter impressora;
  impressora.driver.Ativar();
  impressora.respostas = {"_EPSON" + hex("00"), "_1.02" + hex("00"), "_TM-T20" + hex("00"),
                          "_X123" + hex("00"), hex("02")};
  EXPECT_EQ(
      impressora.driver.ModeloClasse().ConsultarInfo(),
      "Fabricante=EPSON\r\nFirmware=1.02\r\nModelo=TM-T20\r\nSerial=X123\r\nGuilhotina=1\r\n");
}

}  // namespace
}  // namespace bobinix
