#pragma once

// What bobinix-cli says on the terminal: Portuguese help labels and usage
// errors. Messages inside the program are Windows-1252; the terminal gets
// UTF-8.

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

#include "base/Errors.h"

namespace bobinix::cli {

// Help in Portuguese and exactly one subcommand required; before the
// subcommands are added, so that they inherit it.
void prepararAjuda(CLI::App& app);
// After they are added: their heading in the help.
void agruparComandos(CLI::App& app);

// A command-line mistake, in Portuguese (Windows-1252).
std::string mensagemDeUso(const CLI::App& app, const CLI::ParseError& erro);
// "Use <uma> ou <outra>, não os dois": two options that exclude each other.
Exception opcoesExclusivas(std::string_view uma, std::string_view outra);

// Writes a Windows-1252 message to standard error as UTF-8.
void relatarErro(std::string_view mensagemAnsi);
// The same for what went through but should not be left so.
void relatarAviso(std::string_view mensagemAnsi);

}  // namespace bobinix::cli
