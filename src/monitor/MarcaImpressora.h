#pragma once

// The receipt-printer brand chosen in the monitor's settings ("Epson" is
// item 0, "Bematech" item 1) and what it sets on the driver. CF-e and NFC-e
// jobs, and the command-line tool, apply it the same way.

#include "posprinter/PosPrinter.h"

namespace bobinix {

enum class RotaRecibo { CFe, NFCe };

// Epson: 42 columns, 6 lines between coupons, line spacing 60, and on the
// NFC-e route the port opened for each send. Bematech sets only its model, so
// values an earlier Epson job set stay; any other item changes nothing.
void AplicaMarcaImpressora(TBxPosPrinter& driver, int indiceMarca, RotaRecibo rota);

}  // namespace bobinix
