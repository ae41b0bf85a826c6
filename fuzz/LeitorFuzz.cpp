// Any text through every reader operation: groups at every level, fields of
// every kind, attributes, entity decoding.
#include "FuzzInput.h"
#include "base/Errors.h"
#include "sat/Leitor.h"

using namespace bobinix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const std::string group = input.text();
  const std::string field = input.text();
  const auto kind = static_cast<TipoCampo>(input.number(0, 10));
  const int occurrence = input.number(1, 4);
  TLeitor leitor;
  leitor.Arquivo = input.rest();
  for (int level = 1; level <= 3; ++level) leitor.ExtraiGrupo(level, group, "", occurrence);
  try {
    // The first read searches the group, the second uses its index: both
    // must find the same content.
    const FieldValue direct = leitor.LeCampo(kind, field, group);
    if (!(leitor.LeCampo(kind, field, group) == direct)) __builtin_trap();
  } catch (const Exception&) {
    // Impossible dates are reported, never crash.
  }
  leitor.LeAtributo(field, group);
  leitor.LeCNPJouCPF();
  TLeitor::DecodificaEntidades(leitor.Arquivo);
  return 0;
}
