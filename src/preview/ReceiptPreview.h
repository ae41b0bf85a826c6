#pragma once

// Receipt bytes rendered back to what the printer would print: a picture of
// the paper roll and a plain-text reading of it.

#include <string>
#include <string_view>

#include "preview/Bitmap.h"

namespace bobinix::preview {

enum class PrinterModel { Epson, Bematech };

// Printable width of 80 mm and 58 mm paper on a 203 dpi head.
inline constexpr int kPaper80mm = 576;
inline constexpr int kPaper58mm = 384;

struct PreviewOptions {
  PrinterModel model = PrinterModel::Epson;
  int paperWidth = kPaper80mm;  // dots
};

struct ReceiptPreview {
  Bitmap image;
  std::string text;  // UTF-8, one line a printed line
};

// Any bytes are accepted: what cannot be printed is shown as a mark.
ReceiptPreview RenderReceipt(std::string_view bytes, const PreviewOptions& options);

}  // namespace bobinix::preview
