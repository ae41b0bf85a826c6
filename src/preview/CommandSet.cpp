/*
 * Reads one command at a time: Execute takes the first byte, and for the ESC, GS, FS and DLE
 * prefixes passes the next one to a virtual method that reads its own parameters and acts on the
 * printer. A derived set can handle a code itself or hand it on to the versions here. A false
 * result comes back to Execute, which marks the bytes read so far as unknown. Each case must
 * therefore read exactly its parameters, since whatever it leaves in the stream is run as the next
 * command or printed as text.
 */
#include "preview/CommandSet.h"

#include <array>
#include <string>

#include "base/Ansi.h"
#include "preview/RasterImages.h"

namespace bobinix::preview {
namespace {

// An unlisted mode clears known before the column count is read, so only the bytes up to the mode
// go into the mark and the rest is read as new input.
void BitImage(uint8_t mode, ByteReader& in, ReceiptPrinter& printer, bool& known) {
  // ESC * modes: 8-dot single and double density, 24-dot single and double.
  Scale scale;
  int bytesPerColumn = 1;
  switch (mode) {
    case 0:
      scale = {2, 3};
      break;
    case 1:
      scale = {1, 3};
      break;
    case 32:
      scale = {2, 1};
      bytesPerColumn = 3;
      break;
    case 33:
      bytesPerColumn = 3;
      break;
    default:
      known = false;
      return;
  }
  const int columns = in.Word();
  // Data comes column by column: 100 columns take 100 bytes in modes 0 and 1, and 300 in modes 32
  // and 33.
  const std::string_view bits =
      in.TakeAtMost(static_cast<std::size_t>(columns) * static_cast<std::size_t>(bytesPerColumn));
  printer.AddToLine(ColumnImage(bits, columns, bytesPerColumn, scale, printer.AreaWidth()));
}

// GS v 0 m xL xH yL yH: rows of x bytes, y rows.
void RasterImage(ByteReader& in, ReceiptPrinter& printer) {
  const uint8_t mode = in.Byte();
  const int bytesPerRow = in.Word();
  const int rows = in.Word();
  const std::string_view bits =
      in.TakeAtMost(static_cast<std::size_t>(bytesPerRow) * static_cast<std::size_t>(rows));
  // Bit 0 doubles the first scale and bit 1 the second, so mode 3 doubles both.
  const Scale scale{(mode & 1) != 0 ? 2 : 1, (mode & 2) != 0 ? 2 : 1};
  const Bitmap picture =
      RowImage(bits, bytesPerRow, rows, bytesPerRow * 8, scale, printer.AreaWidth());
  printer.PrintPicture(picture, "imagem " + std::to_string(bytesPerRow * 8) + " x " +
                                    std::to_string(rows) + " pontos");
}

// FS q n [xL xH yL yH data]...: stores images in the printer; each is x * 8
// dots wide and y * 8 high.
void StoreImages(ByteReader& in, ReceiptPrinter& printer) {
  const int images = in.Byte();
  for (int i = 0; i < images; ++i) {
    const auto columns = static_cast<std::size_t>(in.Word());
    const auto bytesHigh = static_cast<std::size_t>(in.Word());
    // The images are not kept, but their data has to be skipped or it would print as text. With x
    // 10 and y 5 that is 10 * 5 * 8 = 400 bytes, one bit for each of 80 by 40 dots.
    in.Take(columns * bytesHigh * 8);
  }
  printer.Mark(ansi("logo gravado na memória da impressora (FS q)"));
}

// The order is the barcode numbering itself: Barcode uses m, or m - 65, as the index. Reordering
// the entries would draw the wrong symbology.
constexpr std::array<Symbology, 9> kSystems = {
    Symbology::UpcA, Symbology::UpcE,    Symbology::Ean13,  Symbology::Ean8,   Symbology::Code39,
    Symbology::Itf,  Symbology::Codabar, Symbology::Code93, Symbology::Code128};

}  // namespace

std::string DrawerLabel(int drawer) {
  return "pulso na gaveta " + std::to_string(drawer);
}

void CommandSet::Execute(ByteReader& in, ReceiptPrinter& printer) const {
  // Kept so that an unknown command can be shown from its prefix byte on.
  const std::size_t start = in.Position();
  const uint8_t byte = in.Byte();
  bool known = true;
  switch (byte) {
    case 0x1B:
      known = Esc(in.Byte(), in, printer);
      break;
    case 0x1D:
      known = Gs(in.Byte(), in, printer);
      break;
    case 0x1C:
      known = Fs(in.Byte(), in, printer);
      break;
    case 0x10:
      known = Dle(in.Byte(), in);
      break;
    case 0x0A:
      printer.LineFeed();
      break;
    case 0x0D:
      break;  // lines end with LF; a CR alone moves nothing
    case 0x09:
      printer.Tab();
      break;
    case 0x0C:
      FormFeed(printer);
      break;
    case 0x0F:  // SI: condensed
      printer.mode.font = Font::B;
      break;
    case 0x12:  // DC2: condensed off
      printer.mode.font = Font::A;
      break;
    default:
      // Everything from 0x20 up is printed, the upper half included; the printer's character table
      // decides what it looks like.
      if (byte >= 0x20) {
        printer.PrintByte(byte);
      } else {
        known = false;
      }
  }
  if (!known) printer.Unknown(in.Since(start));
}

bool CommandSet::Esc(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const {
  bool known = true;
  switch (code) {
    case '@':
      printer.Reset();
      break;
    case '2':
      printer.SetLineSpacing(std::nullopt);
      break;
    case '3':
      printer.SetLineSpacing(in.Byte());
      break;
    case 'a':
      // The remainder keeps the cast within three alignments: '1' (49) becomes 1, while 3 wraps to
      // 0.
      printer.SetAlignment(static_cast<Alignment>(ParameterDigit(in.Byte()) % 3));
      break;
    case '-':
      printer.mode.underline = std::min(ParameterDigit(in.Byte()), 2);
      break;
    // One byte replaces five settings at once, so a clear bit switches its mode off. 0x38 gives
    // bold, double height and double width in font A without underline; italic is not touched.
    case '!': {
      const uint8_t n = in.Byte();
      printer.mode.font = (n & 0x01) != 0 ? Font::B : Font::A;
      printer.mode.bold = (n & 0x08) != 0;
      printer.mode.heightScale = (n & 0x10) != 0 ? 2 : 1;
      printer.mode.widthScale = (n & 0x20) != 0 ? 2 : 1;
      printer.mode.underline = (n & 0x80) != 0 ? 1 : 0;
      break;
    }
    case '4':
      printer.mode.italic = true;
      break;
    case '5':
      printer.mode.italic = false;
      break;
    case '*':
      BitImage(in.Byte(), in, printer, known);
      break;
    case '$':
      printer.SetPosition(in.Word());
      break;
    case 'J':
      printer.FeedUnits(in.Byte());
      break;
    case 't': {
      const int n = in.Byte();
      // An unsupported number leaves the current table in force. The command still counts as
      // known, so the paper shows this message in place of the raw bytes.
      if (const auto table = CharacterTable(n)) {
        printer.SetCharacterTable(*table);
      } else {
        printer.Mark("tabela de caracteres " + std::to_string(n) + " desconhecida");
      }
      break;
    }
    case '(': {
      // ESC ( A pL pH ...: the buzzer.
      const uint8_t function = in.Byte();
      // The body is taken before the function is checked, so the data of an unknown function is
      // skipped too and does not print.
      in.Take(static_cast<std::size_t>(in.Word()));
      if (function == 'A') {
        printer.Mark("bipe");
      } else {
        known = false;
      }
      break;
    }
    default:
      known = false;
  }
  return known;
}

bool CommandSet::Gs(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const {
  switch (code) {
    case 'w':
      printer.barcode.moduleWidth = in.Byte();
      return true;
    case 'h':
      printer.barcode.height = in.Byte();
      return true;
    case 'H':
      printer.barcode.textPosition = ParameterDigit(in.Byte()) % 4;
      return true;
    case 'f':
      printer.barcode.textFont = ParameterDigit(in.Byte()) % 2 == 0 ? Font::A : Font::B;
      return true;
    case 'k':
      return Barcode(in.Byte(), in, printer);
    case 'v':
      // Any other value returns before the header is read, leaving what follows in the stream.
      if (in.Byte() != '0') return false;
      RasterImage(in, printer);
      return true;
    default:
      return false;
  }
}

bool CommandSet::Fs(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const {
  switch (code) {
    case 'p': {
      in.Take(2);  // image number and size of a picture the preview does not have
      printer.Mark(kStoredLogo);
      return true;
    }
    case 'q':
      StoreImages(in, printer);
      return true;
    default:
      return false;
  }
}

// Real-time requests (DLE EOT, DLE ENQ) print nothing.
bool CommandSet::Dle(uint8_t code, ByteReader& in) const {
  // Only these two codes have their one parameter read; for others nothing more is consumed.
  if (code != 0x04 && code != 0x05) return false;
  in.Byte();
  return true;
}

// Form A (m 0 to 6) ends its data with NUL; form B (m 65 on) gives its length.
bool CommandSet::Barcode(uint8_t system, ByteReader& in, ReceiptPrinter& printer) const {
  std::string_view data;
  std::size_t index = 0;
  // Both forms end in the same index: m 2 and m 67 are both Ean13. Form A stops at index 6, so
  // Code93 and Code128 can be reached only through form B, as 72 and 73. Values from 7 to 64 are
  // unknown, and no data is read for them.
  if (system <= 6) {
    data = in.TakeUntil('\0');
    index = system;
  } else if (system >= 65) {
    data = in.Take(in.Byte());
    index = static_cast<std::size_t>(system - 65);
  } else {
    return false;
  }
  // From m 74 on the index is past the list. The data has been taken by now, so the stream goes on
  // at the next command.
  if (index >= kSystems.size()) {
    printer.Mark(ansi("código de barras do sistema ") + std::to_string(system) +
                 ansi(" não desenhado"));
    return true;
  }
  const Symbology symbology = kSystems[index];
  // Code 128 data differs between models, so the derived set turns it into text first; the other
  // systems pass their data as it came.
  if (symbology != Symbology::Code128) {
    printer.PrintBarcode(symbology, data);
  } else if (const auto text = Code128Text(data)) {
    printer.PrintBarcode(symbology, *text);
  } else {
    printer.Mark(ansi("código de barras inválido, não impresso: Code 128"));
  }
  return true;
}

}  // namespace bobinix::preview
