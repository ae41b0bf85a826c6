// Parameter strings and item lists of any shape, and the text helpers that
// print their values.
#include "FuzzInput.h"
#include "base/Errors.h"
#include "monitor/FuncoesTexto.h"
#include "monitor/Parametros.h"

using namespace bobinix;

namespace {

// One input byte spans the whole width range: 0 gives -2 and 255 gives 253, so negative and zero
// widths are tried too.
void textoDeCampo(fuzz::FuzzInput& input, const std::string& valor) {
  FormataTexto(valor, input.number(-2, 253), input.flag(), static_cast<char>(input.number(0, 255)));
  FormataCNPJCPF(valor);
  // Widening one factor makes the product 64-bit, so two extreme 32-bit values cannot overflow it.
  FormataBytes(input.int32() * int64_t{input.int32()});
  try {
    DigitoVerificador(valor);
  } catch (const EConvertError&) {
    // Fewer than seven digits.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const std::string name = input.text();
  const std::string separator = input.text();
  const int n = input.number(-2, 12);
  textoDeCampo(input, name);
  // Takes what the earlier draws left, so moving a draw changes what saved inputs mean.
  std::string text = input.rest();
  ValorParametro(name, text);
  NomeItem(text);
  ContaOcorrencias(text, separator);
  ItemN(text, n, "x", separator.empty() ? ";" : separator);
  // Keeps text whole for RemoveParametro.
  std::string copy = text;
  RemoveItemN(copy, n, separator.empty() ? ";" : separator);
  RemoveParametro(text, name);
  return 0;
}
