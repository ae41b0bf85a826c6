#pragma once

// A horizontal strip of the report printed as a whole: a page header, the
// title, one row of a detail, a summary. Its callback runs right before each
// printing and may change its controls or skip it.

#include <functional>
#include <string>

#include "report/Container.h"

namespace bobinix::report {

class Report;

class Band : public Container {
 public:
  Band(const Report& report, double designHeight) : height(designHeight), report_(report) {}

  std::string name;
  double height;  // design height in report pixels
  bool visible = true;
  // Runs before every printing of the band, after its data texts took the
  // row's values; leaving `print` false skips the band this time.
  std::function<void(bool& print)> beforePrint;

  // The height it prints at with its present content, across the report's
  // width: what layouts add up to size their paper.
  double measuredHeight() const;

 private:
  friend class ReportGenerator;

  void bind(const FieldReader& field) { bindControls(field); }
  void draw(std::vector<PageItem>& items, const QRectF& area) const { drawContent(items, area); }

  const Report& report_;
};

}  // namespace bobinix::report
