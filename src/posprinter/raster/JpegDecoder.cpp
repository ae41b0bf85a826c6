#include "posprinter/raster/JpegDecoder.h"

// jpeglib.h needs size_t and FILE declared first.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "base/Ansi.h"
#include "posprinter/raster/ImageException.h"
#include "posprinter/raster/PictureSize.h"

namespace bobinix {
namespace {

// libjpeg reports fatal errors through a callback that must not return; we
// jump back to the decoding function, which holds no object with a
// destructor between its setjmp and the jump.
struct ErrorManager {
  jpeg_error_mgr library;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void onFatalError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings (a damaged but readable file) are not worth a word on stderr.
void onMessage(j_common_ptr) {}

enum class Outcome { decoded, failed, tooLarge };

Outcome decode(std::string_view bytes, jpeg_decompress_struct& info, ErrorManager& errors,
               Picture& picture) {
  info.err = jpeg_std_error(&errors.library);
  errors.library.error_exit = onFatalError;
  errors.library.output_message = onMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return Outcome::failed;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  picture.width = static_cast<int>(info.image_width);
  picture.height = static_cast<int>(info.image_height);
  if (!pictureSizeAllowed(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return Outcome::tooLarge;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const size_t rowBytes = static_cast<size_t>(info.output_width) * 3;
  picture.rgb.resize(rowBytes * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.rgb.data() + rowBytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return Outcome::decoded;
}

}  // namespace

Picture decodeJpeg(std::string_view bytes) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  Picture picture;
  switch (decode(bytes, info, errors, picture)) {
    case Outcome::decoded:
      return picture;
    case Outcome::tooLarge:
      checkPictureSize(picture.width, picture.height);
      break;
    case Outcome::failed:
      break;
  }
  throw EBxImage(ansi("Imagem JPEG inválida: ") + errors.message);
}

}  // namespace bobinix
