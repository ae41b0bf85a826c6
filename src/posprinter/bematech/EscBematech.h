/*
 * Builds the byte sequences of Bematech's own command set: the constructor fills the command
 * table, the Seq methods return commands for the caller to send, and the Consultar methods
 * exchange bytes with the printer.
 */
#pragma once

// Bematech receipt printers in their own (non-ESC/POS) mode.

#include <string>

#include "posprinter/PosPrinterClass.h"

namespace bobinix {

class TBxEscBematech : public TBxPosPrinterClass {
 public:
  explicit TBxEscBematech(TBxPosPrinter& posPrinter);

  std::string SeqCodigoBarras(const std::string& tag, const std::string& codigo) override;
  std::string SeqQRCode(const std::string& conteudo) override;
  std::string SeqPaginaCodigo(TBxPosPaginaCodigo pagina) override;
  std::string SeqGaveta(int numero) override;
  std::string SeqInicializacao() override;
  void ConsultarStatus(TBxPosPrinterStatus& status) override;
  std::string ConsultarInfo() override;
  std::string SeqImagemRaster(const Raster& raster) override;
  std::string SeqLogoGravado() override;
  std::string SeqGravarLogo(const Raster& raster) override;
  std::string SeqApagarLogo() override;

 private:
  // SeqGravarLogo and SeqApagarLogo call this first; it throws unless KeyCode1 is 1 and KeyCode2
  // is 0.
  void ValidarLogoLegado() const;
};

}  // namespace bobinix
