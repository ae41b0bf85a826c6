/*
 * Interprets Bematech's own ESC and GS commands, changing the printer's mode or asking it to
 * print, cut or mark. Each handler gets the command code and consumes its parameters from the
 * shared reader; codes it does not know go to the CommandSet base with the reader untouched. The
 * result tells whether the command was accepted.
 */
#include "preview/BematechCommandSet.h"

namespace bobinix::preview {
namespace {

// GS k Q level moduleSize version encoding nL nH data.
void QrCode(ByteReader& in, ReceiptPrinter& printer) {
  // Reduced to 0..3, so a level byte of 5 becomes 1.
  printer.qr.errorLevel = in.Byte() % 4;
  const int moduleSize = in.Byte();
  in.Take(2);  // version (0 = automatic) and encoding
  // Length bytes 5 and 1 announce 5 + 256 = 261 bytes. If the stream holds fewer, Take throws and
  // no symbol is printed.
  printer.qr.data = std::string(in.Take(static_cast<std::size_t>(in.Word())));
  printer.PrintQrCode(moduleSize);
}

}  // namespace

bool BematechCommandSet::Esc(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const {
  switch (code) {
    case 'E':
      printer.mode.bold = true;
      return true;
    case 'F':
      printer.mode.bold = false;
      return true;
    case 'W':
      // Only the lowest bit counts, so both 1 and the character "1" switch double width on, and 0
      // or "0" switch it off.
      printer.mode.widthScale = (in.Byte() & 1) != 0 ? 2 : 1;
      return true;
    case 'd':
      printer.mode.heightScale = (in.Byte() & 1) != 0 ? 2 : 1;
      return true;
    case 0x0F:
      printer.mode.font = Font::B;
      return true;
    case 'H':
      printer.mode.font = Font::A;
      return true;
    case 'w':
      printer.Cut(false);
      return true;
    case 'm':
      printer.Cut(true);
      return true;
    case 'v':
      in.Byte();  // pulse time
      printer.Mark(DrawerLabel(1));
      return true;
    case 0x80:
      in.Byte();
      printer.Mark(DrawerLabel(2));
      return true;
    default:
      return CommandSet::Esc(code, in, printer);
  }
}

bool BematechCommandSet::Gs(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const {
  switch (code) {
    case 'k': {
      const uint8_t system = in.Byte();
      // The system byte is already consumed here, so it is handed on to Barcode along with the
      // reader.
      if (system != 'Q') return Barcode(system, in, printer);
      QrCode(in, printer);
      return true;
    }
    case 0xF8:  // GS F8 1: status request
      return in.Byte() == '1';
    case 0xF9: {
      const uint8_t function = in.Byte();
      // Both parameters are read before the decision, so the reader stands after the command even
      // when it is refused.
      const uint8_t n = in.Byte();
      // 20 0 keeps the printer in its own mode; 27 n asks for information.
      return (function == 0x20 && n == 0) || function == 0x27;
    }
    default:
      return CommandSet::Gs(code, in, printer);
  }
}

std::optional<TBxPosPaginaCodigo> BematechCommandSet::CharacterTable(int n) const {
  switch (n) {
    case 2:
      return TBxPosPaginaCodigo::pc850;
    case 3:
      return TBxPosPaginaCodigo::pc437;
    case 4:
      return TBxPosPaginaCodigo::pc860;
    case 8:
      return TBxPosPaginaCodigo::pcUTF8;
    default:
      return std::nullopt;
  }
}

// Bematech takes Code 128 data as plain text.
std::optional<std::string> BematechCommandSet::Code128Text(std::string_view data) const {
  return std::string(data);
}

}  // namespace bobinix::preview
