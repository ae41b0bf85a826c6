/*
 * Pins down the text helpers with tables of inputs and exact results: fixed-width fields, a check
 * digit, CNPJ and CPF masks, and byte sizes. The helpers work on ANSI text, so accented literals
 * are converted with ansi() and turned back to UTF-8 only for failure messages.
 */
#include "monitor/FuncoesTexto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

TEST(FuncoesTexto, FormataTexto) {
  struct Case {
    std::string texto;
    int tamanho;
    bool alinhaEsquerda;
    char preenchimento;
    std::string resultado;
  };
  // The text is trimmed, upper-cased, stripped of accents and only then padded or cut. In the
  // first row the question mark becomes a space after the trim, giving seven characters, so one #
  // fills the width of 8. A width of zero or less gives an empty string.
  const Case cases[] = {
      // "?" is not printable: it becomes a space after trimming, so it stays.
      {ansi("ação 1?"), 8, true, '#', "ACAO 1 #"},
      {ansi("ação 1?"), 8, false, '#', "#ACAO 1 "},
      {"123", 7, false, '0', "0000123"},
      {"123456789", 7, false, '0', "3456789"},  // right-aligned cuts the start
      {"123456789", 7, true, '0', "1234567"},
      {"ab", 4, true, 'x', "ABXX"},  // the fill is upper-cased too
      {"ab", 4, true, '.', "AB  "},  // a fill outside the list becomes a space
      {"ab", 4, false, '\xC7', "  AB"},
      {"\t  ab\r\n", 4, true, '*', "AB**"},
      {"a\tb", 3, true, ' ', "A B"},
      {ansi("éèêë íñóõöüç ÀÅÆÐ×Øºª"), 21, true, ' ', "EEEE INOOOUC A" + std::string(7, ' ')},
      {"`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>", 31, true, ' ', "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"},
      {"abc", 0, true, '#', ""},
      {"abc", -3, false, '#', ""},
      {"", 3, false, '0', "000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormataTexto(c.texto, c.tamanho, c.alinhaEsquerda, c.preenchimento), c.resultado)
        << ansiToUtf8(c.texto) << " width " << c.tamanho;
  }
}

TEST(FuncoesTexto, DigitoVerificador) {
  struct Case {
    std::string numero;
    char digito;
  };
  // The seven digits are weighted 1, 3, 1, 3, 1, 3, 1, and the result is what the sum lacks to the
  // next multiple of ten: 52 gives 8, 117 gives 3, and an exact 10 gives 0.
  const Case cases[] = {
      {"0000123", '0'},      // 1*1 + 3*2 + 1*3 = 10
      {"0098765", '7'},      // 63
      {"1234567", '8'},      // 52
      {"00987659999", '7'},  // only the first seven count
      {"9999999", '3'},      // 9 * 13 = 117
  };
  for (const Case& c : cases) EXPECT_EQ(DigitoVerificador(c.numero), c.digito) << c.numero;
  EXPECT_EQ(FormataTexto("123", 7, false, '0') + DigitoVerificador("0000123"), "00001230");
}

TEST(FuncoesTexto, DigitoVerificadorRefusesWhatIsNotADigit) {
  struct Case {
    std::string numero;
    std::string mensagem;
  };
  // The message quotes the character at the failing position. For 123 the fourth position is past
  // the end, so the quotes are empty.
  const Case cases[] = {
      {"00A8765", ansi("'A' não é um valor inteiro válido")},
      {"000 123", ansi("' ' não é um valor inteiro válido")},
      {"-000123", ansi("'-' não é um valor inteiro válido")},
      {"123", ansi("'' não é um valor inteiro válido")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(test::errorMessage<EConvertError>([&] { DigitoVerificador(c.numero); }), c.mensagem)
        << c.numero;
  }
}

TEST(FuncoesTexto, FormataCNPJCPF) {
  struct Case {
    std::string texto;
    std::string resultado;
  };
  // Only digits are kept before masking. Fourteen take the CNPJ mask; the shorter inputs here take
  // the CPF one, whose separators stay even when the digits run out, as in 123.45.-, while no
  // digits at all give an empty text.
  const Case cases[] = {
      {"12345678000195", "12.345.678/0001-95"},
      {"12.345.678/0001-95", "12.345.678/0001-95"},
      {"12345678909", "123.456.789-09"},
      {"123.456.789-09", "123.456.789-09"},
      {"12345", "123.45.-"},
      {"123456789012", "123.456.789-01"},  // extra digits are dropped
      {"abc", ""},
      {"", ""},
      {ansi("1²3"), "13..-"},  // superscript two is not a digit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormataCNPJCPF(c.texto), c.resultado) << ansiToUtf8(c.texto);
  }
}

TEST(FuncoesTexto, FormataBytes) {
  struct Case {
    int64_t valor;
    std::string resultado;
  };
  // The unit changes at 1000 but the divisor is 1024, so 1000 bytes show as 1000 / 1024 = 0,98 KB.
  const Case cases[] = {
      {0, "0,00 Bytes"},
      {999, "999,00 Bytes"},
      {1000, "0,98 KB"},  // from 1000 up the next unit is used
      {1023, "1,00 KB"},
      {1024, "1,00 KB"},
      {1152, "1,13 KB"},  // 1.125: the half rounds up
      {2048, "2,00 KB"},
      {1048576, "1,00 MB"},
      {int64_t{8} << 30, "8,00 GB"},
      {1000LL << 30, "0,98 TB"},
      {std::numeric_limits<int64_t>::max(), "8,00 EB"},
      {-5, "-5,00 Bytes"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormataBytes(c.valor), c.resultado) << c.valor;
}

}  // namespace
}  // namespace bobinix
