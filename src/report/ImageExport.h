#pragma once

// The report as one picture: a roll whole, the pages of a sheet report one
// under the other, at the given resolution on white.

#include <QImage>
#include <filesystem>

#include "report/PreparedReport.h"

namespace bobinix::report {

QImage renderImage(const PreparedReport& report, double dpi);
// As PNG; raises EFileError when the file cannot be written.
void savePng(const PreparedReport& report, const std::filesystem::path& file, double dpi);

}  // namespace bobinix::report
