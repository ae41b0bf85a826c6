/*
 * Reads the tags of a footer into one set of print settings and strips them from its text. For
 * example, "[FONTE12/][CEN]Obrigado" gives size 12, centred, and the text "Obrigado".
 */
#include "loyalty/MarcacaoRodape.h"

#include <algorithm>

#include "format/Strings.h"
#include "loyalty/FuncoesFidelidade.h"

namespace bobinix {
namespace {

constexpr std::string_view kAbreFonte = "[FONTE";
constexpr std::string_view kFechaFonte = "/]";

bool contem(std::string_view texto, std::string_view tag) {
  return texto.find(tag) != std::string_view::npos;
}

// The characters between the first "[FONTE" and the first "/]"; empty when
// that "/]" comes first.
std::string_view tamanhoFonte(std::string_view texto) {
  const size_t abre = texto.find(kAbreFonte);
  const size_t fecha = texto.find(kFechaFonte);
  if (abre == std::string_view::npos || fecha == std::string_view::npos) return {};
  const size_t inicio = abre + kAbreFonte.size();
  // An empty size, as in "[FONTE/]", also gives an empty result, because the closing mark then
  // starts exactly at inicio.
  return fecha > inicio ? texto.substr(inicio, fecha - inicio) : std::string_view();
}

}  // namespace

Rodape InterpretaRodape(std::string_view texto) {
  Rodape rodape;
  // Separate ifs, not an else chain: a later match overwrites an earlier one, so "[CEN][DIR]" ends
  // up right-aligned.
  if (contem(texto, "[CEN]")) rodape.alinhamento = AlinhamentoRodape::Centro;
  if (contem(texto, "[DIR]")) rodape.alinhamento = AlinhamentoRodape::Direita;
  if (contem(texto, "[ESQ]")) rodape.alinhamento = AlinhamentoRodape::Esquerda;
  if (contem(texto, "[JUS]")) rodape.alinhamento = AlinhamentoRodape::Justificado;
  rodape.negrito = contem(texto, "[NEG]");
  rodape.italico = contem(texto, "[ITA]");
  rodape.texto = texto;
  const std::string_view tamanho = tamanhoFonte(texto);
  // A size of 0 or one that is no number leaves the tag in the printed text. The tag to remove is
  // rebuilt from the characters as written, not from the capped number, so "[FONTE100/]" sets 72
  // and still disappears.
  if (const int32_t pontos = InteiroOuZero(tamanho); pontos > 0) {
    rodape.pontos = std::min(pontos, kMaiorFonteRodape);
    rodape.texto =
        replaceAll(rodape.texto,
                   std::string(kAbreFonte) + std::string(tamanho) + std::string(kFechaFonte), "");
  }
  for (const std::string_view tag : {"[NEG]", "[ITA]", "[CEN]", "[DIR]", "[ESQ]", "[JUS]"})
    replaceAllInPlace(rodape.texto, tag, "");
  return rodape;
}

}  // namespace bobinix
