/*
 * Compares two printings of one document, with and without live tags in its text, after levelling
 * "<" and ">" in both. It then counts the printer commands in the first one.
 */
#include "support/TextoComTags.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bobinix::test {
namespace {

size_t ocorrencias(std::string_view texto, std::string_view trecho) {
  size_t quantidade = 0;
  // Matches do not overlap. An empty trecho would never move the search on, so the drawer and beep
  // commands are checked for emptiness first.
  for (size_t pos = texto.find(trecho); pos != std::string_view::npos;
       pos = texto.find(trecho, pos + trecho.size())) {
    ++quantidade;
  }
  return quantidade;
}

}  // namespace

std::string MaiorNoLugarDoMenor(std::string texto) {
  std::replace(texto.begin(), texto.end(), '<', '>');
  return texto;
}

void EsperaTextoImpressoLiteralmente(const std::string& comTags, const std::string& semTags,
                                     TBxPosPrinter& driver) {
  EXPECT_EQ(MaiorNoLugarDoMenor(comTags), MaiorNoLugarDoMenor(semTags));
  EXPECT_NE(comTags.find("</abre_gaveta></corte><e></beep>"), std::string::npos);
  TBxPosPrinterClass& modelo = driver.ModeloClasse();
  for (const std::string& comando : {modelo.SeqGaveta(1), modelo.Cmd.Bipe, std::string("\x1Bp")}) {
    if (!comando.empty()) {
      EXPECT_EQ(ocorrencias(comTags, comando), 0u);
    }
  }
  // One cut is the document's own; a second would come from the text.
  EXPECT_EQ(ocorrencias(comTags, modelo.Cmd.CortaTotal), 1u);
}

}  // namespace bobinix::test
