#pragma once

// A document laid out as some writers lay out their tags: every blank inside
// a tag becomes a line break and a tab, and every ">" that ends a tag gets a
// line break before it. A reader must read it as the document itself.

#include <string>
#include <string_view>

namespace bobinix::test {

inline std::string TagsEmVariasLinhas(std::string_view xml) {
  std::string saida;
  bool dentroDaTag = false;
  for (size_t i = 0; i < xml.size(); ++i) {
    const char c = xml[i];
    // Declarations, comments and CDATA sections are left as they are.
    if (c == '<') dentroDaTag = i + 1 < xml.size() && xml[i + 1] != '!' && xml[i + 1] != '?';
    if (dentroDaTag && c == ' ') {
      saida += "\r\n\t";
      continue;
    }
    if (dentroDaTag && c == '>') {
      if (saida.back() != '/') saida += '\n';
      dentroDaTag = false;
    }
    saida += c;
  }
  return saida;
}

}  // namespace bobinix::test
