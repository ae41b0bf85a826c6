#pragma once

// A printer model: the command bytes of one brand's command set. The base
// class is the plain-text model ("Texto"): no commands, lines end in CR LF.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "posprinter/PosComandos.h"
#include "posprinter/PosPrinterTypes.h"
#include "posprinter/raster/Raster.h"

namespace bobinix {

class TBxPosPrinter;

class TBxPosPrinterClass {
 public:
  explicit TBxPosPrinterClass(TBxPosPrinter& posPrinter) : posPrinter_(posPrinter) {}
  virtual ~TBxPosPrinterClass() = default;
  TBxPosPrinterClass(const TBxPosPrinterClass&) = delete;
  TBxPosPrinterClass& operator=(const TBxPosPrinterClass&) = delete;

  TBxPosComandos Cmd;
  TBxPosRazaoColunaFonte RazaoColunaFonte;
  // Tags the model cannot print; document printers ask before using one.
  std::vector<std::string> TagsSemSuporte;
  std::string NomeModelo = "Texto";

  // Returning the content unchanged means "no handling of my own".
  virtual std::string TagBlocoDoModelo(const std::string& tag, const std::string& conteudo);
  virtual std::string SeqCodigoBarras(const std::string& tag, const std::string& codigo);
  virtual std::string SeqQRCode(const std::string& conteudo);
  virtual std::string SeqEspacamento(uint8_t espacos);
  virtual std::string SeqPaginaCodigo(TBxPosPaginaCodigo pagina);
  virtual std::string SeqGaveta(int numero);
  virtual std::string SeqInicializacao();
  virtual std::string SeqAvancoLinhas(int linhas);
  virtual std::string SeqFonte(AtributoFonte atributo, bool ligar);
  virtual std::string SeqRegiaoPagina();
  virtual void AoAtivar();
  virtual void ConsultarStatus(TBxPosPrinterStatus& status);
  virtual std::string ConsultarInfo();
  virtual std::string SeqImagemRaster(const Raster& raster);
  virtual std::string SeqLogoGravado();
  virtual std::string SeqGravarLogo(const Raster& raster);
  virtual std::string SeqApagarLogo();

  // A picture file (PNG, JPEG, BMP), dark dots printed; EPosPrinterException
  // "Arquivo: ... não encontrado" when there is no such file.
  std::string SeqImagemDeArquivo(const std::string& nomeArquivo);
  // The bytes of a monochrome BMP.
  std::string SeqImagemDeBMP(std::string_view bmp);
  // SeqImagemRaster, or nothing for an empty raster.
  std::string SeqImagem(const Raster& raster);

 protected:
  TBxPosPrinter& PosPrinter() const { return posPrinter_; }

 private:
  TBxPosPrinter& posPrinter_;
};

}  // namespace bobinix
