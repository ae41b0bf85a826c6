/*
 * Puts CLI11's help and usage errors into Portuguese. prepararAjuda runs before the subcommands
 * exist and agruparComandos after, because one sets what they inherit and the other walks the
 * finished list. Parse errors are recognised by exception type, and the option or argument names
 * are cut out of CLI11's English text, so these helpers depend on its wording.
 */
#include "cli/CliMessages.h"

#include <iostream>

#include "base/Ansi.h"

namespace bobinix::cli {
namespace {

// CLI11 writes "<what went wrong>: <names>"; the names are kept.
std::string depoisDosDoisPontos(const std::string& texto) {
  const std::size_t doisPontos = texto.find(": ");
  return doisPontos == std::string::npos ? texto : texto.substr(doisPontos + 2);
}

std::string antesDosDoisPontos(const std::string& texto) {
  // Without a colon, find gives npos and the whole text is returned.
  return texto.substr(0, texto.find(':'));
}

// "ARQUIVO is required" or "--csc: required": the name alone.
std::string nomeDoObrigatorio(const std::string& texto) {
  // "--csc: required" is already down to "--csc" here. "ARQUIVO is required" has no colon, passes
  // whole and loses its suffix below.
  const std::string nome = antesDosDoisPontos(texto);
  const std::size_t sufixo = nome.find(" is required");
  return sufixo == std::string::npos ? nome : nome.substr(0, sufixo);
}

std::string nomesDosSubcomandos(const CLI::App& app) {
  std::string nomes;
  // The empty filter asks for every subcommand; the call without arguments would give only those
  // parsed, none when the command is missing.
  for (const CLI::App* subcomando : app.get_subcommands({})) {
    nomes += (nomes.empty() ? "" : ", ") + subcomando->get_name();
  }
  return nomes;
}

}  // namespace

void prepararAjuda(CLI::App& app) {
  app.require_subcommand(1);
  app.option_defaults()->group("Opções");
  app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
  // The labels stay UTF-8, without ansi(), because CLI11 prints the help itself and relatarErro's
  // conversion never sees it.
  const auto formatador = app.get_formatter();
  formatador->label("Usage", "Uso");
  formatador->label("OPTIONS", "OPÇÕES");
  formatador->label("Positionals", "Argumentos");
  formatador->label("SUBCOMMAND", "COMANDO");
  formatador->label("SUBCOMMANDS", "COMANDOS");
  formatador->label("REQUIRED", "OBRIGATÓRIO");
  formatador->label("TEXT", "TEXTO");
  formatador->label("INT", "NÚMERO");
}

void agruparComandos(CLI::App& app) {
  for (CLI::App* subcomando : app.get_subcommands({})) {
    subcomando->group("Comandos");
    for (CLI::Option* opcao : subcomando->get_options({})) {
      // Positionals keep their group, as the help lists them under their own heading.
      if (!opcao->get_positional()) opcao->group("Opções");
    }
  }
}

std::string mensagemDeUso(const CLI::App& app, const CLI::ParseError& erro) {
  const std::string texto = erro.what();
  if (dynamic_cast<const CLI::RequiredError*>(&erro) != nullptr) {
    // CLI11 raises the same exception type for a missing command and a missing option; only the
    // text tells them apart.
    if (texto.find("subcommand") == std::string::npos) {
      return ansi("Falta informar ") + nomeDoObrigatorio(texto);
    }
    return "Informe um comando: " + nomesDosSubcomandos(app) + ". Use --help para ver as " +
           ansi("opções.");
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&erro) != nullptr) {
    return ansi("Argumento não esperado: ") + depoisDosDoisPontos(texto);
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&erro) != nullptr) {
    return ansi("Falta o valor da opção ") + antesDosDoisPontos(texto);
  }
  return ansi("Linha de comando inválida: ") + texto;
}

// Returns the exception for the caller to throw.
Exception opcoesExclusivas(std::string_view uma, std::string_view outra) {
  return Exception("Use " + std::string(uma) + " ou " + std::string(outra) + ansi(", não os dois"));
}

void relatarErro(std::string_view mensagemAnsi) {
  // The prefix is plain ASCII, the same in both encodings, so only the message is converted.
  std::cerr << "bobinix-cli: " << ansiToUtf8(mensagemAnsi) << '\n';
}

void relatarAviso(std::string_view mensagemAnsi) {
  std::cerr << "bobinix-cli: aviso: " << ansiToUtf8(mensagemAnsi) << '\n';
}

}  // namespace bobinix::cli
