#pragma once

// The report as a simple HTML page (UTF-8) fit for an e-mail: each band's
// texts, lines and pictures in rows of tables in band order, pictures and
// barcodes inline.

#include <filesystem>
#include <string>

#include "report/PreparedReport.h"

namespace bobinix::report {

std::string renderHtml(const PreparedReport& report);
// Raises EFileError when the file cannot be written.
void saveHtml(const PreparedReport& report, const std::filesystem::path& file);

}  // namespace bobinix::report
