#pragma once

// File names are Windows-1252 text inside the program; the file system gets
// them in its own encoding (UTF-8 on Linux) through these helpers.

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

namespace bobinix {

std::filesystem::path nativePath(std::string_view ansiPath);
std::string ansiPath(const std::filesystem::path& path);

// No document, job, picture or tag text the program reads comes near this
// (the largest NF-e is a few megabytes); anything larger is refused before it
// can take the machine's memory.
inline constexpr size_t kTamanhoMaximoArquivo = size_t{32} * 1024 * 1024;

// The whole file as bytes; EFileError with the system's reason when it
// cannot be read or is larger than kTamanhoMaximoArquivo.
std::string readFile(std::string_view ansiPath);
// What is left in the stream, under the same limit; `name` names it in errors.
std::string readStream(std::istream& in, std::string_view name);

// The file holds exactly `content` afterwards, or, when it cannot be
// written (EFileError with the system's reason), what it held before.
void writeFile(std::string_view ansiPath, std::string_view content);

// A new file holding `content`; false, and nothing written, when a file of
// that name is there already. EFileError with the system's reason when it
// cannot be written.
bool writeNewFile(std::string_view ansiPath, std::string_view content);

}  // namespace bobinix
