/*
 * Replaces a file's content with the given bytes.
 */
#include "report/SaveFile.h"

#include <string_view>

#include "platform/Files.h"
#include "platform/OutputFile.h"

namespace bobinix::report {

void saveBytes(const std::filesystem::path& file, const QByteArray& bytes) {
  platform::OutputFile out(ansiPath(file), platform::OutputFileMode::truncate);
  // The length is passed along because binary output such as a PDF can contain zero bytes.
  out.write(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  out.close();
}

}  // namespace bobinix::report
