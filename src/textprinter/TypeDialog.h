#pragma once

// The small dialog that asks which kind of printer the text goes to: a page
// printer (ink-jet or laser) or a dot-matrix one. It has no cancel: however
// it is closed, the checked choice counts.

#include <QDialog>

#include "textprinter/InsPrinterSets.h"

class QRadioButton;
class QPushButton;

namespace bobinix {

class TTypeDialog : public QDialog {
 public:
  explicit TTypeDialog(TInsPrinterType escolha, QWidget* parent = nullptr);

  TInsPrinterType Escolha() const;

  QRadioButton* rbt_Canvas;
  QRadioButton* rbt_DotMatrix;
  QPushButton* btn_OK;

  // Shown modally, preset to `atual`; without a display nobody can answer,
  // and `atual` stays.
  static TInsPrinterType Perguntar(TInsPrinterType atual);
};

}  // namespace bobinix
