/*
 * Packs a bitmap into two-bit palette indexes and has libpng turn them into PNG bytes in memory.
 * EncodePng builds the rows and hands them to a PngWriter used once; libpng passes its output to
 * Append, which collects it in the writer's string. An error reported by libpng comes out as an
 * Exception.
 */
#include "preview/PngFile.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "base/Ansi.h"
#include "base/Errors.h"

namespace bobinix::preview {
namespace {

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

// Nothing needs flushing in memory, but the function has to be given: without one libpng uses its
// own, which expects a FILE.
void Flush(png_structp) {}

class PngWriter {
 public:
  PngWriter() {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
    if (info_ == nullptr) throw Exception(ansi("Sem memória para gerar a imagem PNG"));
  }
  ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  // Rows of two-bit palette indexes, four dots a byte.
  std::string Write(int width, std::vector<std::vector<png_byte>>& rows) {
    for (auto& row : rows) rowPointers_.push_back(row.data());
    // A libpng error in the calls below jumps back here with a non-zero value and becomes an
    // exception, so this must come before them.
    if (setjmp(png_jmpbuf(png_)) != 0) throw Exception(ansi("Erro ao gerar a imagem PNG"));
    png_set_write_fn(png_, &out_, Append, Flush);
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(width),
                 static_cast<png_uint_32>(rows.size()), 2, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The order must follow the numeric values of Dot, which EncodePng writes as indexes.
    static const std::array<png_color, 3> kPalette = {{{255, 255, 255}, {0, 0, 0}, {30, 100, 200}}};
    png_set_PLTE(png_, info_, kPalette.data(), static_cast<int>(kPalette.size()));
    // Receipts are mostly paper: the fastest compression is already small.
    png_set_compression_level(png_, Z_BEST_SPEED);
    png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_rows(png_, info_, rowPointers_.data());
    png_write_png(png_, info_, PNG_TRANSFORM_IDENTITY, nullptr);
    return std::move(out_);
  }

 private:
  // Members, not locals: libpng reports errors with longjmp.
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::vector<png_bytep> rowPointers_;
  std::string out_;
};

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
  const int width = std::max(bitmap.Width(), 1);
  const int height = std::max(bitmap.Height(), 1);
  // Row bytes are rounded up, so 5 dots take (5 + 3) / 4 = 2 bytes. They start as zero, the index
  // of white.
  std::vector<std::vector<png_byte>> rows(
      static_cast<std::size_t>(height),
      std::vector<png_byte>(static_cast<std::size_t>(width + 3) / 4));
  for (int y = 0; y < bitmap.Height(); ++y) {
    const Dot* dots = bitmap.Row(y);
    std::vector<png_byte>& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < bitmap.Width(); ++x) {
      const auto index = static_cast<png_byte>(dots[x]);
      // The leftmost dot goes in the highest bits, as PNG wants: x = 5 lands in byte 1, shifted by
      // 6 - 2 = 4.
      row[static_cast<std::size_t>(x / 4)] |= static_cast<png_byte>(index << (6 - 2 * (x % 4)));
    }
  }
  return PngWriter().Write(width, rows);
}

}  // namespace bobinix::preview
