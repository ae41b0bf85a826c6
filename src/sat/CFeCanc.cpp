/*
 * Loads a cancellation from XML through TCFeCancR and resets it by assigning a fresh object.
 */
#include "sat/CFeCanc.h"

#include "sat/CFeCancR.h"

namespace bobinix {

void TCFeCanc::Le(std::string_view xml) {
  TCFeCancR leitor(*this);
  leitor.Leitor.SetArquivo(std::string(xml));
  leitor.LeCFeCanc();
}

void TCFeCanc::Zera() {
  *this = TCFeCanc();
}

}  // namespace bobinix
