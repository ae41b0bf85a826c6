#pragma once

// The rows a band group walks: how many, and each field's value as text for
// data texts and sums. Layouts keep their rows in a vector of structs and
// read the row being printed through BandGroup::row() in their callbacks.

#include <functional>
#include <string>
#include <string_view>

namespace bobinix::report {

struct DataSource {
  int rowCount = 1;
  // The value of a field of a row (Windows-1252); may be left empty when no
  // control is bound to a field.
  std::function<std::string(int row, std::string_view field)> field;
};

}  // namespace bobinix::report
