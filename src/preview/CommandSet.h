#pragma once

// A printer's command set: reads one command (or character) from the stream
// and has the printer do it. The commands both brands share live here; the
// Epson and Bematech sets add and replace their own. Commands a set does not
// know are shown on the paper as a mark with their bytes, never dropped.

#include <cstdint>
#include <optional>
#include <string_view>

#include "posprinter/PosPrinterTypes.h"
#include "preview/ByteReader.h"
#include "preview/ReceiptPrinter.h"

namespace bobinix::preview {

class CommandSet {
 public:
  virtual ~CommandSet() = default;

  void Execute(ByteReader& in, ReceiptPrinter& printer) const;

 protected:
  // Each returns false for a command code it does not know.
  virtual bool Esc(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const;
  virtual bool Gs(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const;
  virtual bool Fs(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const;
  virtual bool Dle(uint8_t code, ByteReader& in) const;
  virtual void FormFeed(ReceiptPrinter&) const {}

  // The table ESC t n selects.
  virtual std::optional<TBxPosPaginaCodigo> CharacterTable(int n) const = 0;
  // Code 128 data as the model takes it, as text; nothing when malformed.
  virtual std::optional<std::string> Code128Text(std::string_view data) const = 0;

  // GS k m ...: the barcode systems of both brands.
  bool Barcode(uint8_t system, ByteReader& in, ReceiptPrinter& printer) const;
};

// Parameters of some commands may be sent as digit characters ("1" for 1).
inline int ParameterDigit(uint8_t n) {
  return n >= '0' ? n - '0' : n;
}

// The mark of a logo printed from the printer's memory, the same on both
// brands whatever key or number selects it.
inline constexpr const char* kStoredLogo = "logo gravado na impressora";

// The drawer pulse mark.
std::string DrawerLabel(int drawer);

}  // namespace bobinix::preview
