/*
 * Declares the Epson command set as overrides of TBxPosPrinterClass, with the printer object
 * passed in as the source of settings and the link to the device. Most overrides return command
 * bytes, while the two Consultar methods query the printer.
 */
#pragma once

// Epson ESC/POS: the command set most receipt printers speak.

#include <string>

#include "posprinter/PosPrinterClass.h"

namespace bobinix {

class TBxEscPosEpson : public TBxPosPrinterClass {
 public:
  explicit TBxEscPosEpson(TBxPosPrinter& posPrinter);

  std::string SeqCodigoBarras(const std::string& tag, const std::string& codigo) override;
  std::string SeqQRCode(const std::string& conteudo) override;
  std::string SeqPaginaCodigo(TBxPosPaginaCodigo pagina) override;
  std::string SeqGaveta(int numero) override;
  std::string SeqFonte(AtributoFonte atributo, bool ligar) override;
  std::string SeqRegiaoPagina() override;
  void ConsultarStatus(TBxPosPrinterStatus& status) override;
  std::string ConsultarInfo() override;
  std::string SeqImagemRaster(const Raster& raster) override;
  std::string SeqLogoGravado() override;
  std::string SeqGravarLogo(const Raster& raster) override;
  std::string SeqApagarLogo() override;

  // NV graphics keys must be printable ASCII (32..126).
  void ValidarKeyCodes() const;

 private:
  bool UsaGraficosNV() const;
  // Computes the ESC ! byte from the style in force plus this one change, without altering the
  // printer's recorded style.
  std::string SeqFonteCombinada(AtributoFonte atributo, bool ligar) const;
};

}  // namespace bobinix
