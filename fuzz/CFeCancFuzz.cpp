// Any file as a CF-e cancellation.
#include "base/Errors.h"
#include "sat/CFeCanc.h"

using namespace bobinix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TCFeCanc canc;
  try {
    canc.DefineXML(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const Exception&) {
    // Dates that do not exist.
  }
  return 0;
}
