#pragma once

// The second tab, "Fidelidade": the logo and its size on the loyalty
// documents, the footers' tag help and the loyalty test buttons.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "app/Dialogos.h"

namespace bobinix::app {

class AbaFidelidade final : public QWidget {
 public:
  explicit AbaFidelidade(Dialogos& dialogos);

  // The logo picker: JPEG or PNG, any size.
  void btnBuscaImgFidelClick();
  // The logo named by edtLogoFidel into its preview; cleared when the file
  // does not exist.
  void CarregarImagem();

  QLineEdit* edtLogoFidel;
  QPushButton* btnBuscaImgFidel;
  QLabel* imgFidelidade;
  QLineEdit* edtImgFidelAlt;
  QLineEdit* edtImgFidelComp;
  QCheckBox* chkCentralizar;  // neither stored nor read
  QPushButton* Button1;       // "Testar Cupom"
  QPushButton* Button2;       // "Testar Resgate"
  QPushButton* btnBeneficio;  // "Testar Beneficio"

 private:
  Dialogos& dialogos_;
};

}  // namespace bobinix::app
