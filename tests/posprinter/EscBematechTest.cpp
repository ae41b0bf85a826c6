#include <gtest/gtest.h>

#include "posprinter/PosPrinterException.h"
#include "support/ErrorMessage.h"
#include "support/MemoryPrinter.h"

namespace bobinix {
namespace {

using test::hex;

using test::Comando;
using EscBematechTest = test::ComandosTest<TBxPosPrinterModelo::ppEscBematech>;

TEST_P(EscBematechTest, SendsTheCommandBytes) {
  verificar();
}

// The fifth QR byte is twice the module width: the default 4 gives 08 and a width of 6 gives 0C.
// The data length follows, low byte first. Two logo keys are read as decimal digits, so 49 and 50,
// the characters '1' and '2', select image 12, or 0C. Code128c drops the letter but keeps an odd
// count: 12a345 goes out as five digits. gtest needs the generated case names to be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Comandos, EscBematechTest,
    ::testing::Values(
        Comando{"BoldIgnoresOtherAttributes", "<e><n>x</n>", hex("1B 57 01 1B 45 78 1B 46")},
        Comando{"ReverseHasNoCommand", "<in>x</in>", "x"},
        Comando{"CondensedAndDoubleHeight", "<c><a></a></c>", hex("1B 0F 1B 64 01 1B 64 00 1B 48")},
        Comando{"NormalFont", "</fn>", hex("1B 21 00 1B 48 1B 35")},
        Comando{"FontBIsCondensed", "</fb></fa>", hex("1B 0F 1B 48")},
        Comando{"Cuts", "</corte_total></corte_parcial>", hex("1B 77 1B 6D")},
        Comando{"Beep", "</beep>", hex("1B 28 41 04 00 01 02 01 00")},
        Comando{"Drawers", "</abre_gaveta><abre_gaveta>2</abre_gaveta>", hex("1B 76 C8 1B 80 C8")},
        Comando{"NoPageMode", "<mp>x</mp>", "x"},
        Comando{"Code128WithoutSetPrefix", "<code128>ABC123</code128>",
                hex("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 06") + "ABC123"},
        Comando{"Code128cAsDigits", "<code128c>12a345</code128c>",
                hex("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05") + "12345"},
        Comando{"QRCode", "<qrcode>ABC</qrcode>", hex("1D 6B 51 00 08 00 01 03 00") + "ABC"},
        Comando{
            "QRCodeSettings",
            "<qrcode_error>2</qrcode_error><qrcode_largura>6</qrcode_largura><qrcode>A</qrcode>",
            hex("1D 6B 51 02 0C 00 01 01 00") + "A"},
        Comando{"StoredLogoDefaults", "</logo>", hex("1C 70 01 00")},
        Comando{"StoredLogoByTwoDigits",
                "<logo_kc1>49</logo_kc1><logo_kc2>50</logo_kc2><logo_fatory>2</logo_fatory></logo>",
                hex("1C 70 0C 02")}),
    test::NomeDoCaso{});

// The spacing command sits between the mode switch and the table: 1B 32 for a spacing of 0, 1B 33
// with the value otherwise, so 60 becomes 3C. Pages 852 and 1252 get no 1B 74 at all.
TEST(EscBematechInitTest, PrefixSwitchesToBematechModeAndSelectsTheTable) {
  struct Caso {
    TBxPosPaginaCodigo pagina;
    uint8_t espaco;
    std::string prefixo;
  };
  for (const Caso& caso :
       {Caso{TBxPosPaginaCodigo::pc850, 0, hex("1D F9 20 00 1B 32 1B 74 02")},
        Caso{TBxPosPaginaCodigo::pc437, 0, hex("1D F9 20 00 1B 32 1B 74 03")},
        Caso{TBxPosPaginaCodigo::pc860, 60, hex("1D F9 20 00 1B 33 3C 1B 74 04")},
        Caso{TBxPosPaginaCodigo::pcUTF8, 0, hex("1D F9 20 00 1B 32 1B 74 08")},
        Caso{TBxPosPaginaCodigo::pc852, 0, hex("1D F9 20 00 1B 32")},
        Caso{TBxPosPaginaCodigo::pc1252, 0, hex("1D F9 20 00 1B 32")}}) {
    test::MemoryPrinter impressora{TBxPosPrinterModelo::ppEscBematech};
    impressora.driver.PaginaDeCodigo = caso.pagina;
    impressora.driver.EspacoEntreLinhas = caso.espaco;
    impressora.driver.Ativar();
    impressora.driver.Imprimir("x");
    EXPECT_EQ(impressora.enviado, caso.prefixo + "x") << NomeEnum(caso.pagina);
  }
}

TEST(EscBematechLogoTest, OnlyImageOneWithoutSecondKeyCanBeStored) {
  test::MemoryPrinter impressora{TBxPosPrinterModelo::ppEscBematech};
  TBxPosPrinterClass& modelo = impressora.driver.ModeloClasse();
  EXPECT_EQ(test::errorMessage<EPosPrinterException>([&] { modelo.SeqApagarLogo(); }),
            "Bematech apenas aceitas KeyCode1=1, KeyCode2=0");
  impressora.driver.ConfigLogo.KeyCode1 = 1;
  impressora.driver.ConfigLogo.KeyCode2 = 0;
  EXPECT_EQ(modelo.SeqGravarLogo(Raster{hex("FF"), 8, 1}).substr(0, 3), hex("1C 71 01"));
}

TEST(EscBematechStatusTest, ReadsTheFiveStatusBytes) {
  using enum TBxPosTipoStatus;
  struct Caso {
    std::string resposta;
    TBxPosPrinterStatus esperado;
  };
  // The last answer is a single zero byte. It is still accepted, and it raises the drawer and
  // cover flags, so those two are signalled by clear bits.
  for (const Caso& caso : {
           Caso{hex("08 90 00 00 00"), {stOffLine}},
           Caso{hex("14 66 00 00 00"),
                {stImprimindo, stPoucoPapel, stSemPapel, stErro, stGavetaAberta, stTampaAberta}},
           Caso{hex("00"), {stGavetaAberta, stTampaAberta}},
       }) {
    test::MemoryPrinter impressora{TBxPosPrinterModelo::ppEscBematech};
    impressora.respostas = {caso.resposta};
    EXPECT_EQ(impressora.driver.LerStatusImpressora(), caso.esperado);
    EXPECT_EQ(impressora.enviado, hex("1D F8 31"));
  }
}

TEST(EscBematechStatusTest, NoAnswerIsAReadError) {
  test::MemoryPrinter impressora{TBxPosPrinterModelo::ppEscBematech};
  impressora.falharLeitura = true;
  EXPECT_EQ(impressora.driver.LerStatusImpressora(),
            TBxPosPrinterStatus{TBxPosTipoStatus::stErroLeitura});
}

TEST(EscBematechStatusTest, InfoListsModelSerialFirmwareAndCutter) {
  test::MemoryPrinter impressora{TBxPosPrinterModelo::ppEscBematech};
  impressora.driver.Ativar();
  // Five answers for four text lines and a cutter line would not match; there are three texts and
  // one five-byte status, whose third byte 04 yields Guilhotina=0.
  impressora.respostas = {"MP-4200 TH", "S123", "1.0", hex("00 00 04 00 00")};
  EXPECT_EQ(impressora.driver.ModeloClasse().ConsultarInfo(),
            "Modelo=MP-4200 TH\r\nSerial=S123\r\nFirmware=1.0\r\nGuilhotina=0\r\n");
}

}  // namespace
}  // namespace bobinix
