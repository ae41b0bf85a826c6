#pragma once

// The text jobs: TEF vouchers and reports on the raw port named by
// PORTA_IMP (or handed to the page-printer routes), the cash drawer, and the
// return file that answers the point-of-sale application.

#include <filesystem>
#include <string>

#include "monitor/AmbienteMonitor.h"
#include "monitor/Configuracao.h"
#include "monitor/ImpressoraSistema.h"
#include "monitor/PastaTrabalhos.h"

namespace bobinix {

inline constexpr const char* kArquivoRetorno = "RETORNOECF.TXT";
inline constexpr const char* kTrabalhoTEF = "TEF.TMP";
inline constexpr const char* kTrabalhoRelatorio = "RELATORIO.TMP";

// What a text job did.
enum class DesfechoTexto {
  Impresso,
  SemRota,  // neither PORTA_IMP nor a printer name: the file stays
};

class TrabalhosTexto {
 public:
  TrabalhosTexto(const PastaTrabalhos& pasta, ImpressoraSistema& impressoraSistema,
                 const AmbienteMonitor& ambiente);

  // The drawer of the printer this computer shares as BEMATECH.
  void AbrirGaveta();
  // The shared printer the drawer opens: "\\" + computer + "\BEMATECH".
  std::string PortaGaveta() const;
  // This computer's name; on failure "ERRO.txt" gets the reason (once) and
  // the name is empty.
  std::string NomeComputador() const;

  DesfechoTexto ImprimirTEF(const std::filesystem::path& tef, const Configuracao& configuracao);
  DesfechoTexto ImprimirRelatorio(const std::filesystem::path& relatorio,
                                  const Configuracao& configuracao);

 private:
  using RotaPagina = void (ImpressoraSistema::*)(const std::filesystem::path&, const Configuracao&);

  // PORTA_IMP when it is set, else the page-printer route when a printer is
  // named, else nothing.
  DesfechoTexto ImprimirPelaRota(const std::filesystem::path& arquivo, const char* nomeTrabalho,
                                 const Configuracao& configuracao, RotaPagina rotaPagina);
  // The job file renamed to its work file, sent whole to the port, deleted
  // and answered.
  void ImprimirNaPorta(const std::filesystem::path& arquivo, const char* nomeTrabalho,
                       std::string_view linhaFinal, const std::string& porta);

  const PastaTrabalhos& pasta_;
  ImpressoraSistema& impressoraSistema_;
  const AmbienteMonitor& ambiente_;
};

// After a job deleted its work file: writes the one line of the return file
// beside it, unless the work file is still there or an answer not yet taken
// is.
void GravarRetorno(const std::filesystem::path& arquivoTrabalho);

}  // namespace bobinix
