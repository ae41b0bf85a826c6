/*
 * Decodes an uncompressed BMP into top-first RGB triples. decodeBmp checks the signature, the
 * format, the dimensions and the length of the pixel data, in that order, before it reads a pixel.
 * BmpPixels then loads the palette or the channel masks in its constructor, and its at method
 * turns one position of a stored row into a colour. Since at relies on the length check for the
 * row bytes it indexes, the checks must stay ahead of the pixel loop.
 */
#include "posprinter/raster/BmpDecoder.h"

#include <array>
#include <bit>
#include <cstdlib>

#include "base/Ansi.h"
#include "posprinter/raster/BmpHeader.h"
#include "posprinter/raster/ImageException.h"
#include "posprinter/raster/PictureSize.h"

namespace bobinix {
namespace {

constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;

using Rgb = std::array<uint8_t, 3>;

// One colour channel given by a bit mask, scaled to 0..255.
struct Channel {
  uint32_t mask;

  uint8_t of(uint32_t pixel) const {
    // A zero mask would shift a 32-bit value by 32 and then divide by zero, so a channel without
    // bits reads as 0.
    if (mask == 0) return 0;
    // With mask 0x7C00 the shift is 10 and the maximum 31, so a stored 16 gives 16 * 255 / 31 =
    // 131. The 64-bit type keeps the product from overflowing with wide masks.
    const uint64_t value = (pixel & mask) >> std::countr_zero(mask);
    const uint64_t maximum = mask >> std::countr_zero(mask);
    return static_cast<uint8_t>(value * 255 / maximum);
  }
};

[[noreturn]] void invalid() {
  throw EBxImage(ansi("Dados do Bitmap incompletos ou inválidos"));
}

class BmpPixels {
 public:
  BmpPixels(std::string_view bytes, const BmpHeader& header) : bytes_(bytes), header_(header) {
    if (header.bitCount <= 8) readPalette();
    if (header.bitCount == 16 || header.bitCount == 32) readMasks();
  }

  Rgb at(std::string_view row, int x) const {
    const uint16_t bits = header_.bitCount;
    if (bits <= 8) {
      const size_t bit = static_cast<size_t>(x) * bits;
      const auto byte = static_cast<uint8_t>(row[bit / 8]);
      // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit 8, so byte 1
      // is shifted by 4, and x = 3 takes the low half of the same byte.
      const size_t index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
      // A palette may hold fewer colours than the bit depth can index; an index past its end gives
      // black.
      return index < palette_.size() ? palette_[index] : Rgb{0, 0, 0};
    }
    const size_t offset = static_cast<size_t>(x) * (bits / 8);
    if (bits == 24)
      return {static_cast<uint8_t>(row[offset + 2]), static_cast<uint8_t>(row[offset + 1]),
              static_cast<uint8_t>(row[offset])};
    const uint32_t pixel = bits == 16 ? readLe16(row, offset) : readLe32(row, offset);
    return {red_.of(pixel), green_.of(pixel), blue_.of(pixel)};
  }

 private:
  void readPalette() {
    const size_t start = 14 + static_cast<size_t>(header_.infoSize);
    // A count of zero means a full palette, for example 16 entries at 4 bits.
    size_t count = header_.colorsUsed != 0 ? header_.colorsUsed : size_t{1} << header_.bitCount;
    if (count > 256) invalid();
    if (start + count * 4 > bytes_.size()) invalid();
    for (size_t i = 0; i < count; ++i) {
      const size_t entry = start + i * 4;
      // Entries are four bytes stored blue, green, red and one unused.
      palette_.push_back({static_cast<uint8_t>(bytes_[entry + 2]),
                          static_cast<uint8_t>(bytes_[entry + 1]),
                          static_cast<uint8_t>(bytes_[entry])});
    }
  }

  void readMasks() {
    if (header_.compression == kBitFields) {
      // The masks sit right after the 40-byte info header, also in V4/V5 headers.
      if (kBmpHeaderSize + 12 > bytes_.size()) invalid();
      red_ = {readLe32(bytes_, 54)};
      green_ = {readLe32(bytes_, 58)};
      blue_ = {readLe32(bytes_, 62)};
    } else if (header_.bitCount == 16) {
      // Without bit fields, 16-bit pixels hold five bits per channel and the top bit is ignored.
      red_ = {0x7C00}, green_ = {0x03E0}, blue_ = {0x001F};
    } else {
      red_ = {0xFF0000}, green_ = {0xFF00}, blue_ = {0xFF};
    }
  }

  std::string_view bytes_;
  // Held by reference, so the header must outlive this object, as must the bytes behind the view.
  const BmpHeader& header_;
  std::vector<Rgb> palette_;
  Channel red_{0}, green_{0}, blue_{0};
};

void checkFormat(const BmpHeader& header) {
  const uint16_t bits = header.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    throw EBxImage(ansi("Imagem BMP com ") + std::to_string(bits) +
                   ansi(" bits por ponto não suportada"));
  const bool masked = header.compression == kBitFields && (bits == 16 || bits == 32);
  if (header.compression != kRgb && !masked)
    throw EBxImage(ansi("Imagem BMP compactada não suportada"));
}

}  // namespace

Picture decodeBmp(std::string_view bytes) {
  if (!looksLikeBmp(bytes)) throw EBxImage(ansi("Imagem BMP inválida"));
  const BmpHeader header = readBmpHeader(bytes);
  checkFormat(header);
  const bool topDown = header.height < 0;
  // Widened before taking the absolute value, because the lowest 32-bit height has no positive
  // 32-bit counterpart.
  checkPictureSize(header.width, std::abs(static_cast<int64_t>(header.height)));
  const int height = static_cast<int>(std::abs(static_cast<int64_t>(header.height)));

  // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, and 271 / 32 * 4 gives 32
  // bytes.
  const size_t stride = (static_cast<size_t>(header.width) * header.bitCount + 31) / 32 * 4;
  if (header.dataOffset + stride * static_cast<size_t>(height) > bytes.size()) invalid();

  const BmpPixels pixels(bytes, header);
  Picture picture;
  picture.width = header.width;
  picture.height = height;
  picture.rgb.reserve(static_cast<size_t>(header.width) * static_cast<size_t>(height) * 3);
  for (int y = 0; y < height; ++y) {
    // In a bottom-up file of 3 rows, output row 0 comes from stored row 2.
    const size_t stored = static_cast<size_t>(topDown ? y : height - 1 - y);
    const std::string_view row = bytes.substr(header.dataOffset + stored * stride, stride);
    for (int x = 0; x < header.width; ++x)
      for (const uint8_t channel : pixels.at(row, x)) picture.rgb.push_back(channel);
  }
  return picture;
}

}  // namespace bobinix
