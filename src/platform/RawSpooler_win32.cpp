/*
 * Lists the printers winspool knows and sends raw bytes to one of them as a single job. A job runs
 * in a fixed order: open the printer, start the document and its page, write until the bytes run
 * out, end the page, then the document.
 */
#include <windows.h>

#include <winspool.h>

#include <vector>

#include "base/Ansi.h"
#include "platform/RawSpooler.h"
#include "platform/SystemError.h"
#include "platform/win32/WideText.h"

namespace bobinix::platform {
namespace {

[[noreturn]] void failJob(const std::string& printer, std::string_view action) {
  throw ESpoolerError(ansi("Erro ao ") + std::string(action) + " na impressora " + printer + ": " +
                      systemErrorMessage(lastSystemError()));
}

// The first call only asks for the length, which counts the closing null: "Abc" needs 4, and the
// name is cut back to 3 before conversion. Empty when no default can be read.
std::string defaultPrinter() {
  DWORD length = 0;
  GetDefaultPrinterW(nullptr, &length);
  if (length == 0) return {};
  std::wstring name(length, L'\0');
  if (!GetDefaultPrinterW(name.data(), &length)) return {};
  name.resize(length > 0 ? length - 1 : 0);
  return win32::ansiFromWide(name);
}

class OpenPrinter {
 public:
  explicit OpenPrinter(const std::string& name) {
    std::wstring wide = win32::wideFromAnsi(name);
    // A failed open leaves nullptr, which printRaw reports as printerNotFound.
    if (!OpenPrinterW(wide.data(), &handle_, nullptr)) handle_ = nullptr;
  }
  ~OpenPrinter() {
    if (handle_ != nullptr) ClosePrinter(handle_);
  }
  OpenPrinter(const OpenPrinter&) = delete;
  OpenPrinter& operator=(const OpenPrinter&) = delete;

  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};

}  // namespace

SpoolerPrinters spoolerPrinters() {
  SpoolerPrinters printers;
  constexpr DWORD kWhich = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  DWORD needed = 0;
  DWORD count = 0;
  // Called without a buffer, this fails but tells how many bytes the list needs.
  EnumPrintersW(kWhich, nullptr, 4, nullptr, 0, &needed, &count);
  if (needed == 0) return printers;
  // Holds the records and also the strings they point to, so it must live until the loop has
  // copied the names.
  std::vector<BYTE> buffer(needed);
  if (!EnumPrintersW(kWhich, nullptr, 4, buffer.data(), needed, &needed, &count)) return printers;
  const auto* info = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
  const std::string current = defaultPrinter();
  for (DWORD i = 0; i < count; ++i) {
    printers.names.push_back(win32::ansiFromWide(info[i].pPrinterName));
    if (printers.names.back() == current) printers.defaultIndex = static_cast<int>(i);
  }
  return printers;
}

RawJobResult printRaw(const std::string& printer, const std::string& documentName,
                      std::string_view bytes) {
  const OpenPrinter spooler(printer);
  if (spooler.get() == nullptr) return RawJobResult::printerNotFound;

  std::wstring title = win32::wideFromAnsi(documentName);
  wchar_t raw[] = L"RAW";
  // The output file stays null, so the job goes to the printer.
  DOC_INFO_1W document{title.data(), nullptr, raw};
  if (StartDocPrinterW(spooler.get(), 1, reinterpret_cast<BYTE*>(&document)) == 0)
    failJob(printer, "iniciar o documento");
  StartPagePrinter(spooler.get());
  // The spooler may take only part: of 10000 bytes with 4096 taken, the next turn offers the
  // remaining 5904.
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WritePrinter(spooler.get(), const_cast<char*>(bytes.data()),
                      static_cast<DWORD>(bytes.size()), &written) ||
        written == 0) {
      // Drops the partly written job, so that it is not printed cut short.
      AbortPrinter(spooler.get());
      failJob(printer, "enviar os dados");
    }
    bytes.remove_prefix(written);
  }
  EndPagePrinter(spooler.get());
  if (!EndDocPrinter(spooler.get())) failJob(printer, "concluir o trabalho");
  return RawJobResult::sent;
}

}  // namespace bobinix::platform
