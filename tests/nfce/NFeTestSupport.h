#pragma once

// Loading helpers shared by the NF-e tests.

#include <string>

#include "nfce/BxNFe.h"
#include "support/Fixtures.h"

namespace bobinix::test {

// The first document of a fixture loaded into a component.
inline const TNFe& carregaNFe(TBxNFe& componente, const std::string& fixture) {
  componente.NotasFiscais.CarregaArquivo(fixturePath("nfce/" + fixture).string());
  return componente.NotasFiscais.Items(0).NFe;
}

}  // namespace bobinix::test
