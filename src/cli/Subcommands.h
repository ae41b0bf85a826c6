#pragma once

// The subcommands of bobinix-cli. Each one lives in its own file as a
// function `void name(CLI::App& app)` that adds itself to the app; listing it
// here, one line, is all main.cpp needs.
#define BX_CLI_SUBCOMMANDS(X)   \
  X(adicionarComandoTags)       \
  X(adicionarComandoCfe)        \
  X(adicionarComandoNfce)       \
  X(adicionarComandoFidelidade) \
  X(adicionarComandoTexto)      \
  X(adicionarComandoDump)       \
  X(adicionarComandoPreview)    \
  X(adicionarComandoStatus)
