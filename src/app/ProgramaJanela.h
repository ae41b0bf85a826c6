#pragma once

// bobinix with its window (the default): one monitor per drop folder, the
// window hidden in the tray from the start.

#include <filesystem>
#include <functional>
#include <memory>

#include "app/Dialogos.h"
#include "app/TfrmMonitorSAT.h"
#include "loyalty/Dados.h"
#include "platform/SingleInstance.h"

namespace bobinix::app {

// What the running program holds: the folder's lock, the data module (its
// loyalty log switch passes from one request to the next), then the window.
struct SessaoJanela {
  std::unique_ptr<platform::SingleInstanceLock> trava;
  std::unique_ptr<TDados> dados;
  std::unique_ptr<TfrmMonitorSAT> janela;
};

// The lock and the window on the folder; nothing when another monitor holds
// the folder (after the box that says so). An Exception for a folder that is
// missing or a lock that cannot be made. Needs the Qt application.
std::unique_ptr<SessaoJanela> IniciarJanela(const std::filesystem::path& pasta, Dialogos& dialogos,
                                            std::function<void()> encerrar);

// The Qt application, the window and the event loop; the exit status.
int ExecutarComJanela(int& argc, char** argv, const std::filesystem::path& pasta);

}  // namespace bobinix::app
