#pragma once

// TBxSATExtratoReportClass: the options of the report-based extrato: paper
// width and the logo box, in report pixels (96 per inch).

#include "sat/SATExtratoClass.h"

namespace bobinix {

class TBxSATExtratoReportClass : public TBxSATExtratoClass {
 public:
  TBxSATExtratoReportClass() {
    MargemInferior = 4;
    MargemSuperior = 2;
    MargemEsquerda = 2;
    MargemDireita = 2;
  }

  int LarguraBobina = 302;  // 80 mm
  int EspacoFinal = 0;      // blank space after the extrato
  int LogoWidth = 77;
  int LogoHeigth = 50;
  bool LogoStretch = false;
  bool LogoAutoSize = true;
  bool LogoCenter = true;
  bool LogoVisible = true;
};

}  // namespace bobinix
