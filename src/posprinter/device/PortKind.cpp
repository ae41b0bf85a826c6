#include "posprinter/device/PortKind.h"

#include "base/Ansi.h"
#include "format/Strings.h"
#include "platform/PortNames.h"

namespace bobinix {
namespace {

// Only text is upper-cased, so prefix must be passed in capitals. A text shorter than prefix is
// cut to its own length and does not match.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return startsWith(upperAnsi(text.substr(0, prefix.size())), prefix);
}

TBxDeviceType fromSystemKind(platform::SystemPortKind kind) {
  switch (kind) {
    case platform::SystemPortKind::serial:
      return TBxDeviceType::dtSerial;
    case platform::SystemPortKind::file:
      return TBxDeviceType::dtFile;
    case platform::SystemPortKind::rawPrinter:
      return TBxDeviceType::dtRawPrinter;
  }
  return TBxDeviceType::dtNenhum;
}

}  // namespace

TBxDeviceType portKindOf(std::string_view porta) {
  // The order of the tests decides mixed names: "com1.txt" ends in .TXT and becomes dtFile before
  // the COM test is reached.
  const std::string upper = upperAnsi(porta);
  if (porta == "*") return TBxDeviceType::dtRawPrinter;
  if (startsWith(upper, "TCP:")) return TBxDeviceType::dtTCP;
  if (startsWith(upper, "RAW:")) return TBxDeviceType::dtRawPrinter;
  if (endsWith(upper, ".TXT") || startsWith(upper, "FILE:")) return TBxDeviceType::dtFile;
  if (startsWith(upper, "LPT")) return TBxDeviceType::dtParallel;
  // This has to come before the backslash test below, which would otherwise turn a "\\.\" device
  // path into dtFile.
  if (startsWith(upper, "COM") || startsWith(porta, "\\\\.\\")) return TBxDeviceType::dtSerial;
  if (startsWith(upper, "USB") || startsWith(upper, "DLL")) return TBxDeviceType::dtHook;
  if (const auto kind = platform::systemPortKind(porta)) return fromSystemKind(*kind);
  if (porta.find('\\') != std::string_view::npos) return TBxDeviceType::dtFile;
  return TBxDeviceType::dtNenhum;
}

// "lpt1" becomes "LPT1", while a name without either prefix keeps its letter case.
std::string normalizedPortName(std::string_view porta) {
  if (startsWithNoCase(porta, "LPT") || startsWithNoCase(porta, "COM")) return upperAnsi(porta);
  return std::string(porta);
}

// Removes the prefix once, by length, so "file:out.prn" with "FILE:" gives "out.prn".
std::string withoutPrefix(std::string_view porta, std::string_view prefix) {
  if (startsWithNoCase(porta, prefix)) porta.remove_prefix(prefix.size());
  return std::string(porta);
}

const char* deviceTypeName(TBxDeviceType type) {
  switch (type) {
    case TBxDeviceType::dtNenhum:
      return "dtNenhum";
    case TBxDeviceType::dtFile:
      return "dtFile";
    case TBxDeviceType::dtSerial:
      return "dtSerial";
    case TBxDeviceType::dtParallel:
      return "dtParallel";
    case TBxDeviceType::dtTCP:
      return "dtTCP";
    case TBxDeviceType::dtRawPrinter:
      return "dtRawPrinter";
    case TBxDeviceType::dtHook:
      return "dtHook";
  }
  // The switch has no default; a number cast to the enum that matches no case ends here as empty
  // text.
  return "";
}

const char* parityName(TBxSerialParity parity) {
  switch (parity) {
    case TBxSerialParity::pNone:
      return "pNone";
    case TBxSerialParity::pOdd:
      return "pOdd";
    case TBxSerialParity::pEven:
      return "pEven";
    case TBxSerialParity::pMark:
      return "pMark";
    case TBxSerialParity::pSpace:
      return "pSpace";
  }
  return "";
}

char parityLetter(TBxSerialParity parity) {
  static constexpr char kLetters[] = {'N', 'O', 'E', 'M', 'S'};
  return kLetters[static_cast<int>(parity)];
}

const char* stopName(TBxSerialStop stop) {
  switch (stop) {
    case TBxSerialStop::s1:
      return "s1";
    case TBxSerialStop::s1eMeio:
      return "s1eMeio";
    case TBxSerialStop::s2:
      return "s2";
  }
  return "";
}

const char* handShakeName(TBxHandShake handShake) {
  switch (handShake) {
    case TBxHandShake::hsNenhum:
      return "hsNenhum";
    case TBxHandShake::hsXON_XOFF:
      return "hsXON_XOFF";
    case TBxHandShake::hsRTS_CTS:
      return "hsRTS_CTS";
    case TBxHandShake::hsDTR_DSR:
      return "hsDTR_DSR";
  }
  return "";
}

}  // namespace bobinix
