#pragma once

// The virtual printer's answers to the status requests our driver makes:
// DLE EOT 1, 2 and 4 of the Epson set and GS F8 1 of the Bematech set, with
// the bits the driver reads for each state. A silent printer answers none.

#include <optional>
#include <string>
#include <string_view>

namespace bobinix::preview {

enum class PrinterState {
  Online,
  LowPaper,
  NoPaper,
  CoverOpen,
  DrawerOpen,
  Offline,
  Error,
  Silent
};

// "online", "low-paper", "no-paper", "cover-open", "drawer-open", "offline",
// "error", "silent".
std::optional<PrinterState> PrinterStateNamed(std::string_view name);

class StatusResponder {
 public:
  explicit StatusResponder(PrinterState state) : state_(state) {}

  // The answers to the requests in the bytes received, which may arrive in
  // pieces; whether anything else (a job) came is not its concern.
  std::string Answer(std::string_view received);

  // Bytes that hold status requests and nothing else are no print job.
  static bool OnlyRequests(std::string_view bytes);

 private:
  std::string AnswerTo(std::string_view request) const;

  PrinterState state_;
  std::string tail_;  // a request cut between two pieces
};

}  // namespace bobinix::preview
