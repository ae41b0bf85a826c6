#pragma once

// The report as a PDF document: each page exactly the paper's size (a roll
// makes one page as tall as its content), texts as text.

#include <QByteArray>
#include <filesystem>

#include "report/PreparedReport.h"

namespace bobinix::report {

QByteArray renderPdf(const PreparedReport& report);
// Raises EFileError when the file cannot be written.
void savePdf(const PreparedReport& report, const std::filesystem::path& file);

}  // namespace bobinix::report
