#pragma once

// XML text at the edge of the program: documents arrive in UTF-8 (or in an
// 8-bit code page) and are read as Windows-1252.

#include <string>
#include <string_view>

namespace bobinix {

// The first 50 characters, lower-cased, hold "encoding" and "utf-8" after it.
bool XMLEhUTF8(std::string_view xml);
// A document's bytes in Windows-1252. They are UTF-8 when a byte-order mark
// says so, when the declaration names UTF-8, or when no encoding is declared
// and they are well-formed UTF-8, as XML reads a document that declares
// none; such a text comes back converted, without its byte-order mark and
// its first "<?...?>" declaration (a text declared UTF-8 that is not
// well-formed UTF-8 is kept as it is, but still loses the declaration). A
// text in a declared 8-bit encoding, or in none that is not UTF-8, comes
// back unchanged. Taken by value: a caller that gives its text up spares a
// copy of the whole document.
std::string ConverteXMLNativo(std::string xml);
// A text not declared UTF-8 is converted to UTF-8 and gets the UTF-8
// declaration in front, in place of the declaration it had.
std::string ConverteXMLParaUTF8(std::string_view xml);

// Decode: from UTF-8 first when utf8 is set, then the five XML entities and
// the named Portuguese letters (&ccedil;, &atilde;...) become characters, in
// one pass: "&amp;lt;" gives the text "&lt;". Encode: & < > " ' become
// entities (the UTF-8 flag plays no part).
std::string TrataEntidades(std::string_view texto, bool decodifica, bool utf8);
// The decoding of TrataEntidades for a whole document, which the field
// readers search and then decode field by field: the named letters and
// &apos; become characters, the five markup entities stay. Decoded before
// the search, an escaped "</det>" in a description would end the item.
std::string DecodificaLetrasNomeadas(std::string texto, bool utf8);

}  // namespace bobinix
