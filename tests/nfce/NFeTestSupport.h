#pragma once

// Loading helpers shared by the NF-e tests.

#include <functional>
#include <string>

#include "base/Errors.h"
#include "format/DateTime.h"
#include "nfce/BxNFe.h"
#include "support/Fixtures.h"

namespace bobinix::test {

// The first document of a fixture loaded into a component.
inline const TNFe& carregaNFe(TBxNFe& componente, const std::string& fixture) {
  componente.NotasFiscais.CarregaArquivo(fixturePath("nfce/" + fixture).string());
  return componente.NotasFiscais.Items(0).NFe;
}

inline DateTime dataHora(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0) {
  return encodeDateTime({ano, mes, dia, hora, minuto, segundo, 0});
}

// The message of the Exception an action raises.
inline std::string mensagemDe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const Exception& e) {
    return e.what();
  }
  return "(nenhum erro)";
}

}  // namespace bobinix::test
