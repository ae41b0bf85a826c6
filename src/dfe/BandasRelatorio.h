#pragma once

// Building blocks of the fiscal reports' bands: lines of text, paragraphs,
// gaps and rules stacked from the top, and a label with its value at the
// right of the same line.

#include <string>

#include "report/Band.h"
#include "report/Container.h"
#include "report/Font.h"
#include "report/Label.h"
#include "report/Memo.h"
#include "report/Panel.h"
#include "report/Rule.h"

namespace bobinix {

// The band named, and as tall as what it shows.
report::Band& Ajustada(report::Band& banda, std::string nome);

// One line as high as its font; a text wider than the band is cut.
report::Label& LinhaTexto(report::Container& onde, std::string texto, const report::Font& fonte,
                          report::TextAlign alinhamento = report::TextAlign::Left);
// Lines that wrap at the band's width; an empty paragraph takes no room.
report::Memo& Paragrafo(report::Container& onde, std::string texto, const report::Font& fonte,
                        report::TextAlign alinhamento = report::TextAlign::Left);
report::Panel& Espaco(report::Container& onde, double altura);
report::Rule& Traco(report::Container& onde, report::RuleStyle estilo);

// A label at the left and its value right-aligned, on one line.
struct RotuloValor {
  report::Panel& linha;
  report::Label& rotulo;
  report::Label& valor;
};
RotuloValor RotuloEValor(report::Container& onde, std::string rotulo, std::string valor,
                         const report::Font& fonteRotulo, const report::Font& fonteValor);

// A label right-aligned in the first `larguraRotulo` pixels, its value
// right after it.
void RotuloAntesDoValor(report::Container& onde, std::string rotulo, std::string valor,
                        double larguraRotulo, const report::Font& fonteRotulo,
                        const report::Font& fonteValor);

}  // namespace bobinix
