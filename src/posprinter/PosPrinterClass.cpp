#include "posprinter/PosPrinterClass.h"

#include <filesystem>

#include "base/Ansi.h"
#include "platform/Files.h"
#include "posprinter/PosPrinter.h"
#include "posprinter/PosPrinterException.h"
#include "posprinter/raster/BmpRaster.h"
#include "posprinter/raster/ImageRaster.h"
#include "posprinter/raster/Picture.h"

namespace bobinix {

std::string TBxPosPrinterClass::TagBlocoDoModelo(const std::string& /*tag*/,
                                                 const std::string& conteudo) {
  return conteudo;
}

// The code comes back as plain text, so a model without bar codes still prints its characters.
std::string TBxPosPrinterClass::SeqCodigoBarras(const std::string& /*tag*/,
                                                const std::string& codigo) {
  return codigo;
}

std::string TBxPosPrinterClass::SeqQRCode(const std::string& /*conteudo*/) {
  return {};
}

std::string TBxPosPrinterClass::SeqEspacamento(uint8_t espacos) {
  if (espacos == 0) return Cmd.EspacoPadrao;
  // Without a command the spacing byte would reach the printer alone, as if it were text.
  if (Cmd.EspacoLinhas.empty()) return {};
  return Cmd.EspacoLinhas + static_cast<char>(espacos);
}

std::string TBxPosPrinterClass::SeqPaginaCodigo(TBxPosPaginaCodigo /*pagina*/) {
  return {};
}

std::string TBxPosPrinterClass::SeqGaveta(int /*numero*/) {
  return {};
}

// Reads the driver's settings on each call, so a changed spacing or page enters the next
// initialisation. In this base model the result is empty.
std::string TBxPosPrinterClass::SeqInicializacao() {
  return SeqEspacamento(posPrinter_.EspacoEntreLinhas) +
         SeqPaginaCodigo(posPrinter_.PaginaDeCodigo);
}

std::string TBxPosPrinterClass::SeqAvancoLinhas(int linhas) {
  std::string avanco;
  // Each line holds one space before its break. Zero or a negative count gives an empty string.
  for (int i = 0; i < linhas; ++i) avanco += ' ' + Cmd.QuebraLinha;
  return avanco;
}

std::string TBxPosPrinterClass::SeqFonte(AtributoFonte atributo, bool ligar) {
  switch (atributo) {
    case AtributoFonte::afNormal:
      return {};
    case AtributoFonte::afCondensado:
      return ligar ? Cmd.AtivaCondensado : Cmd.DesativaCondensado;
    case AtributoFonte::afExpandido:
      return ligar ? Cmd.AtivaExpandido : Cmd.DesativaExpandido;
    case AtributoFonte::afNegrito:
      return ligar ? Cmd.AtivaNegrito : Cmd.DesativaNegrito;
    case AtributoFonte::afSublinhado:
      return ligar ? Cmd.AtivaSublinhado : Cmd.DesativaSublinhado;
    case AtributoFonte::afInvertido:
      return ligar ? Cmd.AtivaInvertido : Cmd.DesativaInvertido;
    case AtributoFonte::afItalico:
      return ligar ? Cmd.AtivaItalico : Cmd.DesativaItalico;
    case AtributoFonte::afFonteB:
      // There is no command to switch font B off; font A is selected in its place.
      return ligar ? Cmd.FonteTipoB : Cmd.FonteTipoA;
    case AtributoFonte::afAlturaDupla:
      return ligar ? Cmd.AtivaAlturaDupla : Cmd.DesativaAlturaDupla;
  }
  return {};
}

std::string TBxPosPrinterClass::SeqRegiaoPagina() {
  return {};
}

void TBxPosPrinterClass::AoAtivar() {}

void TBxPosPrinterClass::ConsultarStatus(TBxPosPrinterStatus& /*status*/) {}

std::string TBxPosPrinterClass::ConsultarInfo() {
  return {};
}

std::string TBxPosPrinterClass::SeqImagemRaster(const Raster& /*raster*/) {
  return {};
}

std::string TBxPosPrinterClass::SeqLogoGravado() {
  return {};
}

std::string TBxPosPrinterClass::SeqGravarLogo(const Raster& /*raster*/) {
  return {};
}

std::string TBxPosPrinterClass::SeqApagarLogo() {
  return {};
}

std::string TBxPosPrinterClass::SeqImagemDeArquivo(const std::string& nomeArquivo) {
  std::error_code erro;
  // The error_code overload does not throw for a bad path, so a failed check, a missing file and a
  // directory all end in the same exception.
  if (!std::filesystem::is_regular_file(nativePath(nomeArquivo), erro)) {
    throw EPosPrinterException(ansi("Arquivo: ") + nomeArquivo + ansi(" não encontrado"));
  }
  return SeqImagem(RasterDeImagem(loadPictureFile(nomeArquivo), true, 127));
}

std::string TBxPosPrinterClass::SeqImagemDeBMP(std::string_view bmp) {
  return SeqImagem(RasterDeBMP(bmp, true));
}

std::string TBxPosPrinterClass::SeqImagem(const Raster& raster) {
  // Called through here, an override of SeqImagemRaster need not handle an empty raster.
  return raster.empty() ? std::string{} : SeqImagemRaster(raster);
}

}  // namespace bobinix
