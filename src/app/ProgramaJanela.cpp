/*
 * Starts the windowed monitor: checks for a display, sets up Qt, then builds a session from the
 * folder's lock, the data module and the window, and runs the event loop. The order matters, since
 * the lock must be held before a window can touch the folder, and the window's printers keep a
 * reference to the session's data module. A null session means that the folder is already taken
 * and ends the program with status 1.
 */
#include "app/ProgramaJanela.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <cstdio>
#include <cstdlib>

#include "app/DialogosQt.h"
#include "app/IconeAplicacao.h"
#include "app/ImpressoraSistemaRelatorios.h"
#include "app/PastaMonitor.h"
#include "monitor/ArquivoConfiguracao.h"
#include "platform/Files.h"
#include "report/QtText.h"

namespace bobinix::app {
namespace {

// Qt would abort without a display; the headless mode serves that case.
bool TemTela() {
#ifdef _WIN32
  return true;
#else
  // One non-empty variable is enough; DISPLAY set to an empty string counts as not set.
  for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* valor = std::getenv(variavel);
    if (valor != nullptr && *valor != 0) return true;
  }
  return false;
#endif
}

}  // namespace

std::unique_ptr<SessaoJanela> IniciarJanela(const std::filesystem::path& pastaPedida,
                                            Dialogos& dialogos, std::function<void()> encerrar) {
  const std::filesystem::path pasta = PastaDoMonitor(pastaPedida);
  auto sessao = std::make_unique<SessaoJanela>();
  // The name comes from the resolved folder, so a link to the folder and the folder itself compete
  // for the same lock.
  sessao->trava = platform::SingleInstanceLock::acquire(NomeDaTrava(pasta));
  if (!sessao->trava) {
    dialogos.Mostrar(Dialogos::Icone::Informacao, QStringLiteral("ATENÇÃO !!"),
                     report::toQString(MensagemJaEmExecucao()));
    return nullptr;
  }
  // Appending "" to the path adds the trailing separator: /a/b becomes /a/b/ before the settings
  // path is made from it.
  TfrmMonitorSAT::Opcoes opcoes{pasta, CaminhoConfiguracao(ansiPath(pasta / "")),
                                QSystemTrayIcon::isSystemTrayAvailable(), std::move(encerrar)};
  sessao->dados = std::make_unique<TDados>(pasta);
  // A refused loyalty request is only logged; one that failed to print is
  // shown.
  auto impressoraSistema = std::make_unique<ImpressoraSistemaRelatorios>(
      pasta, *sessao->dados, ImprimirNaImpressora, [&dialogos](const PedidoNaoAtendido& pedido) {
        if (pedido.motivo == PedidoNaoAtendido::Motivo::Erro)
          MostrarMensagem(dialogos, pedido.mensagem);
      });
  sessao->janela =
      std::make_unique<TfrmMonitorSAT>(std::move(opcoes), dialogos, std::move(impressoraSistema));
  return sessao;
}

int ExecutarComJanela(int& argc, char** argv, const std::filesystem::path& pasta) {
  if (!TemTela()) {
    std::fputs("Não há tela para a janela do Bobinix: use bobinix --headless --pasta PASTA.\n",
               stderr);
    return 2;
  }
  QApplication aplicacao(argc, argv);
  QApplication::setApplicationName(kTituloAplicacao);
  QApplication::setDesktopFileName(QStringLiteral("bobinix"));
  QApplication::setWindowIcon(IconeAplicacao());
  // Hidden in the tray, the window is no reason to end: only "Encerrar" is.
  QApplication::setQuitOnLastWindowClosed(false);
  // Declared before the session because the window and its printers hold a reference to it.
  DialogosQt dialogos;
  try {
    const auto sessao = IniciarJanela(pasta, dialogos, [] { QCoreApplication::quit(); });
    if (!sessao) return 1;
    dialogos.SetJanela(sessao->janela.get());
    return QApplication::exec();
  } catch (const std::exception& erro) {
    MostrarErro(dialogos, erro.what());
    return 1;
  }
}

}  // namespace bobinix::app
