/*
 * Turns raw bytes into readable text and appends lines to a log file, holding no file open between
 * calls.
 */
#include "posprinter/LogFile.h"

#include <fstream>

#include "platform/Files.h"

namespace bobinix {
namespace {

// Returns null for a byte without a name here, which readableBytes then shows as a number: 04
// becomes "[4]".
const char* controlName(unsigned char c) {
  switch (c) {
    case 0x00:
      return "[NUL]";
    case 0x01:
      return "[SOH]";
    case 0x02:
      return "[STX]";
    case 0x03:
      return "[ETX]";
    case 0x05:
      return "[ENQ]";
    case 0x06:
      return "[ACK]";
    case 0x08:
      return "[BS]";
    case 0x09:
      return "[TAB]";
    case 0x0A:
      return "[LF]";
    case 0x0C:
      return "[FF]";
    case 0x0D:
      return "[CR]";
    case 0x11:
      return "[WAK]";
    case 0x15:
      return "[NAK]";
    case 0x1B:
      return "[ESC]";
    case 0x1C:
      return "[FS]";
    case 0x1D:
      return "[GS]";
    default:
      return nullptr;
  }
}

}  // namespace

std::string readableBytes(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    // Unsigned, so that bytes from 80 up compare and print as 128 to 255 instead of as negative
    // numbers.
    const auto c = static_cast<unsigned char>(ch);
    if (const char* name = controlName(c)) {
      out += name;
    } else if (c >= 0x20 && c <= 0x7E) {
      out += ch;
    } else {
      out += "[" + std::to_string(c) + "]";
    }
  }
  return out;
}

void appendLogLine(std::string_view ansiFileName, std::string_view line) {
  if (ansiFileName.empty()) return;
  // Binary mode keeps Windows from turning the LF of the CR LF below into a second CR LF pair. The
  // stream closes on return, so each line is handed to the system at once.
  std::ofstream out(nativePath(ansiFileName), std::ios::binary | std::ios::app);
  if (!out) return;
  out << line << "\r\n";
}

}  // namespace bobinix
