#include "platform/posix/CupsLibrary.h"

#include <string>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "platform/RawSpooler.h"
#include "platform/SharedLibrary.h"

namespace bobinix::platform::posix {
namespace {

template <typename Function>
void bind(const SharedLibrary& library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(library.function(name));
}

}  // namespace

CupsLibrary openCupsLibrary(const char* fileName) {
  try {
    const SharedLibrary library = SharedLibrary::open(fileName);
    CupsLibrary cups{};
    bind(library, "cupsGetDests2", cups.getDests2);
    bind(library, "cupsFreeDests", cups.freeDests);
    bind(library, "cupsGetNamedDest", cups.getNamedDest);
    bind(library, "cupsLastErrorString", cups.lastErrorString);
    bind(library, "cupsCreateJob", cups.createJob);
    bind(library, "cupsStartDocument", cups.startDocument);
    bind(library, "cupsWriteRequestData", cups.writeRequestData);
    bind(library, "cupsFinishDocument", cups.finishDocument);
    return cups;
  } catch (const EFileError& error) {
    throw ESpoolerError(ansi("A biblioteca do CUPS (") + fileName +
                        ansi(") não pôde ser carregada para imprimir pelo spooler: ") +
                        error.what() + ansi(". Instale o pacote libcups2."));
  }
}

const CupsLibrary& cups() {
  static const CupsLibrary library = openCupsLibrary("libcups.so.2");
  return library;
}

}  // namespace bobinix::platform::posix
