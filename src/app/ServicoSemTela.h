#pragma once

// bobinix --headless: the monitor without a display. It polls the drop
// folder with the settings of its INI file, logs every job, and stops on
// SIGTERM or SIGINT between jobs. A failed job pauses its kind until the
// file it left is removed or changed, or until SIGHUP, which also reads the
// settings again.

#include <filesystem>

namespace bobinix::app {

// The exit status of the program. An acceleration above 1 divides the
// polling intervals and the TIMER_TEF wait by it, so a load test lives a
// store's day in minutes; a file's age and the ports' timeouts stay real.
int ExecutarSemTela(const std::filesystem::path& pasta, int aceleracao = 1);

}  // namespace bobinix::app
