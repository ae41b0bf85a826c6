/*
 * Converts tagged text lines into cdsLista rows, moving the tags into flags and leaving the
 * printable text. It also prepares the digits of barcode rows for drawing.
 */
#include "loyalty/ListaTexto.h"

#include <algorithm>
#include <array>

#include "format/Strings.h"

namespace bobinix {
namespace {

constexpr std::array<std::string_view, 6> kFechamentos{"[/NEG]", "[/ITA]", "[/CEN]",
                                                       "[/DIR]", "[/ESQ]", "[/JUS]"};
constexpr std::array<std::string_view, 6> kMarcas{"[NEG]", "[ITA]", "[CEN]",
                                                  "[DIR]", "[ESQ]", "[JUS]"};
// The order is the priority: a line with both "[DIR]" and "[CEN]" is centred.
constexpr std::array<std::string_view, 4> kPosicoes{"CEN", "DIR", "ESQ", "JUS"};
constexpr std::string_view kBarra = "[BARRA]";

bool contem(std::string_view texto, std::string_view marca) {
  return texto.find(marca) != std::string_view::npos;
}

std::string semMarcas(std::string texto, const std::array<std::string_view, 6>& marcas) {
  for (const std::string_view marca : marcas) replaceAllInPlace(texto, marca, "");
  return texto;
}

}  // namespace

// For example, "[NEG][CEN] TOTAL[/CEN][/NEG]" gives the text "TOTAL", IN_NEGRITO set and POSICAO
// "CEN".
LinhaLista LinhaDaLista(int numero, std::string_view linha) {
  LinhaLista linhaLista;
  linhaLista.NR_SEQ = numero;
  const std::string texto = trim(semMarcas(std::string(linha), kFechamentos));
  // A barcode row returns early, so its style flags and position keep their defaults and other
  // opening tags stay in the text.
  if (contem(texto, kBarra)) {
    linhaLista.IN_BARRA = true;
    linhaLista.DS_TEXTO = replaceAll(texto, kBarra, "");
    return linhaLista;
  }
  linhaLista.IN_NEGRITO = contem(texto, "[NEG]");
  linhaLista.IN_ITALICO = contem(texto, "[ITA]");
  const auto posicao = std::find_if(kPosicoes.begin(), kPosicoes.end(), [&](std::string_view p) {
    return contem(texto, "[" + std::string(p) + "]");
  });
  if (posicao != kPosicoes.end()) linhaLista.POSICAO = *posicao;
  // Trimmed a second time, since removing a tag can expose spaces that stood behind it.
  linhaLista.DS_TEXTO = trim(semMarcas(texto, kMarcas));
  return linhaLista;
}

void PreencheLista(const std::vector<std::string_view>& linhas, TDados& dados) {
  dados.cdsLista.Esvaziar();
  int numero = 0;
  for (const std::string_view linha : linhas)
    dados.cdsLista.Adicionar(LinhaDaLista(++numero, linha));
}

std::string CodigoBarrasLista(std::string_view texto) {
  // "12345" becomes "012345", while "1234", an empty text and one with any non-digit come back
  // unchanged.
  const bool digitos = !texto.empty() && std::all_of(texto.begin(), texto.end(), isDigit);
  if (digitos && texto.size() % 2 != 0) return "0" + std::string(texto);
  return std::string(texto);
}

}  // namespace bobinix
