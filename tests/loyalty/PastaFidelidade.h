#pragma once

// A drop folder watched by the monitor engine (its host faked, timers fired
// by hand) whose page-printer route is the program's own, with the printed
// documents kept in memory and the loyalty log under the folder at a fixed
// time (09/08/2024 14:35:07).

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "../monitor/AmbienteFalso.h"
#include "app/ImpressoraSistemaRelatorios.h"
#include "base/Errors.h"
#include "loyalty/Dados.h"
#include "monitor/MonitorTrabalhos.h"
#include "report/PreparedReport.h"
#include "report/PrintOptions.h"
#include "support/Fixtures.h"

namespace bobinix::test {

// The first of the pieces that the text does not hold after the ones before
// it; empty when all are there in this order.
std::string ForaDeOrdem(const std::string& texto, const std::vector<std::string>& trechos);

struct DocumentoImpresso {
  report::PreparedReport documento;
  report::PrintOptions opcoes;
};

class PastaFidelidade {
 public:
  static constexpr const char* kImpressora = "BOBINIX_TESTE";

  // Settings: the printer kImpressora, no raw port.
  PastaFidelidade();

  // Drops the request as RELATORIO.TXT and runs the text passes that take it.
  void Soltar(const std::string& pedido);
  void SoltarFixture(const std::string& relativo);

  bool Existe(const std::string& nome) const;
  std::string Ler(const std::string& nome) const;
  // The messages of the loyalty log (EntradasDoLog).
  std::vector<std::string> Log() const;

  // The only document printed.
  const DocumentoImpresso& Impresso() const;
  // `pdftotext -layout` of it, as UTF-8.
  std::string Texto() const;
  // Drawn at a receipt printer's 203 dots per inch.
  QImage Imagem() const;

  TempDir pasta;
  AmbienteFalso ambiente;
  LogState estadoLog;
  TDados dados{pasta.path(), estadoLog, [] { return encodeDateTime({2024, 8, 9, 14, 35, 7, 0}); }};
  std::vector<DocumentoImpresso> impressos;
  // The printer fails at this document (1 for the first), 0 never.
  size_t falhaNoDocumento = 0;
  std::vector<PedidoNaoAtendido> naoAtendidos;
  app::ImpressoraSistemaRelatorios impressora{
      pasta.path(), dados,
      [this](const report::PreparedReport& documento, const report::PrintOptions& opcoes) {
        if (impressos.size() + 1 == falhaNoDocumento) throw Exception("impressora desligada");
        impressos.push_back({documento, opcoes});
      },
      [this](const PedidoNaoAtendido& pedido) { naoAtendidos.push_back(pedido); }};
  MonitorTrabalhos monitor{pasta.path(), ambiente, impressora};
};

}  // namespace bobinix::test
