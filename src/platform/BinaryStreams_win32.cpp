#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/BinaryStreams.h"

namespace bobinix::platform {

void useBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void useUtf8Console() {
  SetConsoleOutputCP(CP_UTF8);
}

}  // namespace bobinix::platform
