#pragma once

// The dialogs a person answers: Qt's message boxes, file dialog and the
// system's printer dialog, over the window while it is shown.

#include <QPointer>
#include <QWidget>

#include "app/Dialogos.h"

namespace bobinix::app {

class DialogosQt final : public Dialogos {
 public:
  void Mostrar(Icone icone, const QString& titulo, const QString& texto) override;
  bool Perguntar(const QString& titulo, const QString& texto) override;
  std::optional<QString> AbrirImagem(const QString& filtro) override;
  std::optional<QString> EscolherImpressora() override;

  // The window the dialogs belong to; over a hidden window they are centred
  // on the screen instead.
  void SetJanela(QWidget* janela) { janela_ = janela; }

 private:
  QWidget* Pai() const;

  QPointer<QWidget> janela_;
};

// "A (*.a)|*.a|B (*.b)|*.b" as Qt's "A (*.a);;B (*.b)".
QString FiltroQt(const QString& filtro);

}  // namespace bobinix::app
