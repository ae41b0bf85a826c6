#include "textprinter/TypeDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "report/ReportPrinter.h"

namespace bobinix {
namespace {

QLabel* Icone(QStyle::StandardPixmap qual, QWidget* parent) {
  auto* icone = new QLabel(parent);
  icone->setPixmap(parent->style()->standardIcon(qual).pixmap(32, 32));
  return icone;
}

}  // namespace

TTypeDialog::TTypeDialog(TInsPrinterType escolha, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("TypeDialog");
  setWindowTitle(QStringLiteral("Selecione o tipo de Impressora"));
  auto* grupo = new QGroupBox(QStringLiteral(" Selecione o Tipo de Impressora : "), this);
  rbt_Canvas = new QRadioButton(QStringLiteral("Jato de Tinta ou Laser"), grupo);
  rbt_Canvas->setObjectName("rbt_Canvas");
  rbt_DotMatrix = new QRadioButton(QStringLiteral("Matricial"), grupo);
  rbt_DotMatrix->setObjectName("rbt_DotMatrix");
  auto* grade = new QGridLayout(grupo);
  grade->addWidget(Icone(QStyle::SP_FileDialogDetailedView, grupo), 0, 0);
  grade->addWidget(rbt_Canvas, 0, 1);
  grade->addWidget(Icone(QStyle::SP_FileDialogListView, grupo), 1, 0);
  grade->addWidget(rbt_DotMatrix, 1, 1);

  btn_OK = new QPushButton(QStringLiteral("&OK"), this);
  btn_OK->setObjectName("btn_OK");
  btn_OK->setDefault(true);
  connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(grupo);
  coluna->addWidget(btn_OK, 0, Qt::AlignHCenter);

  (escolha == TInsPrinterType::ptCanvas ? rbt_Canvas : rbt_DotMatrix)->setChecked(true);
}

TInsPrinterType TTypeDialog::Escolha() const {
  return rbt_Canvas->isChecked() ? TInsPrinterType::ptCanvas : TInsPrinterType::ptDotMatrix;
}

TInsPrinterType TTypeDialog::Perguntar(TInsPrinterType atual) {
  if (!report::canShowWindows()) return atual;
  TTypeDialog dialogo(atual);
  dialogo.exec();
  return dialogo.Escolha();
}

}  // namespace bobinix
