/*
 * Prints document numbers by reducing the input to its digits (or letters and digits for an IE),
 * choosing a mask and filling it through AplicaMascara. Masks mark each position to fill with "*".
 * AplicaMascara pads with zeros and cuts on the left, so the formatters bring the text to the
 * wanted length first where another treatment is needed. Telephone and IE masks depend on the
 * length of the cleaned text, so cleaning has to come before the choice.
 */
#include "format/DocumentNumbers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Ansi.h"
#include "format/Strings.h"
#include "format/TextShaping.h"

namespace bobinix {
namespace {

// Text made only of zeros becomes empty, which FormataTelefone relies on to print nothing for it.
std::string withoutLeadingZeros(std::string_view digits) {
  const size_t first = digits.find_first_not_of('0');
  return std::string(first == std::string_view::npos ? std::string_view() : digits.substr(first));
}

// Telephone masks by digit count, after the area code has been added.
std::string_view telephoneMask(const std::string& digits, bool givenWithZero) {
  switch (digits.size()) {
    case 9:
      return "*****-****";
    case 10:
      // 0800 and 0300 numbers: the "0" was dropped, so "800..." is left.
      return givenWithZero && digits.compare(1, 2, "00") == 0 ? "****-***-****" : "(**)****-****";
    case 11:
      return "(**)*****-****";
    case 12:
      return "+**(**)****-****";
    default:
      // Eight digits or fewer share the last mask, where AplicaMascara fills up with zeros:
      // "1234567" gives 0123-4567.
      return digits.size() > 12 ? "+**(**)*****-****" : "****-****";
  }
}

struct StateMask {
  std::string_view uf;
  std::string_view mask;
};

// States whose IE has one layout; the others depend on the IE's length.
constexpr std::array<StateMask, 19> kIEMasks = {{{"AC", "**.***.***/***-**"},
                                                 {"AL", "*********"},
                                                 {"AP", "*********"},
                                                 {"ES", "*********"},
                                                 {"MA", "*********"},
                                                 {"PI", "*********"},
                                                 {"AM", "**.***.***-*"},
                                                 {"GO", "**.***.***-*"},
                                                 {"MS", "**.***.***-*"},
                                                 {"SE", "**.***.***-*"},
                                                 {"BA", "*******-**"},
                                                 {"CE", "********-*"},
                                                 {"PB", "********-*"},
                                                 {"RR", "********-*"},
                                                 {"DF", "***********-**"},
                                                 {"MT", "**********-*"},
                                                 {"MG", "***.***.***/****"},
                                                 {"PA", "**-******-*"},
                                                 {"PR", "***.*****-**"}}};

// n counts letters and digits only, so an IE that arrives already punctuated
// ("29.01.022783-6") gets the same mask as its bare digits.
std::string ieMask(std::string_view uf, std::string_view ie) {
  // Where a state has two layouts, n picks the one with the matching number of positions. For PE,
  // 14 characters take the long mask and 9 the short one.
  const size_t n = ie.size();
  if (uf == "PE") return n > 9 ? "**.*.***.*******-*" : "*******-**";
  if (uf == "RJ") return "**.***.**-*";
  if (uf == "RN") return n > 9 ? "**.*.***.***-*" : "**.***.***-*";
  if (uf == "RS") return "***/*******";
  if (uf == "RO") return n > 13 ? "*************-*" : "***.*****-*";
  if (uf == "SC") return "***.***.***";
  if (uf == "SP") {
    // Rural producers: P-01100424.3/002.
    const bool producer = ie.size() >= 2 && upperAnsi(ie.front()) == 'P';
    // The producer mask has 13 positions and the first takes the "P" itself, so the letter must
    // still be in the text.
    return producer ? "*-********.*/***" : "***.***.***.***";
  }
  if (uf == "TO") return n == 11 ? "**.**.******-*" : "**.***.***-*";
  const auto state = std::find_if(kIEMasks.begin(), kIEMasks.end(),
                                  [uf](const StateMask& s) { return s.uf == uf; });
  if (state != kIEMasks.end()) return std::string(state->mask);
  // A state not handled above gets a mask as long as the IE, which therefore prints without
  // punctuation or padding.
  return std::string(n, '*');
}

// The codes have gaps (17 is followed by 21), so UFDoCodigo searches the table instead of indexing
// it.
constexpr std::array<std::pair<int, std::string_view>, 27> kStates = {{
    {11, "RO"}, {12, "AC"}, {13, "AM"}, {14, "RR"}, {15, "PA"}, {16, "AP"}, {17, "TO"},
    {21, "MA"}, {22, "PI"}, {23, "CE"}, {24, "RN"}, {25, "PB"}, {26, "PE"}, {27, "AL"},
    {28, "SE"}, {29, "BA"}, {31, "MG"}, {32, "ES"}, {33, "RJ"}, {35, "SP"}, {41, "PR"},
    {42, "SC"}, {43, "RS"}, {50, "MS"}, {51, "MT"}, {52, "GO"}, {53, "DF"},
}};

}  // namespace

std::string AplicaMascara(std::string_view texto, std::string_view mascara) {
  std::string text = trim(texto);
  const auto slots = static_cast<size_t>(std::count(mascara.begin(), mascara.end(), '*'));
  // After this cut the text is no longer than the slots, so the subtraction in the insert below
  // cannot wrap. "12345" in "**-**" becomes "2345" and prints 23-45.
  if (text.size() > slots) text.erase(0, text.size() - slots);
  text.insert(0, slots - text.size(), '0');

  std::string out(mascara);
  auto next = text.begin();
  for (char& c : out) {
    // The text now has exactly one character per "*", so next does not run past its end.
    if (c == '*') c = *next++;
  }
  return out;
}

std::string FormataCNPJ(std::string_view cnpj) {
  // Padding or cutting to 14 happens before the mask, since AplicaMascara would keep the last
  // digits of a longer text, not the first.
  return AplicaMascara(PreencheEsquerda(ApenasDigitos(cnpj), 14, '0'), "**.***.***/****-**");
}

std::string FormataCPF(std::string_view cpf) {
  return AplicaMascara(PreencheEsquerda(ApenasDigitos(cpf), 11, '0'), "***.***.***-**");
}

std::string FormataCNPJouCPF(std::string_view documento) {
  const std::string digits = ApenasDigitos(documento);
  // Without this return, text with no digits would print as a CPF of zeros.
  if (digits.empty()) return {};
  return digits.size() == 14 ? FormataCNPJ(digits) : FormataCPF(digits);
}

std::string FormataCEP(std::string_view cep) {
  std::string digits = ApenasDigitos(cep);
  if (digits.size() < 5) digits = PreencheEsquerda(digits, 5, '0');
  // Works on the result of the step above: "1310" has become "01310" and is now filled on the
  // right, giving 01310-000. Six or seven digits are taken as a whole CEP that lost its zeros, so
  // "1310100" gives 01310-100.
  digits = digits.size() == 5 ? PreencheDireita(digits, 8, '0') : PreencheEsquerda(digits, 8, '0');
  return AplicaMascara(digits, "*****-***");
}

std::string FormataCEP(int64_t cep) {
  // A number cannot carry leading zeros; the text version puts them back.
  return FormataCEP(std::to_string(cep));
}

std::string FormataChaveAcesso(std::string_view chave) {
  const std::string digits = ApenasDigitos(chave);
  std::string out;
  out.reserve(digits.size() + digits.size() / 4);
  for (size_t i = 0; i < digits.size(); ++i) {
    // The blank goes in front of a new group, so none is left at the end: 44 digits print with 10
    // blanks.
    if (i > 0 && i % 4 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

std::string FormataTelefone(std::string_view numero, std::string_view dddPadrao) {
  std::string digits = ApenasDigitos(numero);
  // Must be noted before the zeros go. "08001234567" is left as 8001234567, and only this flag
  // tells it from an area code and number; the mask's eleventh position then restores the zero:
  // 0800-123-4567.
  const bool givenWithZero = !digits.empty() && digits.front() == '0';
  digits = withoutLeadingZeros(digits);
  if (digits.empty()) return {};
  if (digits.size() <= 9 && !dddPadrao.empty()) digits.insert(0, dddPadrao.substr(0, 2));
  // Country code, then an area code that may still carry its trunk "0".
  if (digits.size() > 12) digits = digits.substr(0, 2) + withoutLeadingZeros(digits.substr(2));
  // The mask is chosen from the final digits. "+55 (011) 3333-4444" starts with 13, loses the area
  // code's zero and prints with the 12-digit mask as +55(11)3333-4444.
  return AplicaMascara(digits, telephoneMask(digits, givenWithZero));
}

std::string FormataIE(std::string_view ie, std::string_view uf) {
  // The comparison ignores case and outer blanks, but the text goes back exactly as received.
  if (upperAnsi(trim(ie)) == "ISENTO") return std::string(ie);
  const std::string clean = ApenasLetrasDigitos(ie);
  return AplicaMascara(clean, ieMask(upperAnsi(trim(uf)), clean));
}

std::string UFDoCodigo(int codigo) {
  const auto state = std::find_if(kStates.begin(), kStates.end(),
                                  [codigo](const auto& s) { return s.first == codigo; });
  return state != kStates.end() ? std::string(state->second) : std::string();
}

}  // namespace bobinix
