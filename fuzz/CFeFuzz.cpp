// Any file as a CF-e sale, through the reader the monitor uses.
#include "base/Errors.h"
#include "sat/CFe.h"

using namespace bobinix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TCFe cfe;
  try {
    cfe.DefineXML(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const Exception&) {
    // Dates that do not exist and item numbers that are not numbers.
  }
  return 0;
}
