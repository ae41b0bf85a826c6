#include "monitor/TextoPorta.h"

#include <array>

namespace bobinix {
namespace {

struct TagPorta {
  std::string_view tag;
  std::string_view bytes;
};

using namespace std::string_view_literals;

// ESC/POS GS V 65: feed and cut, the next byte the printer gets being the
// feed; the final cut sends CR LF after it, so that byte is 0D.
constexpr std::string_view kCorte = "\x1D\x56\x41";

// ESC E n (bold), ESC M n (font B / A), GS ! n (double height / normal).
constexpr std::array<TagPorta, 6> kTagsFonte{{
    {"[NEG]", "\x1B\x45\x01"sv},
    {"[/NEG]", "\x1B\x45\x00"sv},
    {"[CON]", "\x1B\x4D\x31"sv},
    {"[/CON]", "\x1B\x4D\x30"sv},
    {"[FS2]", "\x1D\x21\x01"sv},
    {"[/FS2]", "\x1D\x21\x00"sv},
}};

bool contem(std::string_view linha, std::string_view trecho) {
  return linha.find(trecho) != std::string_view::npos;
}

}  // namespace

std::vector<std::string_view> LinhasTexto(std::string_view texto) {
  std::vector<std::string_view> linhas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    const size_t fim = texto.find_first_of("\r\n", inicio);
    if (fim == std::string_view::npos) {
      linhas.push_back(texto.substr(inicio));
      break;
    }
    linhas.push_back(texto.substr(inicio, fim - inicio));
    inicio = fim + (texto.compare(fim, 2, "\r\n") == 0 ? 2 : 1);
  }
  return linhas;
}

std::string BytesLinhaPorta(std::string_view linha) {
  std::string bytes;
  // One cut for either cut tag; the final one adds its CR LF.
  const bool corteFinal = contem(linha, "[CORTEFINAL]");
  if (contem(linha, "[CORTE]") || corteFinal) bytes += kCorte;
  if (corteFinal) bytes += "\r\n";
  for (const TagPorta& tag : kTagsFonte)
    if (contem(linha, tag.tag)) bytes += tag.bytes;
  if (!bytes.empty()) return bytes;
  return std::string(linha) + "\r\n";
}

std::string BytesTextoPorta(std::string_view texto, std::string_view linhaFinal) {
  const std::vector<std::string_view> linhas = LinhasTexto(texto);
  std::string bytes;
  for (std::string_view linha : linhas) bytes += BytesLinhaPorta(linha);
  if (!linhas.empty()) bytes += BytesLinhaPorta(linhaFinal);
  return bytes;
}

}  // namespace bobinix
