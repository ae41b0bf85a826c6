/*
 * Decodes PNG data through libpng's simplified API, in two steps: the header is read and its size
 * checked, then the pixels are read into a buffer of that size.
 */
#include "posprinter/raster/PngDecoder.h"

#include <png.h>

#include "base/Ansi.h"
#include "posprinter/raster/ImageException.h"
#include "posprinter/raster/PictureSize.h"

namespace bobinix {
namespace {

class PngImage {
 public:
  PngImage() { image_.version = PNG_IMAGE_VERSION; }
  // Also runs when fail or checkPictureSize throws, releasing what libpng still holds.
  ~PngImage() { png_image_free(&image_); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;

  png_image* operator->() { return &image_; }
  png_image* get() { return &image_; }

  [[noreturn]] void fail() const { throw EBxImage(ansi("Imagem PNG inválida: ") + image_.message); }

 private:
  png_image image_{};
};

}  // namespace

Picture decodePng(std::string_view bytes) {
  PngImage image;
  if (!png_image_begin_read_from_memory(image.get(), bytes.data(), bytes.size())) image.fail();
  checkPictureSize(image->width, image->height);
  // Must be set before PNG_IMAGE_SIZE, which derives three bytes per pixel from it.
  image->format = PNG_FORMAT_RGB;

  Picture picture;
  picture.width = static_cast<int>(image->width);
  picture.height = static_cast<int>(image->height);
  picture.rgb.resize(PNG_IMAGE_SIZE(*image.get()));
  const png_color white{255, 255, 255};
  // White is the background for removing transparency; a row stride of 0 means tightly packed
  // rows, top first.
  if (!png_image_finish_read(image.get(), &white, picture.rgb.data(), 0, nullptr)) image.fail();
  return picture;
}

}  // namespace bobinix
