#pragma once

#include <QByteArray>
#include <filesystem>

namespace bobinix::report {

// Writes an output file whole; EFileError with the system's reason when it
// cannot.
void saveBytes(const std::filesystem::path& file, const QByteArray& bytes);

}  // namespace bobinix::report
