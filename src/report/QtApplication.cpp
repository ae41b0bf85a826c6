#include "report/QtApplication.h"

#include <QApplication>
#include <cstdlib>

namespace bobinix::report {
namespace {

// Without a display Qt would refuse to start; a platform chosen by the user
// is kept.
void drawOffscreenWithoutDisplay() {
#ifndef _WIN32
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
}

}  // namespace

void ensureQtApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  drawOffscreenWithoutDisplay();
  static int argc = 1;
  static char name[] = "bobinix";
  static char* argv[] = {name, nullptr};
  // Lives until the program ends, as Qt expects of its application object.
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

}  // namespace bobinix::report
