#pragma once

// The tray icon: always there while the program runs, with its menu PMTray
// (Restaurar, Ocultar, Encerrar). A double click (or the single click with
// which many Linux panels activate an icon) restores the window.

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <functional>

namespace bobinix::app {

class BandejaMonitor {
 public:
  struct Acoes {
    std::function<void()> Restaurar1Click;
    std::function<void()> Ocultar1Click;
    std::function<void()> Encerrar1Click;
  };

  explicit BandejaMonitor(Acoes acoes);

  void Mostrar() { TrayIcon.show(); }
  // The tooltip: "Bobinix" and the monitor's state below it.
  void SetDica(const QString& dica) { TrayIcon.setToolTip(dica); }
  QString Dica() const { return TrayIcon.toolTip(); }

  QMenu PMTray;
  QAction* Restaurar1;
  QAction* Ocultar1;
  QAction* N1;
  QAction* Encerrar1;
  QSystemTrayIcon TrayIcon;
};

}  // namespace bobinix::app
