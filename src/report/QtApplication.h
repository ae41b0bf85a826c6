#pragma once

namespace bobinix::report {

// Reports need a Qt application object (fonts, printers). Programs that have
// none (the command line, tests, benchmarks) get a widget application here,
// drawing off screen when the session has no display. Call on the main thread.
void ensureQtApplication();

}  // namespace bobinix::report
