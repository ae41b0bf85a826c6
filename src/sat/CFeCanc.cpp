#include "sat/CFeCanc.h"

#include "sat/CFeCancR.h"

namespace bobinix {

void TCFeCanc::Le(std::string_view xml) {
  TCFeCancR leitor(*this);
  leitor.Leitor.Arquivo = xml;
  leitor.LeCFeCanc();
}

void TCFeCanc::Zera() {
  *this = TCFeCanc();
}

}  // namespace bobinix
