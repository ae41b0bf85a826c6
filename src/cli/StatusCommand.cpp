// bobinix-cli status --port PORT: the printer's state as the driver reads it,
// in Portuguese, with one exit status per state for scripts.

#include <CLI/CLI.hpp>

#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "cli/PrinterOptions.h"
#include "posprinter/PosPrinterException.h"

namespace bobinix::cli {
namespace {

struct Estado {
  TBxPosTipoStatus tipo;
  int saida;  // exit status; 0 for what does not stop printing
  const char* mensagem;
};

// Most serious first: the first one present gives the exit status.
constexpr std::array<Estado, 8> kEstados = {{
    {TBxPosTipoStatus::stErroLeitura, 16, "A impressora não respondeu"},
    {TBxPosTipoStatus::stTampaAberta, 12, "Tampa aberta"},
    {TBxPosTipoStatus::stSemPapel, 11, "Sem papel"},
    {TBxPosTipoStatus::stOffLine, 14, "Impressora desligada ou fora de linha (offline)"},
    {TBxPosTipoStatus::stErro, 15, "Impressora em erro"},
    {TBxPosTipoStatus::stPoucoPapel, 10, "Pouco papel: a bobina está no fim"},
    {TBxPosTipoStatus::stGavetaAberta, 13, "Gaveta aberta"},
    {TBxPosTipoStatus::stImprimindo, 0, "Imprimindo"},
}};
constexpr int kSemResposta = 16;

void escrever(const std::string& mensagemUtf8) {
  std::cout << mensagemUtf8 << '\n';
}

int consultarEstado(const OpcoesImpressora& opcoes) {
  TBxPosPrinter driver;
  configurarDriver(opcoes, driver);
  TBxPosPrinterStatus status;
  try {
    status = driver.LerStatusImpressora(1);
  } catch (const Exception& erro) {
    // The port could not even be opened: nothing answers there.
    escrever("A impressora não respondeu: " + ansiToUtf8(erro.what()));
    return kSemResposta;
  }
  if (status.contains(TBxPosTipoStatus::stNaoSerial)) {
    throw EPosPrinterException(ansi("A porta ") + driver.Porta() +
                               ansi(" não permite consultar o estado da impressora: use uma "
                                    "porta serial ou TCP"));
  }
  int saida = 0;
  for (const Estado& estado : kEstados) {
    if (!status.contains(estado.tipo)) continue;
    escrever(estado.mensagem);
    if (saida == 0) saida = estado.saida;
  }
  if (saida == 0) escrever("Impressora online, pronta para imprimir");
  return saida;
}

}  // namespace

void adicionarComandoStatus(CLI::App& app) {
  auto opcoes = std::make_shared<OpcoesImpressora>();
  CLI::App* comando =
      app.add_subcommand("status", "Pergunta à impressora o seu estado e o escreve em português.");
  comando->add_option("--port", opcoes->porta, "Porta: TCP:host[:porta], COM1, /dev/ttyUSB0")
      ->required();
  comando->add_option("--model", opcoes->modelo, "Conjunto de comandos: epson ou bematech")
      ->capture_default_str();
  comando->add_option("--baud", opcoes->baud, "Velocidade da porta serial");
  comando->add_option("--log", opcoes->log, "Arquivo de log do driver");
  comando->footer(
      "Código de saída: 0 online, 10 pouco papel, 11 sem papel, 12 tampa aberta, 13 gaveta "
      "aberta, 14 desligada ou offline, 15 em erro, 16 sem resposta; 1 porta ou opção "
      "inválida, 2 linha de comando inválida. Havendo mais de um estado, vale o primeiro "
      "desta ordem: sem resposta, tampa aberta, sem papel, offline, erro, pouco papel, gaveta "
      "aberta.");
  comando->callback([opcoes] {
    const int saida = consultarEstado(*opcoes);
    std::cout.flush();
    if (saida != 0) std::exit(saida);
  });
}

}  // namespace bobinix::cli
