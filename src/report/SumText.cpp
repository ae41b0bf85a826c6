/*
 * Reads the field of each row anew whenever the text is needed, independently of the row being
 * printed.
 */
#include "report/SumText.h"

#include "format/Convert.h"
#include "format/NumberFormat.h"

namespace bobinix::report {

double SumText::sum() const {
  const DataSource& data = group_.data;
  double total = 0;
  // Calling an empty function would throw; without one the sum is 0.
  if (!data.field) return total;
  for (int row = 0; row < data.rowCount; ++row)
    total += TextoParaNumeroPadrao(data.field(row, field), 0);
  return total;
}

std::string SumText::shownText() const {
  return FormataNumeroBR(sum(), mask);
}

}  // namespace bobinix::report
