#pragma once

// A linear barcode: bars of a whole number of modules, the text optionally
// printed under them. A text the symbology cannot hold draws an empty
// rectangle instead.

#include <string>

#include "report/Control.h"
#include "report/Font.h"
#include "report/SymbolEncoder.h"

namespace bobinix::report {

class Barcode : public Control {
 public:
  explicit Barcode(QRectF at = {}, BarcodeType symbology = BarcodeType::Code128,
                   std::string code = {})
      : Control(at), type(symbology), text(std::move(code)) {}

  BarcodeType type;
  std::string text;
  // Width of the narrowest bar in report pixels; narrowed when the symbol
  // would not fit the control's width.
  double module = 1;
  bool showText = false;  // the text centred under the bars
  Font textFont;
  // Where the symbol sits across the control (left, centre or right).
  TextAlign symbolAlign = TextAlign::Left;

  void draw(std::vector<PageItem>& items, const QRectF& area) const override;
};

}  // namespace bobinix::report
