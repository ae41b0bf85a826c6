#pragma once

// The page-printer routes of the jobs: the report layer prints them on a
// system printer through its layouts (the CF-e extrato report, the NFC-e
// DANFE report, the plain-text page printer, the list and loyalty layouts).
// The engine loads the documents and decides what is printed; an
// implementation sets its report printers from the settings and prints.

#include <filesystem>
#include <optional>
#include <string>

#include "monitor/Configuracao.h"

namespace bobinix {

class TBxSAT;
class TBxNFe;
class TCFe;
class TCFeCanc;

// Geometry a job gives a report printer; what is not set keeps the value the
// printer holds (its design value, or what an earlier job set).
struct GeometriaRelatorio {
  std::optional<double> MargemSuperior;
  std::optional<double> MargemInferior;
  std::optional<double> MargemDireita;
  std::optional<double> MargemEsquerda;
  std::optional<int> LarguraBobina;
};

enum class TipoExtratoCFe { Venda, Resumo };

struct PedidoDANFe {
  bool resumido = false;
  // Offline contingency without protocol: the consumer's copy, then the
  // establishment's, with the settings' geometry.
  bool duasVias = false;
  GeometriaRelatorio geometria;
};

class ImpressoraSistema {
 public:
  virtual ~ImpressoraSistema() = default;

  // The report printers' own settings (preview, printer dialog, logo,
  // printer name), given at start when the settings file exists and after
  // each successful save; until then they keep their design values. What
  // the jobs read live comes with each call below.
  virtual void AplicarConfiguracao(const Configuracao& configuracao) { (void)configuracao; }

  // False in a program without page printers: there the engine prints what
  // it can on the receipt printer instead.
  virtual bool ImprimePaginas() const { return true; }

  // BxSATExtratoReport1 linked to the component, whose CFe is loaded; items
  // on two lines.
  virtual void ImprimirExtratoCFe(TBxSAT& BxSAT1, TipoExtratoCFe tipo,
                                  const GeometriaRelatorio& geometria,
                                  const Configuracao& configuracao) = 0;
  virtual void ImprimirExtratoCancelamento(TCFe& CFe, TCFeCanc& CFeCanc,
                                           const GeometriaRelatorio& geometria,
                                           const Configuracao& configuracao) = 0;
  // BxNFeDANFCeReport1 with BxNFe1 loaded and its CSC set from the file name.
  virtual void ImprimirDANFe(TBxNFe& BxNFe1, const PedidoDANFe& pedido,
                             const Configuracao& configuracao) = 0;
  virtual void ImprimirDANFeCancelada(TBxNFe& BxNFe1, const Configuracao& configuracao) = 0;
  // The text routes take the job file as it was found and do every step of
  // their route: work file, printing, deleting, the return file.
  virtual void ImprimirTEFImpressora(const std::filesystem::path& tef,
                                     const Configuracao& configuracao) = 0;
  virtual void ImprimirTEFCodigoBarras(const std::filesystem::path& tef,
                                       const Configuracao& configuracao) = 0;
  virtual void ImprimirRelatorioFidelidade(const std::filesystem::path& relatorio,
                                           const Configuracao& configuracao) = 0;
};

// A program without the report layer (the Windows cross build): every route
// fails with a message that says so, before any file is touched.
class ImpressoraSistemaIndisponivel : public ImpressoraSistema {
 public:
  bool ImprimePaginas() const override { return false; }
  void ImprimirExtratoCFe(TBxSAT&, TipoExtratoCFe, const GeometriaRelatorio&,
                          const Configuracao&) override;
  void ImprimirExtratoCancelamento(TCFe&, TCFeCanc&, const GeometriaRelatorio&,
                                   const Configuracao&) override;
  void ImprimirDANFe(TBxNFe&, const PedidoDANFe&, const Configuracao&) override;
  void ImprimirDANFeCancelada(TBxNFe&, const Configuracao&) override;
  void ImprimirTEFImpressora(const std::filesystem::path&, const Configuracao&) override;
  void ImprimirTEFCodigoBarras(const std::filesystem::path&, const Configuracao&) override;
  void ImprimirRelatorioFidelidade(const std::filesystem::path&, const Configuracao&) override;
};

}  // namespace bobinix
