/*
 * Lists the CUPS queues and sends raw jobs to them. Names cross this boundary in both directions:
 * ANSI in the program, UTF-8 in CUPS. A job goes through a fixed sequence of looking up the queue,
 * creating the job, starting the document, writing the data and finishing; a missing queue is a
 * result, while a later failure throws ESpoolerError.
 */
#include <cups/cups.h>

#include <memory>

#include "format/Ansi.h"
#include "platform/RawSpooler.h"

namespace bobinix::platform {
namespace {

// Owns the array CUPS allocates and frees it with the count it came with; copying is off because
// two owners would free it twice.
class Destinations {
 public:
  Destinations() : count_(cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_)) {}
  ~Destinations() { cupsFreeDests(count_, dests_); }
  Destinations(const Destinations&) = delete;
  Destinations& operator=(const Destinations&) = delete;

  const cups_dest_t* begin() const { return dests_; }
  const cups_dest_t* end() const { return dests_ + count_; }

 private:
  // Must stay declared before count_: members are initialized in this order, and count_'s
  // initializer fills this pointer.
  cups_dest_t* dests_ = nullptr;
  int count_;
};

// Takes the text of the last CUPS error, so call it before another CUPS request replaces that.
[[noreturn]] void failJob(const std::string& printer, std::string_view action) {
  throw ESpoolerError(ansi("Erro ao ") + std::string(action) + " na impressora " + printer + ": " +
                      utf8ToAnsi(cupsLastErrorString()));
}

}  // namespace

SpoolerPrinters spoolerPrinters() {
  SpoolerPrinters printers;
  std::string defaultName;
  const Destinations destinations;
  for (const cups_dest_t& dest : destinations) {
    // Noted before instances are filtered out, because the default may be an instance; its queue
    // name still finds the printer below.
    if (dest.is_default) defaultName = dest.name;
    // Instances are option sets of one queue; the queue is the printer.
    if (dest.instance == nullptr) printers.names.push_back(utf8ToAnsi(dest.name));
  }
  for (size_t i = 0; i < printers.names.size() && !defaultName.empty(); ++i)
    if (printers.names[i] == utf8ToAnsi(defaultName)) printers.defaultIndex = static_cast<int>(i);
  return printers;
}

RawJobResult printRaw(const std::string& printer, const std::string& documentName,
                      std::string_view bytes) {
  const std::string queue = ansiToUtf8(printer);
  const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr),
      [](cups_dest_t* d) { cupsFreeDests(1, d); });
  // Checked before a job exists, so nothing is left in the queue for an unknown printer.
  if (!dest) return RawJobResult::printerNotFound;

  const std::string title = ansiToUtf8(documentName);
  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) failJob(printer, "criar o trabalho");
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, title.c_str(), CUPS_FORMAT_RAW, 1) !=
      HTTP_STATUS_CONTINUE)
    failJob(printer, "iniciar o documento");
  if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
    // Ends the request already begun, so the shared default connection is not left in the middle
    // of a document.
    cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
    failJob(printer, "enviar os dados");
  }
  // Status codes up to this one are the successful ones, so a job accepted with remarks still
  // counts as sent.
  if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE)
    failJob(printer, "concluir o trabalho");
  return RawJobResult::sent;
}

}  // namespace bobinix::platform
