// Any bytes as a receipt stream of either brand on either paper: the preview
// must draw and read them without crashing, hanging or taking unbounded
// memory, and encode the picture.
#include "FuzzInput.h"
#include "preview/PngFile.h"
#include "preview/ReceiptPreview.h"

using namespace bobinix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const auto model = input.flag() ? preview::PrinterModel::Bematech : preview::PrinterModel::Epson;
  const int paper = input.flag() ? preview::kPaper58mm : preview::kPaper80mm;
  const preview::ReceiptPreview receipt = preview::RenderReceipt(input.rest(), {model, paper});
  preview::EncodePng(receipt.image);
  return 0;
}
