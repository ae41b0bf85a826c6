/*
 * Reduces the text of a barcode block to characters its symbology accepts. A table pairs each tag
 * with a filter; the lookup picks the filter, runs it and limits the length of the result.
 * Unsuitable characters are dropped silently, so the caller gets a shorter code and no error. An
 * empty optional means an unknown tag, while an empty string means a known tag with nothing usable
 * in it.
 */
#include "posprinter/BarcodeContent.h"

#include <algorithm>
#include <array>
#include <functional>

#include "format/TextShaping.h"

namespace bobinix {
namespace {

using Filtro = std::function<std::string(std::string_view)>;

std::string apenas(std::string_view texto, bool (*aceito)(unsigned char)) {
  std::string saida;
  for (const char c : texto) {
    if (aceito(static_cast<unsigned char>(c))) saida += c;
  }
  return saida;
}

// Fixed-length codes without their check digit, which the printer adds.
Filtro digitosComZeros(int tamanho) {
  return [tamanho](std::string_view texto) {
    // For <ean13>, "789" becomes "000000000789", 12 digits.
    return PreencheEsquerda(ApenasDigitos(texto), tamanho, '0');
  };
}

std::string digitos(std::string_view texto) {
  return ApenasDigitos(texto);
}

// Interleaved 2 of 5 encodes digits in pairs.
std::string digitosPares(std::string_view texto) {
  std::string numeros = ApenasDigitos(texto);
  // The zero goes in front, where it leaves the number's value alone: "123" becomes "0123".
  if (numeros.size() % 2 != 0) numeros.insert(0, "0");
  return numeros;
}

std::string code39(std::string_view texto) {
  return apenas(texto, [](unsigned char c) {
    // The range from '-' to '9' takes in '.', '/' and the digits. Lower-case letters are dropped,
    // not raised: "ab-12C" gives "-12C".
    return c == ' ' || c == '$' || c == '%' || c == '*' || c == '+' || (c >= '-' && c <= '9') ||
           (c >= 'A' && c <= 'Z');
  });
}

std::string code93(std::string_view texto) {
  return apenas(texto, [](unsigned char c) { return c <= 127; });
}

std::string codabar(std::string_view texto) {
  return apenas(texto, [](unsigned char c) {
    // Here the range runs one further, to ':', and the start and stop letters A to D pass in
    // either case.
    return c == '$' || c == '+' || (c >= '-' && c <= ':') || (c >= 'A' && c <= 'D') ||
           (c >= 'a' && c <= 'd');
  });
}

std::string semFiltro(std::string_view texto) {
  return std::string(texto);
}

}  // namespace

std::optional<std::string> FiltrarCodigoBarras(std::string_view tag, std::string_view conteudo) {
  // The size must match the number of rows. A spare element would have an empty tag and an empty
  // filter, and looking up an empty tag would then call that filter and throw.
  static const std::array<std::pair<std::string_view, Filtro>, 15> kFiltros{{
      {"<upca>", digitosComZeros(11)},
      {"<ean13>", digitosComZeros(12)},
      {"<ean8>", digitosComZeros(7)},
      {"<upce>", digitos},
      {"<code128c>", digitos},
      {"<std>", digitos},
      {"<code11>", digitos},
      {"<msi>", digitos},
      {"<inter>", digitosPares},
      {"<code39>", code39},
      {"<code93>", code93},
      {"<codabar>", codabar},
      {"<code128>", semFiltro},
      {"<code128a>", semFiltro},
      {"<code128b>", semFiltro},
  }};
  const auto filtro = std::find_if(kFiltros.begin(), kFiltros.end(),
                                   [&](const auto& item) { return item.first == tag; });
  if (filtro == kFiltros.end()) return std::nullopt;
  std::string codigo = filtro->second(conteudo);
  // Applied after filtering, so dropped characters do not use up the limit.
  if (codigo.size() > 255) codigo.resize(255);
  return codigo;
}

}  // namespace bobinix
