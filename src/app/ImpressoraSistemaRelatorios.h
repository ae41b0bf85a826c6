#pragma once

// The page-printer routes on the system's printers: the CF-e extrato, the
// NFC-e DANFE, the loyalty requests and the barcode vouchers through the
// report layouts, TEF vouchers through the plain-text page printer.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "loyalty/Dados.h"
#include "loyalty/RelatorioFidelidade.h"
#include "monitor/ImpressoraSistema.h"
#include "monitor/PastaTrabalhos.h"
#include "monitor/RelatoriosMonitor.h"
#include "textprinter/InsPrinter.h"

namespace bobinix::app {

class ImpressoraSistemaRelatorios final : public ImpressoraSistema {
 public:
  // Told when a loyalty request is left without an answer: refused by a
  // check, or failed while printing. The job itself ends as done, so the
  // text pass goes on.
  using Aviso = std::function<void(const PedidoNaoAtendido& pedido)>;

  // The settings' logo is looked for in pasta, the drop folder; dados is the
  // program's data module, which keeps the loyalty log; the loyalty
  // documents go to `saida`. A program without a Qt application gets one at
  // the first page printed (report::ensureQtApplication).
  ImpressoraSistemaRelatorios(const std::filesystem::path& pasta, TDados& dados,
                              SaidaRelatorio saida = ImprimirNaImpressora, Aviso aviso = {});

  // Raises the picture error of a logo that cannot be read, after every
  // other setting is in place.
  void AplicarConfiguracao(const Configuracao& configuracao) override;

  void ImprimirExtratoCFe(TBxSAT& BxSAT1, TipoExtratoCFe tipo, const GeometriaRelatorio& geometria,
                          const Configuracao& configuracao) override;
  void ImprimirExtratoCancelamento(TCFe& CFe, TCFeCanc& CFeCanc,
                                   const GeometriaRelatorio& geometria,
                                   const Configuracao& configuracao) override;
  void ImprimirDANFe(TBxNFe& BxNFe1, const PedidoDANFe& pedido,
                     const Configuracao& configuracao) override;
  void ImprimirDANFeCancelada(TBxNFe& BxNFe1, const Configuracao& configuracao) override;
  void ImprimirTEFImpressora(const std::filesystem::path& tef,
                             const Configuracao& configuracao) override;
  void ImprimirTEFCodigoBarras(const std::filesystem::path& tef,
                               const Configuracao& configuracao) override;
  void ImprimirRelatorioFidelidade(const std::filesystem::path& relatorio,
                                   const Configuracao& configuracao) override;

  // The window's plain-text page printer, as designed.
  TInsPrinter& InsPrinter1() { return InsPrinter1_; }

 private:
  // The file edtImagem names, when it exists; empty otherwise.
  std::string Logo(const Configuracao& configuracao) const;

  PastaTrabalhos pasta_;
  RelatoriosMonitor relatorios_;
  TInsPrinter InsPrinter1_;
  TDados& dados_;
  SaidaRelatorio saida_;
  Aviso aviso_;
};

// The headless service's page-printer routes: these layouts, drawn off
// screen. A service opens no window, not even a print dialog, whatever
// display the session has.
std::unique_ptr<ImpressoraSistema> RotasDeRelatorioSemTela(
    const std::filesystem::path& pasta, TDados& dados, ImpressoraSistemaRelatorios::Aviso aviso);

}  // namespace bobinix::app
