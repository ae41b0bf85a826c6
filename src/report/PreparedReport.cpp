/*
 * Shifts a band that is already laid out, its rectangle together with its items, whose coordinates
 * are absolute on the page.
 */
#include "report/PreparedReport.h"

namespace bobinix::report {
namespace {

struct MoveDown {
  double dy;

  void operator()(TextItem& item) const {
    item.box.translate(0, dy);
    item.origin.ry() += dy;
  }
  void operator()(LineItem& item) const {
    item.from.ry() += dy;
    item.to.ry() += dy;
  }
  // Takes the items placed by rect alone. An item type with further coordinates needs its own
  // overload, or those would stay behind.
  template <class Item>
  void operator()(Item& item) const {
    item.rect.translate(0, dy);
  }
};

}  // namespace

void PreparedBand::moveBy(double dy) {
  rect.translate(0, dy);
  for (PageItem& item : items) std::visit(MoveDown{dy}, item);
}

}  // namespace bobinix::report
