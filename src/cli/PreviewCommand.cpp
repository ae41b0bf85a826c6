// bobinix-cli preview: receipt bytes rendered back to a picture of the paper
// and to text, or a virtual network printer that renders every job it gets.

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "platform/Files.h"
#include "platform/OutputFile.h"
#include "platform/StopSignal.h"
#include "preview/PngFile.h"
#include "preview/ReceiptPreview.h"
#include "preview/VirtualPrinter.h"

namespace bobinix::cli {
namespace {

// Values as typed, with defaults for model, paper and state that the help shows. An empty string
// means that the option was not given.
struct OpcoesPreview {
  std::string arquivo;
  std::string png;
  bool texto = false;
  std::string modelo = "epson";
  std::string papel = "80";
  std::string escuta;
  std::string pasta;
  std::string estado = "online";
};

// Epson and 80 mm write nothing: they rely on the defaults of PreviewOptions, so a change to those
// defaults changes what these names mean. The model is compared without regard to case.
preview::PreviewOptions opcoesDeVisualizacao(const OpcoesPreview& opcoes) {
  preview::PreviewOptions resultado;
  const std::string modelo = lowerAnsi(opcoes.modelo);
  if (modelo == "bematech") {
    resultado.model = preview::PrinterModel::Bematech;
  } else if (modelo != "epson") {
    // Arguments arrive in UTF-8 while messages are built in ANSI, hence the conversion before
    // joining.
    throw Exception("Modelo desconhecido: " + utf8ToAnsi(opcoes.modelo) +
                    " (use epson ou bematech)");
  }
  if (opcoes.papel == "58") {
    resultado.paperWidth = preview::kPaper58mm;
  } else if (opcoes.papel != "80") {
    throw Exception("Largura de papel desconhecida: " + utf8ToAnsi(opcoes.papel) +
                    " (use 80 ou 58)");
  }
  return resultado;
}

// Only zero bytes count as empty here: an input made of line feeds alone is still a receipt that
// can be rendered.
std::string lerBytes(const std::string& arquivo) {
  const bool entrada = arquivo == "-";
  std::string bytes =
      entrada ? readStream(std::cin, ansi("entrada padrão")) : readFile(ansiPath(arquivo));
  if (bytes.empty()) {
    throw Exception(
        (entrada ? ansi("A entrada padrão") : "O arquivo \"" + ansiPath(arquivo) + "\"") +
        ansi(" não tem conteúdo"));
  }
  return bytes;
}

// Takes ANSI text and writes UTF-8. std::endl flushes each line, so progress shows at once even
// when the output goes to a file or pipe. The virtual printer receives this function too.
void escrever(const std::string& linhaAnsi) {
  std::cout << ansiToUtf8(linhaAnsi) << std::endl;
}

// --listen HOST:PORTA --out PASTA: until Ctrl+C or SIGTERM.
void servirImpressoraVirtual(const OpcoesPreview& opcoes) {
  // These options belong to rendering a single input, so they are refused rather than ignored.
  if (!opcoes.arquivo.empty() || !opcoes.png.empty() || opcoes.texto) {
    throw Exception(
        ansi("Com --listen, os trabalhos vão para a pasta de --out: não informe "
             "arquivo, --png nem --text"));
  }
  if (opcoes.pasta.empty()) throw Exception(ansi("Informe em --out a pasta dos trabalhos"));
  // The last colon separates the port, so a host that contains colons itself stays whole. In
  // "localhost:9100" the position is 9: the host is the first 9 characters and the port starts at
  // 10. Position 0 means a missing host and is refused.
  const std::size_t doisPontos = opcoes.escuta.rfind(':');
  if (doisPontos == std::string::npos || doisPontos == 0) {
    throw Exception(ansi("Endereço de --listen inválido: ") + utf8ToAnsi(opcoes.escuta) +
                    " (use host:porta, por exemplo 127.0.0.1:9100)");
  }
  // The state name is resolved before the printer is created, so a mistyped one fails without
  // opening a port.
  const auto estado = preview::PrinterStateNamed(opcoes.estado);
  if (!estado) {
    throw Exception("Estado desconhecido: " + utf8ToAnsi(opcoes.estado) +
                    " (use online, low-paper, no-paper, cover-open, drawer-open, offline, "
                    "error ou silent)");
  }
  const std::string host = opcoes.escuta.substr(0, doisPontos);
  preview::VirtualPrinter impressora(
      {host, opcoes.escuta.substr(doisPontos + 1), ansiPath(opcoes.pasta),
       opcoesDeVisualizacao(opcoes), *estado},
      escrever);
  // Stop requests are caught before listening starts, so that a Ctrl+C arriving right after the
  // port opens is already handled as a request to end.
  platform::catchStopRequests();
  // The message uses the port returned by Listen, not the typed one: with port 0 the real number
  // is known only now.
  const int porta = impressora.Listen();
  escrever("Impressora virtual em " + host + ":" + std::to_string(porta) + ansi("; trabalhos em ") +
           ansiPath(opcoes.pasta) + ansi(". Ctrl+C termina."));
  // Holds the command until a stop is requested; the closing message comes after it returns.
  impressora.Serve();
  escrever("Impressora virtual encerrada.");
}

// --listen takes over the whole command. Otherwise an input and at least one output are required,
// and both are checked before reading, so that a missing option does not leave the command waiting
// on standard input.
void visualizar(const OpcoesPreview& opcoes) {
  if (!opcoes.escuta.empty()) {
    servirImpressoraVirtual(opcoes);
    return;
  }
  if (opcoes.arquivo.empty()) {
    throw Exception(ansi("Informe o arquivo (ou - para a entrada padrão) ou --listen"));
  }
  if (opcoes.png.empty() && !opcoes.texto) {
    throw Exception(ansi("Informe --png ARQUIVO, --text ou os dois"));
  }
  // C++ does not fix the order in which these two arguments are evaluated: with an empty input and
  // an unknown model together, either error may be the one reported.
  const preview::ReceiptPreview resultado =
      preview::RenderReceipt(lerBytes(opcoes.arquivo), opcoesDeVisualizacao(opcoes));
  // The PNG file is opened in truncate mode only after rendering has succeeded, so a bad input or
  // option leaves an existing picture as it was.
  if (!opcoes.png.empty()) {
    platform::OutputFile saida(ansiPath(opcoes.png), platform::OutputFileMode::truncate);
    saida.write(preview::EncodePng(resultado.image));
    saida.close();
  }
  // The text goes out as RenderReceipt made it, without the conversion that escrever applies and
  // without an added newline.
  if (opcoes.texto) std::cout << resultado.text << std::flush;
}

}  // namespace

// The shared pointer captured by the callback owns the option values, which CLI11 fills by
// reference after this function has returned.
void adicionarComandoPreview(CLI::App& app) {
  auto opcoes = std::make_shared<OpcoesPreview>();
  CLI::App* comando = app.add_subcommand(
      "preview",
      "Mostra o que a impressora imprimiria com os bytes de um cupom (.prn): uma imagem PNG da "
      "bobina e/ou o texto. No texto, <n> negrito, <s> sublinhado, <e> largura dupla, <a> altura "
      "dupla, <i> itálico, <in> invertido; entre colchetes o que não é texto (códigos de barras, "
      "QR Code, imagens, cortes, gaveta, logo e comandos desconhecidos).");
  // Not marked as required, because --listen runs without a file; visualizar asks for it when it
  // is needed.
  comando->add_option("ARQUIVO", opcoes->arquivo, "Bytes do cupom; - lê a entrada padrão");
  comando->add_option("--png", opcoes->png, "Grava a imagem da bobina neste arquivo PNG");
  comando->add_flag("--text", opcoes->texto, "Escreve o cupom como texto na saída padrão");
  comando->add_option("--model", opcoes->modelo, "Conjunto de comandos: epson ou bematech")
      ->capture_default_str();
  comando
      ->add_option("--paper", opcoes->papel, "Largura do papel em mm: 80 (576 pontos) ou 58 (384)")
      ->capture_default_str();
  comando->add_option("--listen", opcoes->escuta,
                      "Impressora virtual de rede: escuta em host:porta (porta 0 escolhe uma "
                      "livre) e grava cada trabalho recebido em --out");
  comando->add_option("--out", opcoes->pasta,
                      "Pasta dos trabalhos da impressora virtual (trabalho-0001.prn, .png, .txt)");
  comando
      ->add_option("--state", opcoes->estado,
                   "Estado que a impressora virtual informa: online, low-paper, no-paper, "
                   "cover-open, drawer-open, offline, error ou silent (não responde)")
      ->capture_default_str();
  comando->callback([opcoes] { visualizar(*opcoes); });
}

}  // namespace bobinix::cli
