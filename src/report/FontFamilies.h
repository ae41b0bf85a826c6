#pragma once

// The one place where the layouts' Windows font names meet the fonts this
// platform has.

#include <QString>
#include <string_view>

namespace bobinix::report {

// The family that serves `family` here: on Linux the metric twins of
// fonts-liberation2 and DejaVu's monospaced face (fonts-dejavu-core); on
// Windows the name itself.
QString platformFamily(std::string_view family);

}  // namespace bobinix::report
