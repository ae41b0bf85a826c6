#pragma once

// Printing a report on an installed printer, and the preview window.

#include "report/PreparedReport.h"
#include "report/PrintOptions.h"

namespace bobinix::report {

// Prints on the named printer, or the default one; false when the user
// cancels the print dialog. Raises EReportError when the printer does not
// exist or printing cannot start.
bool printReport(const PreparedReport& report, const PrintOptions& options);

// A modal preview window from which the user may print. Needs a display
// (EReportError otherwise).
void showPreview(const PreparedReport& report, const PrintOptions& options);

}  // namespace bobinix::report
