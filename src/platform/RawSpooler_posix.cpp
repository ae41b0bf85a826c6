/*
 * Lists the CUPS queues and sends raw bytes to one of them as a job. Callers use ANSI text and
 * CUPS uses UTF-8, so names and titles are converted on the way in and out.
 */
#include <memory>

#include "base/Ansi.h"
#include "platform/RawSpooler.h"
#include "platform/posix/CupsLibrary.h"

namespace bobinix::platform {
namespace {

using posix::cups;

// Owns the array CUPS allocates and frees it with the count it came with; a copy would free it
// twice.
class Destinations {
 public:
  Destinations() : count_(cups().getDests2(CUPS_HTTP_DEFAULT, &dests_)) {}
  ~Destinations() { cups().freeDests(count_, dests_); }
  Destinations(const Destinations&) = delete;
  Destinations& operator=(const Destinations&) = delete;

  const cups_dest_t* begin() const { return dests_; }
  const cups_dest_t* end() const { return dests_ + count_; }

 private:
  // Must stay declared before count_: getDests2 fills it while count_ is being initialised, and in
  // the other order the nullptr would overwrite the list.
  cups_dest_t* dests_ = nullptr;
  int count_;
};

[[noreturn]] void failJob(const std::string& printer, std::string_view action) {
  throw ESpoolerError(ansi("Erro ao ") + std::string(action) + " na impressora " + printer + ": " +
                      utf8ToAnsi(cups().lastErrorString()));
}

}  // namespace

SpoolerPrinters spoolerPrinters() {
  SpoolerPrinters printers;
  std::string defaultName;
  const Destinations destinations;
  for (const cups_dest_t& dest : destinations) {
    if (dest.is_default) defaultName = dest.name;
    // Instances are option sets of one queue; the queue is the printer.
    if (dest.instance == nullptr) printers.names.push_back(utf8ToAnsi(dest.name));
  }
  // The default may be an instance, which is not in the list: for a default "laser/draft" this
  // finds the index of "laser".
  for (size_t i = 0; i < printers.names.size() && !defaultName.empty(); ++i)
    if (printers.names[i] == utf8ToAnsi(defaultName)) printers.defaultIndex = static_cast<int>(i);
  return printers;
}

RawJobResult printRaw(const std::string& printer, const std::string& documentName,
                      std::string_view bytes) {
  const std::string queue = ansiToUtf8(printer);
  // The lookup only tells whether the queue exists; the job is addressed by the queue's name.
  const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
      cups().getNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr),
      [](cups_dest_t* d) { cups().freeDests(1, d); });
  if (!dest) return RawJobResult::printerNotFound;

  const std::string title = ansiToUtf8(documentName);
  const int job = cups().createJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) failJob(printer, "criar o trabalho");
  // The closing 1 marks this as the job's last document.
  if (cups().startDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, title.c_str(), CUPS_FORMAT_RAW,
                           1) != HTTP_STATUS_CONTINUE)
    failJob(printer, "iniciar o documento");
  if (cups().writeRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) !=
      HTTP_STATUS_CONTINUE) {
    cups().finishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
    failJob(printer, "enviar os dados");
  }
  // Status values up to this one are the successful ones, so a job accepted with a remark still
  // counts as sent.
  if (cups().finishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE)
    failJob(printer, "concluir o trabalho");
  return RawJobResult::sent;
}

}  // namespace bobinix::platform
