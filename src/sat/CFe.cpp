/*
 * Loads a sale by running a TCFeR over this model, and clears either the whole model or one sale's
 * part of it.
 */
#include "sat/CFe.h"

#include "format/XmlText.h"
#include "sat/CFeR.h"

namespace bobinix {

// Does not empty the model itself: LeCFe decides that from the XML.
void TCFe::Le(std::string_view xml) {
  TCFeR leitor(*this);
  leitor.Leitor.SetArquivo(ConverteXMLNativo(std::string(xml)));
  leitor.LeCFe();
}

void TCFe::Zera() {
  infCFe = {};
  ide = {};
  emit = {};
  ZeraVenda();
}

void TCFe::ZeraVenda() {
  LimpaOrigem();
  ide.cNF = 0;
  ide.nCFe = 0;
  ide.DataHoraEmissao = 0;
  ide.cDV = 0;
  ide.assinaturaQRCODE.clear();
  dest = {};
  entrega = {};
  det.Clear();
  total = {};
  pgto = {};
  infAdic = {};
  obsFisco.Clear();
  Signature = {};
}

}  // namespace bobinix
