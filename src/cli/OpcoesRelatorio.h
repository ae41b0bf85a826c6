#pragma once

// The options of the report route of the document commands: the page
// printers' layouts into a PDF, HTML or PNG file or on an installed printer.

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace bobinix::cli {

struct OpcoesRelatorio {
  std::string pdf;
  std::string html;
  std::string png;
  std::string impressora;
  std::string largura;  // LarguraBobina, report pixels
};

void adicionarOpcoesRelatorio(CLI::App& comando, OpcoesRelatorio& opcoes);

// One of the outputs was asked for. More than one, or --port with one of
// them, is refused.
bool pedeRelatorio(const OpcoesRelatorio& opcoes, const std::string& porta);

// LarguraBobina asked for, if any.
std::optional<int> larguraPedida(const OpcoesRelatorio& opcoes);

}  // namespace bobinix::cli
