/*
 * Answers the Dialogos interface with modal Qt boxes. Each call blocks in a nested event loop
 * until the person closes the box, so the application's timers can still fire meanwhile. A
 * cancelled file or printer dialog comes back as nullopt.
 */
#include "app/DialogosQt.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace bobinix::app {
namespace {

// The original broke lines with a lone CR; Qt breaks them with LF.
QString ComQuebras(QString texto) {
  // CRLF is replaced first, or it would end as two breaks: "a\r\nb" must give "a\nb".
  return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QMessageBox::Icon IconeQt(Dialogos::Icone icone) {
  switch (icone) {
    case Dialogos::Icone::Informacao:
      return QMessageBox::Information;
    case Dialogos::Icone::Erro:
      return QMessageBox::Critical;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

QString FiltroQt(const QString& filtro) {
  const QStringList partes = filtro.split(u'|');
  QStringList nomes;
  // Labels sit at even positions and bare patterns at odd ones; the patterns can go because Qt
  // reads them from the parentheses in the label.
  for (qsizetype i = 0; i < partes.size(); i += 2) nomes << partes[i];
  return nomes.join(QStringLiteral(";;"));
}

QWidget* DialogosQt::Pai() const {
  // The QPointer turns null by itself when the window is destroyed, so no stale parent is used.
  return janela_ != nullptr && janela_->isVisible() ? janela_.data() : nullptr;
}

void DialogosQt::Mostrar(Icone icone, const QString& titulo, const QString& texto) {
  QMessageBox caixa(IconeQt(icone), titulo, ComQuebras(texto), QMessageBox::Ok, Pai());
  caixa.exec();
}

bool DialogosQt::Perguntar(const QString& titulo, const QString& texto) {
  QMessageBox caixa(QMessageBox::Question, titulo, ComQuebras(texto),
                    QMessageBox::Yes | QMessageBox::No, Pai());
  caixa.setDefaultButton(QMessageBox::Yes);
  return caixa.exec() == QMessageBox::Yes;
}

std::optional<QString> DialogosQt::AbrirImagem(const QString& filtro) {
  const QString arquivo =
      QFileDialog::getOpenFileName(Pai(), QStringLiteral("Abrir"), QString(), FiltroQt(filtro));
  if (arquivo.isEmpty()) return std::nullopt;
  return arquivo;
}

std::optional<QString> DialogosQt::EscolherImpressora() {
  QPrinter impressora;
  QPrintDialog dialogo(&impressora, Pai());
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  return impressora.printerName();
}

}  // namespace bobinix::app
