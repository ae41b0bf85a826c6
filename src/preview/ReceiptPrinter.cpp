/*
 * Turns printer operations into lines, pictures, cuts and pages on a Surface. Text and bit images
 * gather in line_ until FinishLine sends it out; blocks such as barcodes, QR Codes and marks
 * finish a pending line first, so things appear in the order they came. Target picks the page in
 * page mode and the roll otherwise, and a page reaches the roll through PrintPage. Advance counts
 * paper and Spend counts dots; past either limit Stop ends the roll with a mark, after which
 * nothing more is drawn.
 */
#include "preview/ReceiptPrinter.h"

#include <algorithm>

#include "base/Ansi.h"
#include "preview/Painter.h"

namespace bobinix::preview {
namespace {

constexpr int kDefaultSpacing = 60;  // 1/6 inch
// A page without a print area set is laid out on this much paper.
constexpr int kDefaultPageHeight = 831;
// No page of a receipt is longer than a metre.
constexpr int kMaximumPageHeight = 8000;
// 12.5 m of paper: ten times a 990-item NFC-e.
constexpr long long kMaximumRollLength = 100000;
// Dots drawn, forty times the longest receipt's paper.
constexpr long long kMaximumWork = 40 * kMaximumRollLength * 576;
// A line holds at most this many characters and pictures, however often
// the position is moved back.
constexpr std::size_t kMaximumLineItems = 1024;
constexpr int kTabCharacters = 8;

// The bytes of a command as a mark shows them: "1B 7A".
std::string HexBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  constexpr std::size_t kShown = 16;
  std::string hex;
  for (std::size_t i = 0; i < std::min(bytes.size(), kShown); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!hex.empty()) hex += ' ';
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return bytes.size() > kShown ? hex + " ..." : hex;
}

// Printable ASCII of barcode data as it is, anything else as "?".
std::string PrintableData(std::string_view data) {
  std::string printable(data);
  for (char& c : printable) {
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  return printable;
}

}  // namespace

ReceiptPrinter::ReceiptPrinter(int paperWidth, Roll& roll) : paperWidth_(paperWidth), roll_(roll) {}

// The pending line and page are dropped unprinted. The length, the work done and the stopped state
// stay as they are, so a stream cannot get round the limits by resetting again and again.
void ReceiptPrinter::Reset() {
  mode = {};
  barcode = {};
  qr = {};
  bufferedGraphics = {};
  alignment_ = Alignment::Left;
  spacing_ = kDefaultSpacing;
  decoder_.SetTable(TBxPosPaginaCodigo::pc437);
  line_ = {};
  page_.reset();
}

void ReceiptPrinter::SetLineSpacing(std::optional<int> units) {
  spacing_ = units.value_or(kDefaultSpacing);
}

void ReceiptPrinter::PrintByte(uint8_t byte) {
  // A byte for which the decoder returns nothing leaves the line as it is.
  if (const auto character = decoder_.Decode(byte)) Character(*character);
}

void ReceiptPrinter::Character(char32_t character) {
  const int width = mode.CellWidth();
  // Wraps before the character that would not fit: with 576 dots and 12-dot cells, the 49th
  // character starts a new line. On an empty line the character is placed even if it is wider than
  // the area, since wrapping would not give it more room.
  if (!line_.Empty() && (line_.width + width > AreaWidth() ||
                         line_.characters.size() + line_.pictures.size() >= kMaximumLineItems)) {
    FinishLine();
  }
  line_.characters.push_back({character, mode, line_.width});
  line_.width += width;
  line_.height = std::max(line_.height, mode.CellHeight());
}

void ReceiptPrinter::Tab() {
  const int step = kTabCharacters * mode.CellWidth();
  // Goes to the next stop even when already on one: with a step of 96, both 96 and 100 lead to
  // 192. The area's right edge is the furthest it goes.
  line_.width = std::min((line_.width / step + 1) * step, AreaWidth());
}

void ReceiptPrinter::SetPosition(int dots) {
  // A position at or past the right edge is ignored. A smaller one may lie left of what is already
  // placed, and later characters then print over it.
  if (dots < AreaWidth()) line_.width = dots;
}

void ReceiptPrinter::FeedUnits(int units) {
  // An odd half dot is kept for the next feed: 3 units twice move 1 dot and then 2, together the 3
  // dots asked for.
  spacingCarry_ += units;
  FinishLine(spacingCarry_ / 2);
  spacingCarry_ %= 2;
}

void ReceiptPrinter::FeedLines(int lines) {
  int feed = 0;
  // Added up line by line so that the half dots carry over: with a spacing of 61, three lines give
  // 30 + 31 + 30 = 91 dots.
  for (int i = 0; i < lines; ++i) feed += SpacingDots();
  FinishLine(feed);
}

// The paper moves by the line spacing, or by the line's height when it is
// taller.
void ReceiptPrinter::FinishLine(std::optional<int> feed) {
  const int height = line_.height;
  // A given feed takes the place of the line spacing, but the paper moves at least the line's
  // height: a feed of 10 under characters 24 high moves 24, so the next line does not overlap this
  // one.
  const int moved = std::max(feed ? *feed : SpacingDots(), height);
  // Charged before drawing, so a line that passes the limit is dropped rather than painted.
  Spend(static_cast<long long>(AreaWidth()) * height);
  if (stopped_) return;
  // A feed command on an empty line moves paper without printing a line.
  if (feed && line_.Empty()) {
    Target().Feed(moved);
  } else {
    // A plain line feed on an empty line comes here too and prints a blank line.
    Target().Line(line_, Offset(line_.width), height, moved);
  }
  line_ = {};
  // Lines on a page use no paper yet; PrintPage counts the whole page.
  if (!page_) Advance(moved);
}

// Changes spacingCarry_, so call it once for each line moved: a spacing of 61 gives 30 dots, then
// 31, then 30.
int ReceiptPrinter::SpacingDots() {
  const int halfDots = spacing_ + spacingCarry_;
  spacingCarry_ = halfDots % 2;
  return halfDots / 2;
}

int ReceiptPrinter::Offset(int width) const {
  // With 576 dots and a width of 200, 376 are free: centred starts at 188, right at 376. Something
  // wider than the area starts at 0.
  const int free = std::max(AreaWidth() - width, 0);
  switch (alignment_) {
    case Alignment::Centre:
      return free / 2;
    case Alignment::Right:
      return free;
    case Alignment::Left:
      break;
  }
  return 0;
}

void ReceiptPrinter::PrintBlock(const Bitmap& picture, std::string_view description) {
  // The pending line came first and must be printed above the block.
  if (!line_.Empty()) FinishLine();
  Spend(static_cast<long long>(picture.Width()) * picture.Height());
  if (stopped_) return;
  Target().Picture(picture, Offset(picture.Width()), description);
  if (!page_) Advance(picture.Height());
}

void ReceiptPrinter::PrintPicture(const Bitmap& picture, std::string_view description) {
  if (!picture.Empty()) PrintBlock(picture, description);
}

void ReceiptPrinter::AddToLine(Bitmap picture) {
  if (picture.Empty()) return;
  // Wraps under the same rule as Character, so a picture too wide for the area still goes on an
  // empty line.
  if (!line_.Empty() && (line_.width + picture.Width() > AreaWidth() ||
                         line_.characters.size() + line_.pictures.size() >= kMaximumLineItems)) {
    FinishLine();
  }
  line_.height = std::max(line_.height, picture.Height());
  // Read before the move below, after which the picture's width can no longer be relied on.
  const int width = picture.Width();
  line_.pictures.push_back({std::move(picture), line_.width});
  line_.width += width;
}

void ReceiptPrinter::Mark(std::string_view label) {
  // Goes through PrintBlock, so a mark follows the alignment, lands on the page in page mode and
  // counts towards the limits.
  PrintBlock(MarkBitmap(label, AreaWidth()), label);
}

void ReceiptPrinter::Unknown(std::string_view bytes) {
  Mark("comando desconhecido: " + HexBytes(bytes));
}

void ReceiptPrinter::Incomplete(std::string_view bytes) {
  Mark("comando incompleto no fim dos dados: " + HexBytes(bytes));
}

// Returns nothing when BarcodeModules gives no modules for the data. The width is not checked
// against the paper here; PrintBarcode does that.
std::optional<Bitmap> ReceiptPrinter::BarcodeBitmap(Symbology symbology, std::string_view data) {
  const auto modules = BarcodeModules(symbology, data);
  if (!modules) return std::nullopt;
  const int moduleWidth = std::clamp(barcode.moduleWidth, 1, 6);
  const int barsWidth = static_cast<int>(modules->size()) * moduleWidth;
  std::u32string text;
  for (const char c : HumanReadable(symbology, data)) {
    text += ansiToUnicode(static_cast<unsigned char>(c));
  }
  const Bitmap humanReadable = TextBitmap(text, barcode.textFont, Dot::Ink);
  const bool above = barcode.textPosition == 1 || barcode.textPosition == 3;
  const bool below = barcode.textPosition == 2 || barcode.textPosition == 3;
  const int barsTop = above ? humanReadable.Height() : 0;
  const int height = std::clamp(barcode.height, 1, 255);
  Bitmap picture(std::max(barsWidth, humanReadable.Width()),
                 barsTop + height + (below ? humanReadable.Height() : 0));
  // The narrower of bars and text is centred under the wider: with bars 285 wide and text 156, the
  // bars start at 0 and the text at 129 / 2 = 64.
  const int barsLeft = (picture.Width() - barsWidth) / 2;
  for (std::size_t i = 0; i < modules->size(); ++i) {
    if ((*modules)[i]) {
      picture.Fill(barsLeft + static_cast<int>(i) * moduleWidth, barsTop, moduleWidth, height,
                   Dot::Ink);
    }
  }
  const int textLeft = (picture.Width() - humanReadable.Width()) / 2;
  if (above) picture.Draw(humanReadable, textLeft, 0);
  if (below) picture.Draw(humanReadable, textLeft, barsTop + height);
  return picture;
}

void ReceiptPrinter::PrintBarcode(Symbology symbology, std::string_view data) {
  const std::string what = std::string(SymbologyName(symbology)) + ": " + PrintableData(data);
  // Without an encoder the mark takes the symbol's place, saying the same.
  if (!SymbolsDrawable()) return Mark(what);
  const auto picture = BarcodeBitmap(symbology, data);
  if (!picture) {
    // Checked before printing, because bars cut off at the paper's edge could not be read.
    Mark(ansi("código de barras inválido, não impresso: ") + what);
  } else if (picture->Width() > AreaWidth()) {
    Mark(ansi("código de barras mais largo que o papel, não impresso: ") + what);
  } else {
    PrintBlock(*picture, what);
  }
}

const std::optional<QrSymbol>& ReceiptPrinter::QrSymbolOfData() {
  // A failed encoding is remembered as well, so bad data printed repeatedly is tried once. The
  // returned reference points into lastQr_ and holds until other data or another error level is
  // encoded.
  if (!lastQr_ || lastQr_->data != qr.data || lastQr_->errorLevel != qr.errorLevel) {
    lastQr_ = EncodedQr{qr.data, qr.errorLevel, QrCodeModules(qr.data, qr.errorLevel)};
  }
  return lastQr_->symbol;
}

void ReceiptPrinter::PrintQrCode(int moduleSize) {
  const std::string what = "QR Code: " + PrintableData(qr.data);
  if (!SymbolsDrawable()) return Mark(what);
  const std::optional<QrSymbol>& symbol = QrSymbolOfData();
  if (!symbol) {
    Mark(ansi("QR Code sem dados ou com dados demais, não impresso (") +
         std::to_string(qr.data.size()) + " bytes)");
    return;
  }
  const int size = std::clamp(moduleSize, 1, 32);
  if (symbol->side * size > AreaWidth()) {
    Mark(ansi("QR Code mais largo que o papel, não impresso: ") + what);
    return;
  }
  // Each module becomes a square: 25 modules a side at size 3 give a picture of 75 by 75 dots.
  Bitmap picture(symbol->side * size, symbol->side * size);
  for (int y = 0; y < symbol->side; ++y) {
    for (int x = 0; x < symbol->side; ++x) {
      if (symbol->modules[static_cast<std::size_t>(y * symbol->side + x)]) {
        picture.Fill(x * size, y * size, size, size, Dot::Ink);
      }
    }
  }
  // zxing draws model 2 only; model 1 is rare enough to be told, not drawn.
  PrintBlock(picture, qr.model == 1 ? ansi("(modelo 1 desenhado como modelo 2) ") + what : what);
}

void ReceiptPrinter::Cut(bool partial) {
  if (!line_.Empty()) FinishLine();
  // In page mode a cut does no more than finish the line. stopped_ is tested after FinishLine,
  // which may itself have reached a limit.
  if (page_ || stopped_) return;
  roll_.Cut(partial);
  Advance(kCutHeight);
}

void ReceiptPrinter::EnterPageMode() {
  if (page_) return;
  // Must come before the page exists, or text meant for the roll would land on the page.
  if (!line_.Empty()) FinishLine();
  page_.emplace(paperWidth_, kDefaultPageHeight);
}

void ReceiptPrinter::SetPageArea(int x, int y, int width, int height) {
  if (!page_) return;
  // x and width are dots, y and height half dots. On 576-dot paper, x 400 with width 300 is cut to
  // 176, and y 100 with height 400 becomes row 50 with 200 rows.
  const int left = std::min(x, paperWidth_);
  const int top = std::min(y / 2, kMaximumPageHeight);
  const int areaWidth = std::min(width, paperWidth_ - left);
  const int areaHeight = std::min(height / 2, kMaximumPageHeight - top);
  // An empty area is refused by the printer.
  if (areaWidth <= 0 || areaHeight <= 0) return;
  // The pending line belongs to the old area. A refused area has returned above and leaves that
  // line untouched.
  if (!line_.Empty()) FinishLine();
  page_->SetArea(left, top, areaWidth, areaHeight);
}

void ReceiptPrinter::SetPageDirection(int direction) {
  if (page_ && direction != 0) {
    Mark(ansi("direção de impressão ") + std::to_string(direction) +
         ansi(" do modo página desenhada da esquerda para a direita"));
  }
}

// The page stays in the buffer: it is cleared when page mode ends.
void ReceiptPrinter::PrintPage() {
  if (!page_) return;
  if (!line_.Empty()) FinishLine();
  const Bitmap& dots = page_->Dots();
  // The page can be printed again, and each print is charged in full for both work and paper.
  Spend(static_cast<long long>(dots.Width()) * dots.Height());
  if (stopped_) return;
  roll_.Page(*page_);
  Advance(dots.Height());
}

void ReceiptPrinter::Advance(int dots) {
  length_ += dots;
  // Callers draw first and then advance, so what passes the limit is still on the roll and the
  // closing mark comes below it.
  if (length_ > kMaximumRollLength) {
    Stop(ansi("a visualização termina aqui: a bobina passou de 12,5 m"));
  }
}

void ReceiptPrinter::Spend(long long dots) {
  work_ += dots;
  if (work_ > kMaximumWork) {
    Stop(ansi("a visualização termina aqui: há mais desenho do que em qualquer cupom"));
  }
}

void ReceiptPrinter::Stop(std::string_view reason) {
  if (stopped_) return;
  stopped_ = true;
  // Sent straight to the roll: Mark would draw nothing now that stopped_ is set, and in page mode
  // it would aim at the page.
  roll_.Picture(MarkBitmap(reason, paperWidth_), 0, reason);
}

}  // namespace bobinix::preview
