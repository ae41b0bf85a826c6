#pragma once

// A QPrinter set up for a prepared report, shared by printing and preview.

#include <QPrinter>
#include <string>

#include "report/PreparedReport.h"

namespace bobinix::report {

// The named printer, or the system's default without a name; EReportError
// when there is no such printer.
void selectPrinter(QPrinter& printer, const std::string& name);
// The job's name, its copies and the first page's size, without margins.
void setUpJob(QPrinter& printer, const PreparedReport& report, int copies);
// Every page, each at its own size. EReportError when the job cannot start.
void paintOnPrinter(QPrinter& printer, const PreparedReport& report);
// A widget application on a real display: a window there can be answered.
// Off screen, a modal window would wait for an answer that never comes.
bool canShowWindows();

}  // namespace bobinix::report
