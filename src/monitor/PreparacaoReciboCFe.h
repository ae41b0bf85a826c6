#pragma once

// What the monitor's CF-e sale job sets before printing on the receipt
// printer, and the design values of the window's receipt extrato printer.
// The command-line tool applies the same, so both print alike.

#include <string>
#include <string_view>

#include "posprinter/PosPrinter.h"
#include "sat/BxSAT.h"
#include "sat/SATExtratoESCPOS.h"

namespace bobinix {

// The project's web address, printed at the foot of the receipts.
inline constexpr std::string_view kSiteProjeto = "www.bobinix.com.br";

// "Projeto Bobinix - " and the web address.
std::string SistemaProjeto();

// The extrato printer as the main window holds it (BxSATExtratoESCPOS1): its
// driver, the software-house line and site, margins and decimal places.
void ConfiguraExtratoESCPOSDoMonitor(TBxSATExtratoESCPOS& extrato, TBxPosPrinter& driver);

struct PreparacaoReciboCFe {
  std::string porta;        // edtSatESCPOS
  int indiceMarca = 0;      // cbMarcaSat: 0 Epson, 1 Bematech, others change nothing
  bool ignorarLogo = true;  // the full extrato skips the printer's stored logo
};

// Links the extrato printer to the SAT component, deactivates the driver and
// sets its code page (850), port, logo flag and brand values; the extrato
// prints the QR Code, one line per item and no site.
void PreparaReciboCFe(TBxSAT& sat, TBxSATExtratoESCPOS& extrato, TBxPosPrinter& driver,
                      const PreparacaoReciboCFe& preparacao);

}  // namespace bobinix
