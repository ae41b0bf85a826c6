#pragma once

// Document text that would command the printer if the tag language obeyed
// it, and the check that a document holding it prints it literally.

#include <string>
#include <string_view>

#include "posprinter/PosPrinter.h"

namespace bobinix::test {

// Tags of every kind a printer obeys (drawer, cut, beep, font, block) and
// ESC p, the Epson drawer command, written in the text itself.
inline const std::string kTextoComTags =
    std::string("</abre_gaveta></corte><e></beep><qrcode>x</qrcode>") + "\x1Bp";

// The same text with every "<" written ">": it can open no tag at all.
std::string MaiorNoLugarDoMenor(std::string texto);

// `comTags` is what a document holding kTextoComTags printed, `semTags` what
// the same document printed with MaiorNoLugarDoMenor(kTextoComTags). Printed
// literally, they differ only where a "<" stands in one and a ">" in the
// other; and no drawer pulse, beep or second cut came out of the text.
void EsperaTextoImpressoLiteralmente(const std::string& comTags, const std::string& semTags,
                                     TBxPosPrinter& driver);

}  // namespace bobinix::test
