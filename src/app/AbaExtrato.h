#pragma once

// The first tab, "Extrato": how documents print, the system printer and the
// logo of the fiscal documents.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QWidget>

#include "app/Dialogos.h"

namespace bobinix::app {

// The fiscal logo may not exceed 92 × 65 in both sides at once.
bool LogotipoGrandeDemais(QSize tamanho);

class AbaExtrato final : public QWidget {
 public:
  explicit AbaExtrato(Dialogos& dialogos);

  // The logo picker: a JPEG of at most 92 × 65.
  void btnProcurarClick();
  // The system printer dialog.
  void btnSelecionarClick();
  // The logo named by edtImagem into its preview, when the file exists.
  void CarregarImagem();

  QCheckBox* CheckPreview;
  QCheckBox* CheckConfig;
  QCheckBox* chkCodigoBarra;
  QCheckBox* CheckColuna;
  QComboBox* cbImpressao;
  QLineEdit* edtImpressora;
  QPushButton* btnSelecionar;
  QLineEdit* edtImagem;
  QPushButton* btnProcurar;
  QLabel* imgLogotipo;
  QPushButton* btnTesteCodBarras;

 private:
  Dialogos& dialogos_;
};

}  // namespace bobinix::app
