/*
 * Lays out a linear barcode in its area: encodes the text, sizes and aligns the bars, then centres
 * the text line under them.
 */
#include "report/Barcode.h"

#include <algorithm>

#include "report/QtText.h"
#include "report/TextMetrics.h"
#include "report/TextPlacement.h"

namespace bobinix::report {

void Barcode::draw(std::vector<PageItem>& items, const QRectF& area) const {
  const std::optional<ModuleMatrix> modules = encodeBarcode(type, text);
  if (!modules) {
    items.push_back(FrameItem{area});
    return;
  }
  // A symbol of 200 modules in 100 pixels gets 0.5 a module, even when `module` is 1.
  const double moduleWidth = std::min(module, area.width() / modules->width());
  const double textHeight = showText ? lineHeight(textFont) : 0;
  // The text line takes its height from the bars, down to none.
  QRectF bars(area.topLeft(),
              QSizeF(modules->width() * moduleWidth, std::max(0.0, area.height() - textHeight)));
  if (symbolAlign == TextAlign::Center) bars.moveLeft(area.center().x() - bars.width() / 2);
  if (symbolAlign == TextAlign::Right) bars.moveRight(area.right());
  items.push_back(ModulesItem{bars, *modules});
  if (showText) {
    const QRectF line(bars.bottomLeft(), QSizeF(bars.width(), textHeight));
    items.push_back(placeLine(toQString(text), textFont, line, TextAlign::Center, false));
  }
}

}  // namespace bobinix::report
