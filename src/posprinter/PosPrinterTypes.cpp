#include "posprinter/PosPrinterTypes.h"

#include <array>
#include <cstddef>

#include "base/Ansi.h"

namespace bobinix {
namespace {

// A name too many does not compile, but one too few leaves an empty name at the end without an
// error.
constexpr std::array<std::string_view, 9> kModelos{"ppTexto",      "ppEscPosEpson", "ppEscBematech",
                                                   "ppEscDaruma",  "ppEscVox",      "ppEscDiebold",
                                                   "ppEscEpsonP2", "ppCustomPos",   "ppEscPosStar"};

constexpr std::array<std::string_view, 7> kPaginas{"pcNone", "pc437",  "pc850", "pc852",
                                                   "pc860",  "pcUTF8", "pc1252"};

constexpr std::array<std::string_view, kQuantidadeTiposStatus> kStatus{
    "stErro",       "stNaoSerial", "stPoucoPapel",  "stSemPapel",   "stGavetaAberta",
    "stImprimindo", "stOffLine",   "stTampaAberta", "stErroLeitura"};

template <class E, std::size_t N>
std::string_view nomeDe(const std::array<std::string_view, N>& nomes, E valor) {
  // A negative value turns into a huge index here, so the one comparison below catches both ends
  // and gives an empty name.
  const auto indice = static_cast<std::size_t>(valor);
  return indice < N ? nomes[indice] : std::string_view{};
}

}  // namespace

std::string_view NomeEnum(TBxPosPrinterModelo modelo) {
  return nomeDe(kModelos, modelo);
}
std::string_view NomeEnum(TBxPosPaginaCodigo pagina) {
  return nomeDe(kPaginas, pagina);
}
std::string_view NomeEnum(TBxPosTipoStatus status) {
  return nomeDe(kStatus, status);
}

// "PC850" matches index 2 and gives pc850. Blanks are not trimmed, so " pc850" finds nothing.
std::optional<TBxPosPaginaCodigo> PaginaCodigoDoNome(std::string_view nome) {
  const std::string procurado = lowerAnsi(nome);
  for (std::size_t i = 0; i < kPaginas.size(); ++i) {
    if (lowerAnsi(kPaginas[i]) == procurado) return static_cast<TBxPosPaginaCodigo>(i);
  }
  return std::nullopt;
}

}  // namespace bobinix
