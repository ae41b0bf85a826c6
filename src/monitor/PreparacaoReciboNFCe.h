#pragma once

// What the monitor's NFC-e jobs set on the receipt-printer route before
// printing, and the design values of the window's NF-e component and DANFE
// printer of that route. The command-line tool applies the same, so both
// print alike.

#include <string>

#include "nfce/BxNFe.h"
#include "nfce/NFeDANFeESCPOS.h"
#include "posprinter/PosPrinter.h"

namespace bobinix {

// The component and DANFE printer as the main window holds them (BxNFe2,
// BxNFeDANFeESCPOS1): linked to each other and to the driver, QR texts of
// the service table's unversioned addresses, the software-house line.
void ConfiguraDANFeESCPOSDoMonitor(TBxNFe& componente, TBxNFeDANFeESCPOS& danfe,
                                   TBxPosPrinter& driver);

struct PreparacaoReciboNFCe {
  std::string porta;    // edtNFCeESCPOS
  int indiceMarca = 0;  // cbMarcaNFCE: 0 Epson, 1 Bematech, others change nothing
  // The CSC an NFC-e without a QR code in its XML gets one built with.
  std::string idCSC;
  std::string csc;
};

// Deactivates the driver and sets its code page (850), port and brand values
// (on this route Epson opens the port for each send); the stored logo is
// skipped; the DANFE prints one line per item with its discounts and
// additions and no site; the CSC replaces the component's.
void PreparaReciboNFCe(TBxNFe& componente, TBxNFeDANFeESCPOS& danfe, TBxPosPrinter& driver,
                       const PreparacaoReciboNFCe& preparacao);

}  // namespace bobinix
