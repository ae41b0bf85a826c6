#pragma once

#include <QIcon>

namespace bobinix::app {

// The program's icon (a receipt roll), from the resources built into it:
// the tray finds it also when the program is not installed.
QIcon IconeAplicacao();

}  // namespace bobinix::app
