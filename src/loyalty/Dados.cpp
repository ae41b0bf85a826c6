/*
 * Cuts record fields to their fixed sizes and appends timestamped lines to a daily log file. A log
 * call does nothing while logging is off or no program folder is known; otherwise it makes the
 * folder, starts the day's file with a header if it is not there yet, and adds the line. The log
 * state is shared by reference and receives the file path and the memory text along the way.
 */
#include "loyalty/Dados.h"

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/DateFormat.h"
#include "monitor/FuncoesTexto.h"
#include "monitor/InfoSistema.h"
#include "platform/Files.h"
#include "platform/OutputFile.h"
#include "platform/SystemError.h"

namespace bobinix {
namespace {

constexpr std::string_view kFimDeLinha = "\r\n";

void cortar(std::string& campo, size_t tamanho) {
  if (campo.size() > tamanho) campo.resize(tamanho);
}

void acrescentar(const std::filesystem::path& arquivo, std::string_view texto) {
  platform::OutputFile saida(ansiPath(arquivo), platform::OutputFileMode::append);
  saida.write(texto);
  saida.close();
}

}  // namespace

void ProdutoResgate::CortarCampos() {
  cortar(DS_PRODUTO, kTamanhoDS_PRODUTO);
}

void LinhaLista::CortarCampos() {
  cortar(DS_TEXTO, kTamanhoDS_TEXTO);
  cortar(POSICAO, kTamanhoPOSICAO);
}

// The log state is held by reference and must outlive this object.
TDados::TDados(std::optional<std::filesystem::path> pastaPrograma, LogState& estadoLog,
               Relogio relogio)
    : pastaPrograma_(std::move(pastaPrograma)),
      estadoLog_(estadoLog),
      relogio_(std::move(relogio)) {}

void TDados::RegistraLog(std::string_view mensagem) {
  if (!estadoLog_.logging() || !pastaPrograma_) return;
  // Read once, so the file name and the time in the line agree even around midnight.
  const DateTime agora = relogio_();
  // "LOGs" and the "Logs" the original creates are one folder only where
  // letter case is ignored: the folder made is the one written to.
  const std::filesystem::path pasta = *pastaPrograma_ / "LOGs";
  const std::filesystem::path arquivo = pasta / (FormataDataHoraBR(agora, "YYYYMMDD") + "_Log.txt");
  estadoLog_.setLogFilePath(ansiPath(arquivo));
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  if (erro) {
    throw EFileError::cannotWrite(ansiPath(pasta), platform::systemErrorMessage(erro.value()));
  }
  // A check that fails also reads as "not there", so the header is attempted then too.
  if (!std::filesystem::exists(arquivo, erro)) criarArquivoDoDia(arquivo);
  acrescentar(arquivo, FormataDataHoraBR(agora, "DD/MM/YYYY hh:nn:ss") + " - " +
                           std::string(mensagem) + std::string(kFimDeLinha));
}

void TDados::criarArquivoDoDia(const std::filesystem::path& arquivo) {
  // Set before the header is put together, which reads it back.
  estadoLog_.setMemoryText(FormataBytes(static_cast<int64_t>(MemoriaTotal())));
  const std::string cabecalho =
      ansi("##########Versão:") + VersaoExe() + " ##########" + std::string(kFimDeLinha) +
      ansi("##########Total de Memória Instalada:") + estadoLog_.memoryText() + " ##########" +
      std::string(kFimDeLinha) + std::string(37, '#') + std::string(kFimDeLinha);
  acrescentar(arquivo, cabecalho);
}

}  // namespace bobinix
