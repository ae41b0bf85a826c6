#pragma once

// File names are Windows-1252 text inside the program; the file system gets
// them in its own encoding (UTF-8 on Linux) through these helpers.

#include <filesystem>
#include <string>
#include <string_view>

namespace bobinix {

std::filesystem::path nativePath(std::string_view ansiPath);
std::string ansiPath(const std::filesystem::path& path);

// The whole file as bytes; EFileError with the system's reason when it
// cannot be read.
std::string readFile(std::string_view ansiPath);

}  // namespace bobinix
