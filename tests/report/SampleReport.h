#pragma once

// A small receipt laid out with the engine the way the product's layouts
// are: header, title, item rows, a band its callback hides, a total, a long
// note that wraps, a footer.

#include <string>
#include <vector>

#include "report/Report.h"

namespace bobinix::report::test {

struct SampleItem {
  std::string description;
  std::string value;  // as printed: "12,50"
};

class SampleReport {
 public:
  explicit SampleReport(int rollWidthPx = 302);

  Report report;
  std::vector<SampleItem> items{
      {"CAFE TORRADO 500G", "12,50"}, {"LEITE INTEGRAL 1L", "4,99"}, {"PAO FRANCES KG", "15,90"}};
  // The note's words, in print order.
  static const std::string kNote;
};

}  // namespace bobinix::report::test
