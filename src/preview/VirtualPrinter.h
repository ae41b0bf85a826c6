#pragma once

// A virtual network receipt printer: it accepts connections as an Ethernet
// printer does on port 9100, answers the status requests of our driver in
// the state it is told to play, and keeps each job it receives in a folder
// as the raw bytes (.prn), the picture of the roll (.png) and its text
// (.txt). It serves until a stop is requested (Ctrl+C, SIGTERM).

#include <functional>
#include <string>

#include "platform/TcpListener.h"
#include "preview/JobFolder.h"
#include "preview/ReceiptPreview.h"
#include "preview/StatusResponder.h"

namespace bobinix::preview {

struct VirtualPrinterOptions {
  std::string host = "127.0.0.1";
  std::string port = "9100";
  std::string folder;  // Windows-1252, as every name inside
  PreviewOptions preview;
  PrinterState state = PrinterState::Online;
};

class VirtualPrinter {
 public:
  // What it did, one Windows-1252 line at a time.
  using Report = std::function<void(const std::string& line)>;

  VirtualPrinter(VirtualPrinterOptions options, Report report);

  // ESocketError when the address cannot be had; the port listened on.
  int Listen();
  void Serve();

 private:
  void ServeConnection(platform::TcpConnection& connection);
  void Finish(std::string& job);

  VirtualPrinterOptions options_;
  Report report_;
  platform::TcpListener listener_;
  JobFolder folder_;
};

}  // namespace bobinix::preview
