#pragma once

// XML text at the edge of the program: documents arrive in UTF-8 (or in an
// 8-bit code page) and are read as Windows-1252.

#include <string>
#include <string_view>

namespace bobinix {

// The first 50 characters, lower-cased, hold "encoding" and "utf-8" after it.
bool XMLEhUTF8(std::string_view xml);
// A text declared UTF-8 comes back in Windows-1252 without its first "<?...?>"
// declaration (a text that is not well-formed UTF-8 is kept as it is, but
// still loses the declaration); any other text comes back unchanged.
std::string ConverteXMLNativo(std::string_view xml);
// A text not declared UTF-8 is converted to UTF-8 and gets the UTF-8
// declaration in front, in place of the declaration it had.
std::string ConverteXMLParaUTF8(std::string_view xml);

// Decode: from UTF-8 first when utf8 is set, then the five XML entities and
// the named Portuguese letters (&ccedil;, &atilde;...) become characters, in
// one pass: "&amp;lt;" gives the text "&lt;". Encode: & < > " ' become
// entities (the UTF-8 flag plays no part).
std::string TrataEntidades(std::string_view texto, bool decodifica, bool utf8);

}  // namespace bobinix
