#pragma once

// The characters of printed bytes in the character table the printer has
// been told to use (ESC t), UTF-8 included.

#include <cstdint>
#include <optional>

#include "posprinter/PosPrinterTypes.h"

namespace bobinix::preview {

class CharacterDecoder {
 public:
  TBxPosPaginaCodigo Table() const { return table_; }
  void SetTable(TBxPosPaginaCodigo table);

  // Nothing while a UTF-8 sequence is still arriving; U+FFFD for bytes the
  // table has no character for.
  std::optional<char32_t> Decode(uint8_t byte);

 private:
  std::optional<char32_t> DecodeUtf8(uint8_t byte);

  TBxPosPaginaCodigo table_ = TBxPosPaginaCodigo::pc437;
  char32_t pending_ = 0;   // the bits of the UTF-8 sequence so far
  int continuations_ = 0;  // bytes it still needs
};

}  // namespace bobinix::preview
