// PNG and JPEG through the system's imaging component (Windows).

#include <cstdint>
#include <optional>

#include "base/Ansi.h"
#include "platform/ImageCodec.h"
#include "posprinter/raster/ImageException.h"
#include "posprinter/raster/JpegDecoder.h"
#include "posprinter/raster/PictureSize.h"
#include "posprinter/raster/PngDecoder.h"

namespace bobinix {
namespace {

struct Size {
  uint32_t width;
  uint32_t height;
};

uint32_t bigEndian(std::string_view bytes, size_t at, size_t length) {
  uint32_t value = 0;
  for (size_t i = 0; i < length; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// PNG: the IHDR chunk comes first, right after the signature.
std::optional<Size> pngSize(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

// JPEG: the first start-of-frame segment (SOF0 to SOF15 but DHT, JPG and
// DAC), found by walking the segments from the SOI marker.
std::optional<Size> jpegSize(std::string_view bytes) {
  size_t at = 2;
  while (at + 9 <= bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xFF) {
    const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    at += 2 + bigEndian(bytes, at + 2, 2);
  }
  return std::nullopt;
}

// Windows' decoders (wine's JPEG reader among them) may decode the whole
// picture as they open it: the size is checked in the header first.
Picture decode(std::string_view bytes, std::string_view format,
               std::optional<Size> (*headerSize)(std::string_view)) {
  const std::optional<Size> size = headerSize(bytes);
  if (!size)
    throw EBxImage(ansi("Imagem ") + std::string(format) + ansi(" inválida: cabeçalho danificado"));
  checkPictureSize(size->width, size->height);
  try {
    platform::DecodedImage image = platform::decodeImage(
        bytes, [](uint32_t width, uint32_t height) { checkPictureSize(width, height); });
    Picture picture;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgb = std::move(image.rgb);
    return picture;
  } catch (const platform::EImageCodecError& error) {
    throw EBxImage(ansi("Imagem ") + std::string(format) + ansi(" inválida: ") + error.what());
  }
}

}  // namespace

Picture decodePng(std::string_view bytes) {
  return decode(bytes, "PNG", pngSize);
}

Picture decodeJpeg(std::string_view bytes) {
  return decode(bytes, "JPEG", jpegSize);
}

}  // namespace bobinix
