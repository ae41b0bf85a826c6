#pragma once

// TCFeCancR: fills a TCFeCanc from the cancellation XML in its reader's
// Arquivo, always from an empty model.

#include "sat/CFeCanc.h"
#include "xml/Leitor.h"

namespace bobinix {

class TCFeCancR {
 public:
  explicit TCFeCancR(TCFeCanc& cfeCanc) : cfeCanc_(cfeCanc) {}

  TLeitor Leitor;
  TCFeCanc& CFeCanc() const { return cfeCanc_; }

  // A date that does not exist raises EConvertError; what was read before
  // it stays in the model.
  bool LeCFeCanc();

 private:
  void leInfCFe();
  void leEmit();

  TCFeCanc& cfeCanc_;
};

}  // namespace bobinix
