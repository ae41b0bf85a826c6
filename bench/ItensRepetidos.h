// Documents of many items for the benchmarks, made from real samples.
#pragma once

#include <string>

namespace bobinix {

// The sample at `caminho` with its first item repeated, numbered 1 to `itens`.
std::string ComItensRepetidos(const std::string& caminho, int itens);

}  // namespace bobinix
