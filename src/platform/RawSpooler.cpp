/*
 * Looks for an exact match, letter case included, in a freshly fetched printer list.
 */
#include "platform/RawSpooler.h"

namespace bobinix::platform {

bool isInstalledPrinter(std::string_view name) {
  for (const std::string& printer : spoolerPrinters().names)
    if (printer == name) return true;
  return false;
}

}  // namespace bobinix::platform
