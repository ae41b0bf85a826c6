#pragma once

// What the loyalty log keeps between requests: the switch a request sets with
// IN_LOG, the file being written and the memory text of its header. Texts
// are Windows-1252 and empty at start.

#include <string>
#include <string_view>

namespace bobinix {

class LogState {
 public:
  const std::string& logSwitch() const { return logSwitch_; }
  void setLogSwitch(std::string_view value) { logSwitch_ = value; }
  // Entries are written only while the switch is exactly "T".
  bool logging() const { return logSwitch_ == "T"; }

  const std::string& logFilePath() const { return logFilePath_; }
  void setLogFilePath(std::string_view path) { logFilePath_ = path; }

  const std::string& memoryText() const { return memoryText_; }
  void setMemoryText(std::string_view text) { memoryText_ = text; }

 private:
  std::string logSwitch_;
  std::string logFilePath_;
  std::string memoryText_;
};

// The one state of this process, shared by the request handler and the log.
LogState& logState();

}  // namespace bobinix
