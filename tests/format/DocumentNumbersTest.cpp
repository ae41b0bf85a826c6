/*
 * Checks the formatting of Brazilian document numbers, postcodes, telephones and state
 * registrations, mostly as tables of input and expected text. The formatters take digits with or
 * without punctuation, and the number of digits often decides the layout, so the tables cover
 * short, exact and overlong inputs. Most tables go through expectAll, which compares results
 * already computed while its list was built.
 */
#include "format/DocumentNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace bobinix {
namespace {

// Both sides are strings, so results of different formatters fit in one table.
struct Case {
  std::string got, expected;
};

void expectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// Short numbers are filled with zeros on the left and long ones cut to their first digits: 13
// digits gain a leading zero, and the fifteenth is dropped. The combined function returns an empty
// string when there are no digits.
TEST(DocumentNumbers, CnpjAndCpf) {
  expectAll({
      {FormataCNPJ("12345678000195"), "12.345.678/0001-95"},
      {FormataCNPJ("12.345.678/0001-95"), "12.345.678/0001-95"},
      {FormataCNPJ("1234567000195"), "01.234.567/0001-95"},
      {FormataCNPJ("123456780001959"), "12.345.678/0001-95"},
      {FormataCPF("12345678909"), "123.456.789-09"},
      {FormataCPF("345678909"), "003.456.789-09"},
      {FormataCNPJouCPF("12345678000195"), "12.345.678/0001-95"},
      {FormataCNPJouCPF("123.456.789-09"), "123.456.789-09"},
      // Twelve digits: a CPF of the first eleven.
      {FormataCNPJouCPF("123456789012"), "123.456.789-01"},
      {FormataCNPJouCPF(""), ""},
      {FormataCNPJouCPF("n/d"), ""},
  });
}

// Up to five digits count as the first part, so 1310 becomes 01310-000. Seven digits are a full
// code that lost its leading zero, so 1310100 becomes 01310-100. The int64_t values select the
// integer overload.
TEST(DocumentNumbers, Cep) {
  expectAll({
      {FormataCEP("1310"), "01310-000"},
      {FormataCEP("01310"), "01310-000"},
      {FormataCEP("1310100"), "01310-100"},
      {FormataCEP("01310-100"), "01310-100"},
      {FormataCEP("123456789"), "12345-678"},
      {FormataCEP(int64_t{1310100}), "01310-100"},
      {FormataCEP(int64_t{1310}), "01310-000"},
  });
}

TEST(DocumentNumbers, ChaveAcessoInGroupsOfFour) {
  const std::string key = "35190112345678000195590000123450001234567890";
  ASSERT_EQ(key.size(), 44u);
  const std::string grouped = FormataChaveAcesso(key);
  EXPECT_EQ(grouped, "3519 0112 3456 7800 0195 5900 0012 3450 0012 3456 7890");
  // 44 digits make eleven groups with ten spaces between them, hence 54.
  EXPECT_EQ(grouped.size(), 54u);
  // A short key isn't padded; its last group just has three digits.
  EXPECT_EQ(FormataChaveAcesso(key.substr(0, 43)),
            "3519 0112 3456 7800 0195 5900 0012 3450 0012 3456 789");
  EXPECT_EQ(FormataChaveAcesso("CFe" + key), grouped);
  EXPECT_EQ(FormataChaveAcesso(""), "");
}

// Each star takes a digit, starting from the right. With four stars, 123 becomes 0123 and prints
// as 01-23; with three, 123456 keeps its last three digits.
TEST(DocumentNumbers, AplicaMascaraFillsFromTheRight) {
  expectAll({
      {AplicaMascara("123", "**-**"), "01-23"},
      {AplicaMascara(" 123456 ", "***"), "456"},
      {AplicaMascara("", "(**)"), "(00)"},
      {AplicaMascara("abc", "no stars"), "no stars"},
  });
}

// Length decides the split: ten digits are an area code and 4+4, eleven an area code and 5+4,
// seven are padded to eight. 0800 and 0300 numbers have their own grouping and no area code. Zeros
// alone give nothing, even with a default area.
TEST(DocumentNumbers, FormataTelefone) {
  expectAll({
      {FormataTelefone("1133334444"), "(11)3333-4444"},
      {FormataTelefone("(11) 3333-4444"), "(11)3333-4444"},
      {FormataTelefone("11988887777"), "(11)98888-7777"},
      {FormataTelefone("33334444", "11"), "(11)3333-4444"},
      {FormataTelefone("988887777"), "98888-7777"},
      {FormataTelefone("33334444"), "3333-4444"},
      {FormataTelefone("3334444"), "0333-4444"},
      {FormataTelefone("08001234567"), "0800-123-4567"},
      {FormataTelefone("0 300 789 6543"), "0300-789-6543"},
      // A trunk "0" before an ordinary area code is only dropped.
      {FormataTelefone("01133334444"), "(11)3333-4444"},
      {FormataTelefone("551133334444"), "+55(11)3333-4444"},
      {FormataTelefone("5511988887777"), "+55(11)98888-7777"},
      {FormataTelefone("55011988887777"), "+55(11)98888-7777"},
      {FormataTelefone(""), ""},
      {FormataTelefone("000", "11"), ""},
  });
}

TEST(DocumentNumbers, FormataIEMaskOfEveryState) {
  struct IECase {
    const char* uf;
    const char* ie;
    const char* expected;
  };
  // The state chooses the mask and, for some states, so does the length: BA pads eight digits to
  // nine, while PE, RN, RO and TO have two layouts. An unknown state such as EX just loses its
  // punctuation, and isento comes back untouched, spaces included.
  const IECase cases[] = {
      {"AC", "0100482300112", "01.004.823/001-12"},
      {"AL", "240000048", "240000048"},
      {"AP", "030123459", "030123459"},
      {"ES", "082560014", "082560014"},
      {"MA", "120000385", "120000385"},
      {"PI", "012345679", "012345679"},
      {"AM", "042933684", "04.293.368-4"},
      {"GO", "109876547", "10.987.654-7"},
      {"MS", "283456789", "28.345.678-9"},
      {"SE", "271234563", "27.123.456-3"},
      {"BA", "123456763", "1234567-63"},
      {"BA", "12345663", "0123456-63"},
      {"CE", "060000015", "06000001-5"},
      {"PB", "160000013", "16000001-3"},
      {"RR", "240061536", "24006153-6"},
      {"DF", "0730000100109", "07300001001-09"},
      {"MT", "00130000019", "0013000001-9"},
      {"MG", "0623079040081", "062.307.904/0081"},
      {"PA", "159999995", "15-999999-5"},
      {"PR", "1234567850", "123.45678-50"},
      {"PE", "18100100000049", "18.1.001.0000004-9"},
      {"PE", "032141840", "0321418-40"},
      {"RJ", "99999993", "99.999.99-3"},
      {"RN", "2040040402", "20.4.004.040-2"},
      {"RN", "200400401", "20.040.040-1"},
      {"RS", "2243658792", "224/3658792"},
      {"RO", "00000000625213", "0000000062521-3"},
      {"RO", "101625213", "101.62521-3"},
      {"SC", "251040852", "251.040.852"},
      {"SP", "110042490114", "110.042.490.114"},
      {"SP", "P-01100424.3/002", "P-01100424.3/002"},
      {"TO", "29010227836", "29.01.022783-6"},
      {"TO", "29.01.022783-6", "29.01.022783-6"},
      {"TO", "290102278", "29.010.227-8"},
      {"sp", " 110.042.490.114 ", "110.042.490.114"},
      {"EX", "AB-123", "AB123"},
      {"SP", " isento ", " isento "},
  };
  for (const IECase& c : cases) EXPECT_EQ(FormataIE(c.ie, c.uf), c.expected) << c.uf << " " << c.ie;
}

// Codes that belong to no state give an empty string, even when they fall between valid ones, as
// 34 does between 33 and 35.
TEST(DocumentNumbers, UFDoCodigo) {
  expectAll({
      {UFDoCodigo(35), "SP"},
      {UFDoCodigo(11), "RO"},
      {UFDoCodigo(33), "RJ"},
      {UFDoCodigo(53), "DF"},
      {UFDoCodigo(99), ""},
      {UFDoCodigo(34), ""},
      {UFDoCodigo(0), ""},
  });
}

}  // namespace
}  // namespace bobinix
