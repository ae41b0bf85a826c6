#pragma once

// A TEF voucher on the plain-text page printer: its lines at column 0, a
// document for each part between "[CORTE]" lines.

#include <string_view>
#include <vector>

#include "textprinter/InsPrinter.h"

namespace bobinix {

// Two cut lines in a row make an empty document; no lines make one blank
// document. Other bracket tags print as text. Exception when a document
// cannot start or end on the printer: nothing is said to have printed that
// did not.
void ImprimirLinhasTEF(const std::vector<std::string_view>& linhas, TInsPrinter& InsPrinter1);

}  // namespace bobinix
