/*
 * Adds the Epson commands on top of the shared ones: each override handles its own codes and hands
 * the rest to CommandSet. QR Codes and graphics work in two stages, where some functions store
 * settings, data or a picture in the printer and a later one prints what is stored, so the order
 * in the stream matters. Commands with a length have their whole body taken before it is
 * interpreted, which keeps the stream in step even when the function turns out to be unknown.
 */
#include "preview/EpsonCommandSet.h"

#include <string>

#include "base/Ansi.h"
#include "preview/RasterImages.h"

namespace bobinix::preview {
namespace {

// Writes the key as byte values, so that unprintable keys can be read too: the bytes "A1" give
// "chave 65 49". The last space is cut off.
std::string KeyLabel(std::string_view key) {
  std::string label;
  for (const char c : key) {
    label += std::to_string(static_cast<unsigned char>(c));
    label += ' ';
  }
  return "chave " + label.substr(0, label.size() - 1);
}

// GS V m [n].
bool Cut(uint8_t mode, ByteReader& in, ReceiptPrinter& printer) {
  // True asks for a partial cut, so 1 and '1' cut partially and 0 and '0' fully.
  switch (mode) {
    case 0:
    case '0':
    case 1:
    case '1':
      printer.Cut(ParameterDigit(mode) == 1);
      return true;
    case 65:
    case 66:
    case 97:
    case 98:
    case 103:
    case 104:
      // Feeds n units past the cutting position first.
      printer.FeedUnits(in.Byte());
      // In this group the even modes 66, 98 and 104 are the partial cuts.
      printer.Cut(mode % 2 == 0);
      return true;
    default:
      return false;
  }
}

// GS ( k pL pH cn fn ...: the QR Code functions (cn 49).
bool QrCode(std::string_view body, ReceiptPrinter& printer) {
  if (body.size() < 2 || body[0] != 49) return false;
  // Reads a missing parameter as 0, so a short body does not index past its end.
  const auto parameter = [&](std::size_t i) {
    return i < body.size() ? static_cast<uint8_t>(body[i]) : uint8_t{0};
  };
  switch (body[1]) {
    case 65:  // model: 49 model 1, 50 model 2
      printer.qr.model = parameter(2) == 49 ? 1 : 2;
      return true;
    case 67:
      printer.qr.moduleSize = parameter(2);
      return true;
    case 69:
      // The levels arrive as the digits 48 to 51 and become 0 to 3.
      printer.qr.errorLevel = ParameterDigit(parameter(2)) % 4;
      return true;
    case 80:
      // The data starts after cn, fn and one more byte. The limit matters for a body of two bytes,
      // where substr(3) would throw; it gives empty data instead.
      printer.qr.data = std::string(body.substr(std::min<std::size_t>(3, body.size())));
      return true;
    case 81:
      printer.PrintQrCode(printer.qr.moduleSize);
      return true;
    case 82:  // asks the symbol's size
      return true;
    default:
      return false;
  }
}

// GS ( L pL pH m fn ... and GS 8 L p1 p2 p3 p4 m fn ...: graphics.
bool Graphics(std::string_view body, ReceiptPrinter& printer) {
  if (body.size() < 2) return false;
  const std::string_view parameters = body.substr(2);
  switch (body[1]) {
    case 50:  // print the graphics stored by fn 112
      printer.PrintPicture(printer.bufferedGraphics,
                           "imagem " + std::to_string(printer.bufferedGraphics.Width()) + " x " +
                               std::to_string(printer.bufferedGraphics.Height()) + " pontos");
      return true;
    case 112: {  // a bx by c xL xH yL yH data
      // The eight bytes are the fixed header from a to yH, so the reads below stay inside the
      // body.
      if (parameters.size() < 8) return false;
      ByteReader in(parameters.substr(1));
      // Braces evaluate from left to right, so the first read is bx and the second by. Parentheses
      // would not guarantee that order.
      const Scale scale{in.Byte() == 2 ? 2 : 1, in.Byte() == 2 ? 2 : 1};
      in.Byte();  // colour
      const int width = in.Word();
      const int height = in.Word();
      // Rows are padded to whole bytes: 100 dots take (100 + 7) / 8 = 13. The real width is passed
      // along as well, to tell dots from padding.
      const int bytesPerRow = (width + 7) / 8;
      // Replaces the stored picture without printing it; fn 50 does that.
      printer.bufferedGraphics =
          RowImage(in.From(in.Position()), bytesPerRow, height, width, scale, printer.AreaWidth());
      return true;
    }
    case 69:  // print the stored graphics of key kc1 kc2
      printer.Mark(kStoredLogo);
      return true;
    case 67:
      printer.Mark(ansi("logo gravado na memória da impressora: ") +
                   KeyLabel(parameters.substr(1, 2)));
      return true;
    // The key comes first here, while in fn 67 one byte stands before it.
    case 66:
      printer.Mark(ansi("logo apagado da memória da impressora: ") +
                   KeyLabel(parameters.substr(0, 2)));
      return true;
    default:
      return false;
  }
}

}  // namespace

bool EpsonCommandSet::Esc(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const {
  switch (code) {
    case 'E':
    case 'G':
      printer.mode.bold = (in.Byte() & 1) != 0;
      return true;
    case 'M':
      printer.mode.font = ParameterDigit(in.Byte()) == 0 ? Font::A : Font::B;
      return true;
    case 'd':
      printer.FeedLines(in.Byte());
      return true;
    case 'i':
    case 'm':
      printer.Cut(true);
      return true;
    case 'p': {
      const int pin = ParameterDigit(in.Byte());
      in.Take(2);  // pulse on and off times
      // Pin 0 is drawer 1, and any other value is drawer 2.
      printer.Mark(DrawerLabel(pin == 0 ? 1 : 2));
      return true;
    }
    case 'L':
      printer.EnterPageMode();
      return true;
    case 'S':
      printer.LeavePageMode();
      return true;
    case 0x0C:
      printer.PrintPage();
      return true;
    case 'T':
      printer.SetPageDirection(ParameterDigit(in.Byte()) % 4);
      return true;
    case 'W': {
      const int x = in.Word();
      const int y = in.Word();
      const int width = in.Word();
      const int height = in.Word();
      printer.SetPageArea(x, y, width, height);
      return true;
    }
    default:
      return CommandSet::Esc(code, in, printer);
  }
}

bool EpsonCommandSet::Gs(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const {
  switch (code) {
    case '!': {
      const uint8_t n = in.Byte();
      // Bits 4 to 6 hold the width and bits 0 to 2 the height, each one less than the scale, which
      // gives 1 to 8. For example, 0x21 is triple width and double height.
      printer.mode.widthScale = (n >> 4 & 7) + 1;
      printer.mode.heightScale = (n & 7) + 1;
      return true;
    }
    case 'B':
      printer.mode.inverse = (in.Byte() & 1) != 0;
      return true;
    case 'V':
      return Cut(in.Byte(), in, printer);
    case '(': {
      const uint8_t function = in.Byte();
      const std::string_view body = in.Take(static_cast<std::size_t>(in.Word()));
      if (function == 'k') return QrCode(body, printer);
      if (function == 'L') return Graphics(body, printer);
      return false;
    }
    case '8': {
      if (in.Byte() != 'L') return false;
      const auto low = static_cast<std::size_t>(in.Word());
      const auto high = static_cast<std::size_t>(in.Word());
      // The length has four bytes, low word first: 00 00 01 00 gives low 0 and high 1, so 65536
      // bytes.
      return Graphics(in.Take(low | high << 16), printer);
    }
    case 'I':  // printer information
    case 'r':  // status
    case 'a':  // automatic status back
      in.Byte();
      return true;
    default:
      return CommandSet::Gs(code, in, printer);
  }
}

// FF prints the page and ends page mode; in standard mode it does nothing.
void EpsonCommandSet::FormFeed(ReceiptPrinter& printer) const {
  // The page has to be printed before page mode is left.
  printer.PrintPage();
  printer.LeavePageMode();
}

// The numbers are Epson's own and do not follow the chart order; for one not listed, ESC t keeps
// the current table.
std::optional<TBxPosPaginaCodigo> EpsonCommandSet::CharacterTable(int n) const {
  switch (n) {
    case 0:
      return TBxPosPaginaCodigo::pc437;
    case 2:
      return TBxPosPaginaCodigo::pc850;
    case 3:
      return TBxPosPaginaCodigo::pc860;
    case 16:
      return TBxPosPaginaCodigo::pc1252;
    case 18:
      return TBxPosPaginaCodigo::pc852;
    default:
      return std::nullopt;
  }
}

std::optional<std::string> EpsonCommandSet::Code128Text(std::string_view data) const {
  return EpsonCode128Text(data);
}

}  // namespace bobinix::preview
