/*
 * Gathers eight sizes in one QIcon, so Qt can choose a close one instead of scaling a single
 * picture.
 */
#include "app/IconeAplicacao.h"

namespace bobinix::app {

QIcon IconeAplicacao() {
  QIcon icone;
  for (const int lado : {16, 22, 24, 32, 48, 64, 128, 256})
    icone.addFile(QStringLiteral(":/bobinix/icones/%1/bobinix.png").arg(lado), QSize(lado, lado));
  return icone;
}

}  // namespace bobinix::app
