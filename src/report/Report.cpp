/*
 * Creates the page bands and leaves the layout to a new ReportGenerator for each prepare call.
 */
#include "report/Report.h"

#include "report/ReportGenerator.h"

namespace bobinix::report {

Band& Report::addPageHeader(double height) {
  // Each band has its own allocation, so the returned reference stays valid when the vector grows.
  return *pageHeaders_.emplace_back(std::make_unique<Band>(*this, height));
}

Band& Report::addPageFooter(double height) {
  return *pageFooters_.emplace_back(std::make_unique<Band>(*this, height));
}

double Report::contentWidth() const {
  return mmToPx(paper.widthMm - margins.left - margins.right);
}

PreparedReport Report::prepare() {
  return ReportGenerator(*this).run();
}

}  // namespace bobinix::report
