#pragma once

// The Bematech commands of its own mode, as our driver sends them: ESC E / F
// bold, ESC W double width, ESC d double height, ESC SI / ESC H condensed,
// ESC w / ESC m cuts, ESC v drawer pulse, GS k Q QR Codes, and the mode
// switch and status requests of GS F8 / GS F9. No page mode.

#include "preview/CommandSet.h"

namespace bobinix::preview {

class BematechCommandSet : public CommandSet {
 protected:
  bool Esc(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const override;
  bool Gs(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const override;
  std::optional<TBxPosPaginaCodigo> CharacterTable(int n) const override;
  std::optional<std::string> Code128Text(std::string_view data) const override;
};

}  // namespace bobinix::preview
