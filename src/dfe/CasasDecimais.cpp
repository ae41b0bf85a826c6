#include "dfe/CasasDecimais.h"

#include <algorithm>

namespace bobinix {

void TCasasDecimais::SetqCom(int casas) {
  qCom_ = std::clamp(casas, 0, kMaxqCom);
}

void TCasasDecimais::SetvUnCom(int casas) {
  vUnCom_ = std::clamp(casas, 0, kMaxvUnCom);
}

}  // namespace bobinix
