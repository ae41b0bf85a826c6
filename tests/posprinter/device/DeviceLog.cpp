#include "DeviceLog.h"

#include <fstream>

namespace bobinix::test {
namespace {

// "-- dd/mm hh:nn:ss:zzz ": '9' stands for a digit. Checked by hand because
// std::regex recurses per character and a log line can hold a megabyte.
constexpr std::string_view kStampPattern = "-- 99/99 99:99:99:999 ";

bool hasStamp(const std::string& line) {
  if (line.size() < kStampPattern.size()) return false;
  for (size_t i = 0; i < kStampPattern.size(); ++i) {
    const bool digit = line[i] >= '0' && line[i] <= '9';
    if (kStampPattern[i] == '9' ? !digit : line[i] != kStampPattern[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> deviceLogMessages(const std::filesystem::path& log) {
  std::vector<std::string> messages;
  std::ifstream in(log, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    messages.push_back(hasStamp(line) ? line.substr(kStampPattern.size()) : "NO TIME: " + line);
  }
  return messages;
}

}  // namespace bobinix::test
