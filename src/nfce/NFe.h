#pragma once

// TNFe: one NF-e/NFC-e document (layout 4.00; 2.00, 3.00 and 3.10 read into
// the same model). Plain data: the reader TNFeR fills it, the DANFE printers
// read it. The group types live in namespace nfe, apart from the CF-e
// model's groups of the same names.

#include <string>
#include <vector>

#include "dfe/Signature.h"
#include "nfce/NFeComplementos.h"
#include "nfce/NFeIdentificacao.h"
#include "nfce/NFeItem.h"
#include "nfce/NFeParticipantes.h"
#include "nfce/NFeTotais.h"

namespace bobinix {

class TNFe {
 public:
  nfe::TInfNFe infNFe;
  nfe::TIde Ide;
  nfe::TEmit Emit;
  nfe::TAvulsa Avulsa;
  nfe::TDest Dest;
  nfe::TLocal Retirada;
  nfe::TLocal Entrega;
  nfe::TDetCollection Det;
  nfe::TTotal Total;
  nfe::TTransp Transp;
  nfe::TCobr Cobr;
  nfe::TpagCollection pag;
  nfe::TInfAdic InfAdic;
  nfe::TExporta exporta;
  nfe::TCompra compra;
  nfe::TCana cana;
  TSignature signature;
  nfe::TProcNFe procNFe;
  std::vector<std::string> autXML;
  nfe::TinfNFeSupl infNFeSupl;
  nfe::TInfRespTec infRespTec;
};

// The layout a versao attribute names: below 3 is 2.00, below 3.1 is 3.00,
// below 4 is 3.10, the rest 4.00.
TpcnVersaoDF VersaoNFeDe(double versao);

}  // namespace bobinix
