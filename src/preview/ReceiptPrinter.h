#pragma once

// The receipt printer the command sets drive: it keeps the print settings,
// builds lines from characters, lays out barcodes, QR Codes and pictures,
// and hands everything to the roll (or to the page in page mode). Lengths
// across the paper are dots; line spacing and feeds come in the printers'
// vertical motion unit, half a dot (1/406 inch on a 203 dpi head).

#include <optional>
#include <string>
#include <string_view>

#include "preview/CharacterDecoder.h"
#include "preview/PageBuffer.h"
#include "preview/PrintLine.h"
#include "preview/Surface.h"
#include "preview/Symbols.h"

namespace bobinix::preview {

enum class Alignment { Left, Centre, Right };

struct BarcodeSettings {
  int moduleWidth = 3;   // dots per narrow bar
  int height = 162;      // dots
  int textPosition = 0;  // 0 none, 1 above, 2 below, 3 both
  Font textFont = Font::A;
};

struct QrSettings {
  int model = 2;
  int moduleSize = 3;  // dots
  int errorLevel = 0;  // L, M, Q, H
  std::string data;    // stored, printed later
};

class ReceiptPrinter {
 public:
  ReceiptPrinter(int paperWidth, Roll& roll);

  PrintMode mode;
  BarcodeSettings barcode;
  QrSettings qr;
  Bitmap bufferedGraphics;  // stored by one graphics command, printed by another

  // ESC @: settings back to their defaults; unprinted data is lost.
  void Reset();
  void SetAlignment(Alignment alignment) { alignment_ = alignment; }
  // Half dots; nothing = the default (1/6 inch).
  void SetLineSpacing(std::optional<int> units);
  void SetCharacterTable(TBxPosPaginaCodigo table) { decoder_.SetTable(table); }

  // Text.
  void PrintByte(uint8_t byte);
  void LineFeed() { FinishLine(); }
  void Tab();
  void SetPosition(int dots);
  void FeedUnits(int units);
  void FeedLines(int lines);

  // Things printed on their own.
  void PrintBarcode(Symbology symbology, std::string_view data);
  void PrintQrCode(int moduleSize);
  void PrintPicture(const Bitmap& picture, std::string_view description);
  // A bit image that sits on the line like a character (ESC *).
  void AddToLine(Bitmap picture);
  // What the printer does without ink, shown as a small labelled mark.
  void Mark(std::string_view label);
  void Unknown(std::string_view bytes);
  // A command the stream ends in the middle of.
  void Incomplete(std::string_view bytes);
  void Cut(bool partial);

  // Page mode.
  bool InPageMode() const { return page_.has_value(); }
  void EnterPageMode();
  // Dots across, half dots down, from the page's top left.
  void SetPageArea(int x, int y, int width, int height);
  void SetPageDirection(int direction);
  void PrintPage();
  void LeavePageMode() { page_.reset(); }

  // The end of the stream: what is left on the line is printed.
  void Finish() {
    if (!line_.Empty()) FinishLine();
  }
  // The stream asked for more paper or drawing than any receipt needs; the
  // roll ends with a mark saying so and the rest is not read.
  bool Stopped() const { return stopped_; }
  int AreaWidth() const { return page_ ? page_->AreaWidth() : paperWidth_; }

 private:
  Surface& Target() { return page_ ? static_cast<Surface&>(*page_) : roll_; }
  void Character(char32_t character);
  void FinishLine(std::optional<int> feed = std::nullopt);
  int SpacingDots();
  int Offset(int width) const;
  void PrintBlock(const Bitmap& picture, std::string_view description);
  std::optional<Bitmap> BarcodeBitmap(Symbology symbology, std::string_view data);
  const std::optional<QrSymbol>& QrSymbolOfData();
  void Advance(int dots);
  void Spend(long long dots);
  void Stop(std::string_view reason);

  int paperWidth_;
  Roll& roll_;
  Alignment alignment_ = Alignment::Left;
  int spacing_ = 60;
  int spacingCarry_ = 0;
  CharacterDecoder decoder_;
  PrintLine line_;
  std::optional<PageBuffer> page_;
  // The same stored data printed again is not encoded again.
  struct EncodedQr {
    std::string data;
    int errorLevel;
    std::optional<QrSymbol> symbol;
  };
  std::optional<EncodedQr> lastQr_;
  long long length_ = 0;
  long long work_ = 0;
  bool stopped_ = false;
};

}  // namespace bobinix::preview
