#pragma once

// Helpers shared by the CF-e model tests.

#include <ostream>
#include <string>

#include "format/Currency.h"
#include "platform/Files.h"
#include "support/Fixtures.h"

namespace bobinix {

// gtest prints fixed-point amounts as numbers, not as raw bytes.
inline void PrintTo(const Currency& valor, std::ostream* os) {
  *os << valor.toDouble();
}

namespace test {

inline std::string satFixture(const std::string& nome) {
  return ansiPath(fixturePath("sat/" + nome));
}

inline Currency reais(double valor) {
  return Currency::fromDouble(valor);
}

}  // namespace test
}  // namespace bobinix
