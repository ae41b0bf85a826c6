#pragma once

// Lays a report's bands out on pages: runs the callbacks, binds data texts
// to their rows, breaks sheets into pages.

#include <vector>

#include "report/Report.h"

namespace bobinix::report {

class ReportGenerator {
 public:
  explicit ReportGenerator(Report& report) : report_(report) {}

  PreparedReport run();

 private:
  void startPage();
  void finishPage();
  void printGroup(BandGroup& group);
  void printBand(Band& band);
  // Binds the band to the current row and runs its callback: whether it prints.
  bool readyToPrint(Band& band);
  PreparedBand drawBand(const Band& band, double top, double height) const;
  FieldReader currentRow() const;

  Report& report_;
  PreparedReport result_;
  PreparedPage page_;
  double cursor_ = 0;   // where the next band goes
  double bodyTop_ = 0;  // below the page headers
  // Page footers are prepared when their page starts, so sheets keep room
  // for them at the foot.
  std::vector<PreparedBand> footers_;
  double footersHeight_ = 0;
  std::vector<const BandGroup*> rows_;  // groups printing a row, innermost last
};

}  // namespace bobinix::report
