/*
 * Builds the tray icon and its menu, and passes menu choices and icon clicks to the actions the
 * caller supplies.
 */
#include "app/BandejaMonitor.h"

#include "app/IconeAplicacao.h"

namespace bobinix::app {
namespace {

QAction* Item(QMenu& menu, const char* nome, const QString& legenda, std::function<void()> acao) {
  QAction* item = menu.addAction(legenda);
  item->setObjectName(QString::fromLatin1(nome));
  QObject::connect(item, &QAction::triggered, &menu, std::move(acao));
  return item;
}

}  // namespace

// PMTray must be declared before the actions, as their initialisers add to it.
BandejaMonitor::BandejaMonitor(Acoes acoes)
    : Restaurar1(Item(PMTray, "Restaurar1", QStringLiteral("Restaurar"), acoes.Restaurar1Click)),
      Ocultar1(Item(PMTray, "Ocultar1", QStringLiteral("Ocultar"), acoes.Ocultar1Click)),
      N1(PMTray.addSeparator()),
      Encerrar1(Item(PMTray, "Encerrar1", QStringLiteral("Encerrar"), acoes.Encerrar1Click)) {
  PMTray.setObjectName(QStringLiteral("PMTray"));
  N1->setObjectName(QStringLiteral("N1"));
  TrayIcon.setObjectName(QStringLiteral("TrayIcon"));
  TrayIcon.setIcon(IconeAplicacao());
  TrayIcon.setToolTip(QStringLiteral("Bobinix"));
  TrayIcon.setContextMenu(&PMTray);
  // Restaurar1Click can be moved only here, after the menu item took its copy. A double click may
  // also report Trigger first, so restoring twice in a row must do no harm.
  QObject::connect(
      &TrayIcon, &QSystemTrayIcon::activated, &PMTray,
      [restaurar = std::move(acoes.Restaurar1Click)](QSystemTrayIcon::ActivationReason motivo) {
        if (motivo == QSystemTrayIcon::DoubleClick || motivo == QSystemTrayIcon::Trigger)
          restaurar();
      });
}

}  // namespace bobinix::app
