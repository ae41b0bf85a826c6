#include "monitor/TrabalhosTexto.h"

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Strings.h"
#include "monitor/TextoPorta.h"
#include "platform/BematechLibrary.h"
#include "platform/Files.h"
#include "posprinter/device/Device.h"

namespace bobinix {
namespace {

using namespace std::string_view_literals;

// Bematech: GS F9 20 00 (own mode), ESC t 8 (code table), ESC v 140 (drawer
// pulse).
constexpr std::string_view kBytesGaveta = "\x1D\xF9\x20\x00\x1B\x74\x08\x1B\x76\x8C"sv;
constexpr std::string_view kLinhaRetorno = "   1Comando OK!\r\n";
constexpr const char* kArquivoErro = "ERRO.txt";
// The report's closing line is the final cut, as the TEF voucher's.
constexpr std::string_view kLinhaFinal = "[CORTEFINAL]";

// The whole job to the port at once: one spooler job, one connection.
void enviarParaPorta(const std::string& porta, const std::string& documento,
                     std::string_view bytes) {
  TBxDevice dispositivo;
  dispositivo.SetNomeDocumento(documento);
  dispositivo.SetPorta(porta);
  dispositivo.Ativar();
  if (!bytes.empty()) dispositivo.EnviaString(bytes);
  dispositivo.Desativar();
}

}  // namespace

TrabalhosTexto::TrabalhosTexto(const PastaTrabalhos& pasta, ImpressoraSistema& impressoraSistema,
                               const AmbienteMonitor& ambiente)
    : pasta_(pasta), impressoraSistema_(impressoraSistema), ambiente_(ambiente) {}

std::string TrabalhosTexto::NomeComputador() const {
  const platform::ComputerName nome = ambiente_.NomeDoComputador();
  if (nome.error == 0) return nome.name;
  writeNewFile(ansiPath(pasta_.Arquivo(kArquivoErro)),
               ansi("Ocorreu o erro ") + std::to_string(nome.error) +
                   ansi(" ao procurar o nome do computador."));
  return {};
}

std::string TrabalhosTexto::PortaGaveta() const {
  return "\\\\" + NomeComputador() + "\\BEMATECH";
}

void TrabalhosTexto::AbrirGaveta() {
  const std::string porta = PortaGaveta();
  // Without a computer the path names no shared printer.
  if (startsWith(porta, "\\\\\\")) {
    throw Exception(ansi("Não foi possível abrir a gaveta: o nome deste computador não foi "
                         "encontrado (veja ") +
                    kArquivoErro + ")");
  }
  enviarParaPorta(porta, "Bobinix gaveta", kBytesGaveta);
}

DesfechoTexto TrabalhosTexto::ImprimirTEF(const std::filesystem::path& tef,
                                          const Configuracao& configuracao) {
  // The list layout takes every barcode voucher, whatever the port.
  if (configuracao.chkCodigoBarra) {
    impressoraSistema_.ImprimirTEFCodigoBarras(tef, configuracao);
    return DesfechoTexto::Impresso;
  }
  return ImprimirPelaRota(tef, kTrabalhoTEF, configuracao,
                          &ImpressoraSistema::ImprimirTEFImpressora);
}

DesfechoTexto TrabalhosTexto::ImprimirRelatorio(const std::filesystem::path& relatorio,
                                                const Configuracao& configuracao) {
  return ImprimirPelaRota(relatorio, kTrabalhoRelatorio, configuracao,
                          &ImpressoraSistema::ImprimirRelatorioFidelidade);
}

DesfechoTexto TrabalhosTexto::ImprimirPelaRota(const std::filesystem::path& arquivo,
                                               const char* nomeTrabalho,
                                               const Configuracao& configuracao,
                                               RotaPagina rotaPagina) {
  if (!trimView(configuracao.PORTA_IMP).empty()) {
    ImprimirNaPorta(arquivo, nomeTrabalho, kLinhaFinal, configuracao.PORTA_IMP);
  } else if (!trimView(configuracao.edtImpressora).empty()) {
    (impressoraSistema_.*rotaPagina)(arquivo, configuracao);
  } else {
    return DesfechoTexto::SemRota;
  }
  return DesfechoTexto::Impresso;
}

void TrabalhosTexto::ImprimirNaPorta(const std::filesystem::path& arquivo, const char* nomeTrabalho,
                                     std::string_view linhaFinal, const std::string& porta) {
  platform::bematechOpenAndClosePort(porta);
  const std::filesystem::path trabalho = pasta_.Arquivo(nomeTrabalho);
  RenomearArquivo(arquivo, trabalho);
  const std::string bytes = BytesTextoPorta(readFile(ansiPath(trabalho)), linhaFinal);
  enviarParaPorta(trim(porta), std::string("Bobinix ") + nomeTrabalho, bytes);
  ApagarArquivo(trabalho);
  GravarRetorno(trabalho);
}

void GravarRetorno(const std::filesystem::path& arquivoTrabalho) {
  std::error_code erro;
  if (std::filesystem::exists(arquivoTrabalho, erro)) return;
  writeNewFile(ansiPath(arquivoTrabalho.parent_path() / kArquivoRetorno), kLinhaRetorno);
}

}  // namespace bobinix
