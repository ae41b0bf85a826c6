#include <windows.h>

#include "base/Errors.h"
#include "platform/BematechLibrary.h"
#include "platform/SharedLibrary.h"

namespace bobinix::platform {
namespace {

using IniciaPorta = int(WINAPI*)(const char*);
using FechaPorta = int(WINAPI*)();

struct BematechLibrary {
  IniciaPorta iniciaPorta = nullptr;
  FechaPorta fechaPorta = nullptr;
};

// A shop without Bematech's library (or with one missing either function)
// still starts and prints.
BematechLibrary load() {
  try {
    const SharedLibrary library = SharedLibrary::open("MP2032.DLL");
    return {reinterpret_cast<IniciaPorta>(library.function("IniciaPorta")),
            reinterpret_cast<FechaPorta>(library.function("FechaPorta"))};
  } catch (const EFileError&) {
    return {};
  }
}

}  // namespace

// Loaded once, at the first call, and kept for the life of the program, as
// a library bound at start would be.
void bematechOpenAndClosePort(const std::string& ansiPort) {
  static const BematechLibrary library = load();
  if (library.iniciaPorta == nullptr) return;
  library.iniciaPorta(ansiPort.c_str());
  library.fechaPorta();
}

}  // namespace bobinix::platform
