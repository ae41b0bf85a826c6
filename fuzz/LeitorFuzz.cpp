// Any text through every reader operation: groups at every level, fields of
// every kind, attributes, entity decoding.
#include "FuzzInput.h"
#include "base/Errors.h"
#include "sat/Leitor.h"

using namespace bobinix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const std::string parent = input.text();
  const std::string child = input.text();
  const std::string field = input.text();
  const auto kind = static_cast<TipoCampo>(input.number(0, 11));
  const int occurrence = input.number(1, 4);
  TLeitor leitor;
  leitor.SetArquivo(input.rest());
  leitor.ExtraiGrupo(1, parent, "", occurrence);
  leitor.ExtraiGrupo(2, child);
  try {
    leitor.LeCampo(kind, field, parent);
  } catch (const Exception&) {
    // Impossible dates and unknown kinds are reported, never crash.
  }
  leitor.LeAtributo(field, child);
  leitor.LeCNPJouCPF();
  TLeitor::DecodificaEntidades(leitor.Arquivo());
  return 0;
}
