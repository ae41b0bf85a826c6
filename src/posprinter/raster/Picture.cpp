#include "posprinter/raster/Picture.h"

#include "base/Ansi.h"
#include "platform/Files.h"
#include "posprinter/raster/BmpDecoder.h"
#include "posprinter/raster/BmpHeader.h"
#include "posprinter/raster/ImageException.h"
#include "posprinter/raster/JpegDecoder.h"
#include "posprinter/raster/PngDecoder.h"

namespace bobinix {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

// A bottom-up 1-bit BMP is printed from its own bits; a top-down one has no
// such reading and goes through its colours like any other picture.
bool isMonochromeBmp(std::string_view bytes) {
  if (!looksLikeBmp(bytes)) return false;
  const BmpHeader header = readBmpHeader(bytes);
  return header.bitCount == 1 && header.planes == 1 && header.height > 0;
}

}  // namespace

Picture loadPicture(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return decodePng(bytes);
  if (bytes.starts_with(kJpegSignature)) return decodeJpeg(bytes);
  if (isMonochromeBmp(bytes)) {
    const BmpHeader header = readBmpHeader(bytes);
    Picture picture;
    picture.width = header.width;
    picture.height = header.height;
    picture.monochromeBmp = std::string(bytes);
    return picture;
  }
  if (looksLikeBmp(bytes)) return decodeBmp(bytes);
  throw EBxImage(ansi("Formato de imagem não reconhecido (use BMP, PNG ou JPEG)"));
}

Picture loadPictureFile(std::string_view ansiFileName) {
  return loadPicture(readFile(ansiFileName));
}

}  // namespace bobinix
