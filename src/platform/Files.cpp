#include "platform/Files.h"

#include <fstream>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "platform/SystemError.h"

namespace bobinix {

std::filesystem::path nativePath(std::string_view ansiPath) {
  const std::string utf8 = ansiToUtf8(ansiPath);
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string ansiPath(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return utf8ToAnsi(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

namespace {

// Appends what is left in the stream, stopping at the size limit.
void appendStream(std::istream& in, std::string_view name, std::string& content) {
  char chunk[64 * 1024];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    if (content.size() + static_cast<size_t>(in.gcount()) > kTamanhoMaximoArquivo) {
      throw EFileError::tooLarge(name, kTamanhoMaximoArquivo);
    }
    content.append(chunk, static_cast<size_t>(in.gcount()));
  }
  if (in.bad())
    throw EFileError::cannotOpen(name, platform::systemErrorMessage(platform::lastSystemError()));
}

}  // namespace

std::string readFile(std::string_view name) {
  const std::filesystem::path path = nativePath(name);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    throw EFileError::cannotOpen(name, ansi("É uma pasta, não um arquivo."));
  }
  // Devices and pipes have no size; reading stops them at the limit too.
  const auto size = std::filesystem::file_size(path, ec);
  const bool sized = !ec;
  if (sized && size > kTamanhoMaximoArquivo)
    throw EFileError::tooLarge(name, kTamanhoMaximoArquivo);
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw EFileError::cannotOpen(name, platform::systemErrorMessage(platform::lastSystemError()));
  std::string content;
  if (sized) content.reserve(size);  // one block, not one per doubling
  appendStream(in, name, content);
  return content;
}

std::string readStream(std::istream& in, std::string_view name) {
  std::string content;
  appendStream(in, name, content);
  return content;
}

void writeFile(std::string_view name, std::string_view content) {
  // Written beside and renamed over it: a failure halfway leaves the old
  // file whole.
  const std::filesystem::path target = nativePath(name);
  std::filesystem::path partial = target;
  partial += ".novo";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (out) out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (out) out.close();
    if (!out) {
      const std::string reason = platform::systemErrorMessage(platform::lastSystemError());
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      throw EFileError::cannotWrite(name, reason);
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, target, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw EFileError::cannotWrite(name, platform::systemErrorMessage(error.value()));
  }
}

}  // namespace bobinix
