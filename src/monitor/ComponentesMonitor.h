#pragma once

// The long-lived components the main window owns, with their design
// settings. Jobs set their properties and call one print operation; what a
// job sets stays until a later job sets it again.

#include "nfce/BxNFe.h"
#include "nfce/NFeDANFeESCPOS.h"
#include "posprinter/PosPrinter.h"
#include "sat/BxSAT.h"
#include "sat/SATExtratoESCPOS.h"

namespace bobinix {

struct ComponentesMonitor {
  ComponentesMonitor();

  TBxPosPrinter BxPosPrinter1;
  TBxSAT BxSAT1;
  TBxSATExtratoESCPOS BxSATExtratoESCPOS1;
  TBxNFe BxNFe1;  // the page-printer route's documents
  TBxNFe BxNFe2;  // the receipt-printer route's
  TBxNFeDANFeESCPOS BxNFeDANFeESCPOS1;
};

}  // namespace bobinix
