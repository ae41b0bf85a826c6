// Parameter strings and item lists of any shape.
#include "FuzzInput.h"
#include "monitor/Parametros.h"

using namespace bobinix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const std::string name = input.text();
  const std::string separator = input.text();
  const int n = input.number(-2, 12);
  std::string text = input.rest();
  ValorParametro(name, text);
  NomeItem(text);
  ContaOcorrencias(text, separator);
  ItemN(text, n, "x", separator.empty() ? ";" : separator);
  std::string copy = text;
  RemoveItemN(copy, n, separator.empty() ? ";" : separator);
  RemoveParametro(text, name);
  return 0;
}
