#pragma once

// The reports module of bobinix-cli (bobinix-cli-relatorios.so): the
// commands that draw pages with Qt open it when they run, so every other
// command starts without Qt's libraries.

#include "platform/SharedLibrary.h"

namespace bobinix::cli {

// Opened once, beside the program (the build tree) or where it is installed.
// EFileError naming the module when it is missing or broken.
const platform::SharedLibrary& ModuloRelatorios();

}  // namespace bobinix::cli
