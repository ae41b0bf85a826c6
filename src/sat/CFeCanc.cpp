/*
 * Reads a cancellation through TCFeCancR, which empties the model first, and resets it by
 * assigning a new one.
 */
#include "sat/CFeCanc.h"

#include "format/XmlText.h"
#include "sat/CFeCancR.h"

namespace bobinix {

void TCFeCanc::Le(std::string_view xml) {
  TCFeCancR leitor(*this);
  leitor.Leitor.SetArquivo(ConverteXMLNativo(std::string(xml)));
  leitor.LeCFeCanc();
}

void TCFeCanc::Zera() {
  *this = TCFeCanc();
}

}  // namespace bobinix
