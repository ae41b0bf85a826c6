#pragma once

// libcups, opened the first time a spooler port is used: linking it would
// load some twenty libraries (TLS, Kerberos, Avahi, D-Bus) into every start
// of the program, even one that never prints through the spooler.

#include <cups/cups.h>

namespace bobinix::platform::posix {

struct CupsLibrary {
  decltype(&cupsGetDests2) getDests2;
  decltype(&cupsFreeDests) freeDests;
  decltype(&cupsGetNamedDest) getNamedDest;
  decltype(&cupsLastErrorString) lastErrorString;
  decltype(&cupsCreateJob) createJob;
  decltype(&cupsStartDocument) startDocument;
  decltype(&cupsWriteRequestData) writeRequestData;
  decltype(&cupsFinishDocument) finishDocument;
};

// The library, opened once. ESpoolerError when it is not installed.
const CupsLibrary& cups();

// Opens the library by its file name; the seam its test uses.
CupsLibrary openCupsLibrary(const char* fileName);

}  // namespace bobinix::platform::posix
