#pragma once

// Receipt text leaves the program in the printer's code page: Windows-1252
// text converted to the page the printer was told to use.

#include <string>
#include <string_view>

#include "posprinter/PosPrinterTypes.h"

namespace bobinix {

// pcNone reduces accented letters to plain ones and blanks every other byte
// that is not printable ASCII, backspace, LF or CR. Characters a page lacks
// become "?".
std::string ConverterPaginaCodigo(std::string_view textoAnsi, TBxPosPaginaCodigo pagina);

}  // namespace bobinix
