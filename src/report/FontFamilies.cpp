#include "report/FontFamilies.h"

#include <array>
#include <utility>

#include "base/Ansi.h"
#include "report/QtText.h"

namespace bobinix::report {
namespace {

#ifndef _WIN32
// Liberation Sans, Serif and Mono share Arial's, Times New Roman's and
// Courier New's advance widths, so measured layouts keep their lines. Lucida
// Console has no twin; DejaVu Sans Mono comes closest (0.602 em a character).
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSubstitutes{{
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Lucida Console", "DejaVu Sans Mono"},
}};
#endif

}  // namespace

QString platformFamily(std::string_view family) {
#ifndef _WIN32
  for (const auto& [windows, here] : kSubstitutes)
    if (sameTextAnsi(family, windows)) return toQString(here);
#endif
  return toQString(family);
}

}  // namespace bobinix::report
