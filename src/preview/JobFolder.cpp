/*
 * Stores each job as three files sharing one number. The constructor scans the folder once for the
 * highest number in use, and Save counts on from there in memory, so files that appear later are
 * not noticed.
 */
#include "preview/JobFolder.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "base/Errors.h"
#include "platform/Files.h"
#include "platform/OutputFile.h"
#include "preview/PngFile.h"

namespace bobinix::preview {
namespace {

constexpr const char* kPrefix = "trabalho-";

void Write(const std::filesystem::path& path, const std::string& bytes) {
  platform::OutputFile file(ansiPath(path), platform::OutputFileMode::truncate);
  file.write(bytes);
  file.close();
}

}  // namespace

JobFolder::JobFolder(const std::string& ansiFolder) : folder_(nativePath(ansiFolder)) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) throw EFileError::cannotWrite(ansiFolder, error.message());
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    int number = 0;
    // Extensions are ignored: trabalho-0007.prn and trabalho-0007.png both give 7, making 8 the
    // next number. Other names do not match and are skipped.
    if (std::sscanf(entry.path().filename().string().c_str(), "trabalho-%d", &number) == 1) {
      next_ = std::max(next_, number + 1);
    }
  }
}

std::string JobFolder::Save(const std::string& bytes, const ReceiptPreview& preview) {
  char name[32];
  // The number is used up before anything is written, so a failed save leaves a gap. Above 9999
  // the name simply grows longer.
  std::snprintf(name, sizeof name, "%s%04d", kPrefix, next_++);
  const std::filesystem::path base = folder_ / name;
  Write(std::filesystem::path(base).replace_extension(".prn"), bytes);
  Write(std::filesystem::path(base).replace_extension(".txt"), preview.text);
  const std::filesystem::path png = std::filesystem::path(base).replace_extension(".png");
  Write(png, EncodePng(preview.image));
  return ansiPath(png);
}

}  // namespace bobinix::preview
