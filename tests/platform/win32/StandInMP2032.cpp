// A stand-in for Bematech's MP2032.DLL: notes each call in the file that
// BX_MP2032_LOG names.

#include <cstdio>
#include <cstdlib>

namespace {

void note(const char* text) {
  const char* log = std::getenv("BX_MP2032_LOG");
  if (log == nullptr) return;
  if (FILE* file = std::fopen(log, "ab")) {
    std::fputs(text, file);
    std::fclose(file);
  }
}

}  // namespace

extern "C" __declspec(dllexport) int __stdcall IniciaPorta(const char* porta) {
  note("IniciaPorta(");
  note(porta);
  note(")\n");
  return 1;
}

extern "C" __declspec(dllexport) int __stdcall FechaPorta() {
  note("FechaPorta\n");
  return 1;
}
