/*
 * Derives the readable text of a symbol from the data sent for it, without needing an encoder.
 * Code 39 loses its stars, EAN and UPC-A data gain a missing check digit, and Epson's Code 128
 * escapes are resolved into plain text.
 */
#include "preview/Symbols.h"

namespace bobinix::preview {
namespace {

// zxing's Code 128 writer takes FNC1 to FNC4 as these characters.
constexpr char kCode128Function1 = '\xF1';

// The digits the code has without its check digit.
std::size_t DigitsWithoutCheck(Symbology symbology) {
  switch (symbology) {
    case Symbology::UpcA:
      return 11;
    case Symbology::Ean13:
      return 12;
    case Symbology::Ean8:
      return 7;
    default:
      return 0;
  }
}

// The GS1 check digit: weights 3 and 1 from the right.
char GtinCheckDigit(std::string_view digits) {
  int sum = 0;
  int weight = 3;
  for (auto c = digits.rbegin(); c != digits.rend(); ++c) {
    sum += (*c - '0') * weight;
    weight = 4 - weight;
  }
  // The outer % 10 turns 10 into 0 when the sum is a multiple of ten. For 400638133393 the sum is
  // 89, so the digit is 1.
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

}  // namespace

// Takes at most one star from each end; a lone "*" leaves nothing. The result points into the
// caller's bytes and must not outlive them.
std::string_view WithoutCode39Stars(std::string_view data) {
  if (data.starts_with('*')) data.remove_prefix(1);
  if (data.ends_with('*')) data.remove_suffix(1);
  return data;
}

std::string_view SymbologyName(Symbology symbology) {
  switch (symbology) {
    case Symbology::UpcA:
      return "UPC-A";
    case Symbology::UpcE:
      return "UPC-E";
    case Symbology::Ean13:
      return "EAN-13";
    case Symbology::Ean8:
      return "EAN-8";
    case Symbology::Code39:
      return "Code 39";
    case Symbology::Itf:
      return "ITF";
    case Symbology::Codabar:
      return "Codabar";
    case Symbology::Code93:
      return "Code 93";
    case Symbology::Code128:
      return "Code 128";
  }
  return {};
}

std::string HumanReadable(Symbology symbology, std::string_view data) {
  std::string text(symbology == Symbology::Code39 ? WithoutCode39Stars(data) : data);
  // Length alone tells whether the check digit was sent: 12 characters of EAN-13 gain one, 13 stay
  // as they are.
  if (DigitsWithoutCheck(symbology) == text.size()) {
    text += GtinCheckDigit(text);
  }
  return text;
}

std::optional<std::string> EpsonCode128Text(std::string_view data) {
  std::string text;
  bool setC = false;
  bool setChosen = false;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const char c = data[i];
    if (c == '{') {
      // A brace takes the next byte with it, so one at the very end is malformed.
      if (++i == data.size()) return std::nullopt;
      switch (data[i]) {
        case 'A':
        case 'B':
        case 'C':
          setC = data[i] == 'C';
          setChosen = true;
          continue;
        case '1':
          text += kCode128Function1;
          continue;
        case '{':
          // Leaves the switch only: "{{" goes on below as one literal brace, with `i` on the
          // second.
          break;
        default:
          return std::nullopt;  // shifts and FNC2 to FNC4 are not sent by any caller
      }
    }
    if (!setChosen) return std::nullopt;
    const auto value = static_cast<unsigned char>(data[i]);
    if (setC) {
      if (value > 99) return std::nullopt;
      // Both digits are written even below ten: byte 7 becomes "07", byte 42 "42".
      text += static_cast<char>('0' + value / 10);
      text += static_cast<char>('0' + value % 10);
    } else {
      text += data[i];
    }
  }
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace bobinix::preview
