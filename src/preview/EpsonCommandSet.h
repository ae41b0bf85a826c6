#pragma once

// The Epson ESC/POS commands our driver and the text routes send, and the
// common ones around them: GS ! sizes, GS B reverse, GS V cuts, page mode
// (ESC L, ESC W, ESC T, ESC FF, ESC S), GS ( k QR Codes, the GS ( L / GS 8 L
// graphics and the stored logos.

#include "preview/CommandSet.h"

namespace bobinix::preview {

class EpsonCommandSet : public CommandSet {
 protected:
  bool Esc(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const override;
  bool Gs(uint8_t code, ByteReader& in, ReceiptPrinter& printer) const override;
  void FormFeed(ReceiptPrinter& printer) const override;
  std::optional<TBxPosPaginaCodigo> CharacterTable(int n) const override;
  std::optional<std::string> Code128Text(std::string_view data) const override;
};

}  // namespace bobinix::preview
