#pragma once

// Bands over a data source: headers printed once, then for each row its
// detail bands and nested sub-details in the order they were added, then
// the footers, which print even when there are no rows (their callbacks may
// skip them). The report's main group holds the title and summary bands as
// its headers and footers; a sub-detail is a group inside another's detail.

#include <memory>
#include <variant>
#include <vector>

#include "report/Band.h"
#include "report/DataSource.h"

namespace bobinix::report {

class BandGroup {
 public:
  explicit BandGroup(const Report& report) : report_(report) {}
  BandGroup(const BandGroup&) = delete;
  BandGroup& operator=(const BandGroup&) = delete;

  DataSource data;
  // The row being printed (0 outside the rows).
  int row() const { return row_; }

  Band& addHeader(double height);
  Band& addDetail(double height);
  BandGroup& addSubDetail();
  Band& addFooter(double height);

 private:
  friend class ReportGenerator;

  using Part = std::variant<std::unique_ptr<Band>, std::unique_ptr<BandGroup>>;

  const Report& report_;
  std::vector<std::unique_ptr<Band>> headers_;
  std::vector<Part> details_;
  std::vector<std::unique_ptr<Band>> footers_;
  int row_ = 0;
};

}  // namespace bobinix::report
