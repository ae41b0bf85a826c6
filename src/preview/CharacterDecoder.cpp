/*
 * Turns printed bytes into characters one at a time, by chart lookup for the single-byte tables
 * and by a small state machine for UTF-8. An unfinished UTF-8 character stays in the object
 * between calls, so bytes must arrive in stream order, and changing the table drops it.
 */
#include "preview/CharacterDecoder.h"

#include "preview/GlyphTable.h"

namespace bobinix::preview {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// The numbers follow the order of kCodePageCharts; 437 and any value without a case use chart 0.
std::size_t ChartIndex(TBxPosPaginaCodigo table) {
  switch (table) {
    case TBxPosPaginaCodigo::pc850:
      return 1;
    case TBxPosPaginaCodigo::pc852:
      return 2;
    case TBxPosPaginaCodigo::pc860:
      return 3;
    case TBxPosPaginaCodigo::pc1252:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

void CharacterDecoder::SetTable(TBxPosPaginaCodigo table) {
  table_ = table;
  continuations_ = 0;
}

std::optional<char32_t> CharacterDecoder::Decode(uint8_t byte) {
  if (table_ == TBxPosPaginaCodigo::pcUTF8) return DecodeUtf8(byte);
  const char32_t character = kCodePageCharts[ChartIndex(table_)][byte];
  return character == 0 ? kReplacement : character;
}

std::optional<char32_t> CharacterDecoder::DecodeUtf8(uint8_t byte) {
  if ((byte & 0xC0) == 0x80) {
    if (continuations_ == 0) return kReplacement;
    // E2 82 AC: E2 leaves 2 with two bytes to come, 82 makes it 0x82, AC completes U+20AC.
    pending_ = pending_ << 6 | (byte & 0x3F);
    if (--continuations_ > 0) return std::nullopt;
    return pending_;
  }
  // A new start ends a sequence cut short.
  continuations_ = 0;
  if (byte < 0x80) return char32_t{byte};
  if ((byte & 0xE0) == 0xC0) {
    pending_ = byte & 0x1F;
    continuations_ = 1;
  } else if ((byte & 0xF0) == 0xE0) {
    pending_ = byte & 0x0F;
    continuations_ = 2;
  } else if ((byte & 0xF8) == 0xF0) {
    pending_ = byte & 0x07;
    continuations_ = 3;
  } else {
    return kReplacement;
  }
  return std::nullopt;
}

}  // namespace bobinix::preview
