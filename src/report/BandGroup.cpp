/*
 * Builds a group's bands and nested groups. Each is owned through a unique_ptr, so the references
 * handed back stay valid while the vectors grow.
 */
#include "report/BandGroup.h"

namespace bobinix::report {

Band& BandGroup::addHeader(double height) {
  return *headers_.emplace_back(std::make_unique<Band>(report_, height));
}

Band& BandGroup::addDetail(double height) {
  auto band = std::make_unique<Band>(report_, height);
  // Taken before the move, which leaves `band` null.
  Band& added = *band;
  details_.emplace_back(std::move(band));
  return added;
}

BandGroup& BandGroup::addSubDetail() {
  auto group = std::make_unique<BandGroup>(report_);
  BandGroup& added = *group;
  details_.emplace_back(std::move(group));
  return added;
}

Band& BandGroup::addFooter(double height) {
  return *footers_.emplace_back(std::make_unique<Band>(report_, height));
}

}  // namespace bobinix::report
