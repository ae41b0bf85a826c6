#pragma once

// The drop folder as both hosts of the monitor take it, their start-up
// entry, and the lock that keeps one monitor per folder: the window and the headless service of one
// folder exclude each other, monitors of different folders run side by side.

#include <filesystem>
#include <string>

namespace bobinix::app {

// The folder asked for, as an absolute path without links; an Exception
// saying so when it does not exist or is no folder.
std::filesystem::path PastaDoMonitor(const std::filesystem::path& pedida);

// The name of the folder's single-instance lock; on Windows the named mutex
// "Bobinix" whatever the folder.
std::string NomeDaTrava(const std::filesystem::path& pasta);

// The session's start-up entry "Bobinix" for this program on the folder:
// made once, left as it is when it exists. An Exception when it cannot be
// written.
void CriarAtalhoInicializacao(const std::filesystem::path& pasta);

// "O programa Bobinix já está em execução"
std::string MensagemJaEmExecucao();

}  // namespace bobinix::app
