#include "support/FusoHorario.h"

#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/LocalTime.h"
#include "support/Environment.h"

namespace bobinix::test {

#ifdef _WIN32

namespace {

// The machine's offset in January and July, for the zones tests ask for.
bool maquinaNoFuso(std::string_view zona) {
  const int janeiro = platform::utcOffsetMinutesAt({2024, 1, 15, 12, 0, 0, 0});
  const int julho = platform::utcOffsetMinutesAt({2024, 7, 15, 12, 0, 0, 0});
  // Brasília time has had no daylight saving time since 2019.
  if (zona == "America/Sao_Paulo") return janeiro == -180 && julho == -180;
  if (zona == "UTC") return janeiro == 0 && julho == 0;
  return false;
}

}  // namespace

FusoHorario::FusoHorario(const char* zona) : ativo_(maquinaNoFuso(zona)) {}

FusoHorario::~FusoHorario() = default;

#else

FusoHorario::FusoHorario(const char* zona) {
  if (const char* atual = std::getenv("TZ")) anterior_ = atual;
  setEnvironment("TZ", zona);
  ::tzset();
}

FusoHorario::~FusoHorario() {
  if (anterior_) {
    setEnvironment("TZ", anterior_->c_str());
  } else {
    unsetEnvironment("TZ");
  }
  ::tzset();
}

#endif

}  // namespace bobinix::test
