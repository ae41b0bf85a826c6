/*
 * Converts whole XML documents between UTF-8 and Windows-1252 and translates entities. Going in, a
 * document judged to be UTF-8 loses its byte-order mark, is converted, and then loses its
 * declaration, which could name an encoding the bytes no longer have. Going out, the old
 * declaration is replaced by a fixed UTF-8 one. Both decoders share one table and one pass, the
 * document-wide one skipping the markup entities at the table's front.
 */
#include "format/XmlText.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/Ansi.h"

namespace bobinix {
namespace {

constexpr std::string_view kUtf8Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Span of the first "<?...?>" at or after `from`; nothing when there is none.
std::optional<std::pair<size_t, size_t>> declarationSpan(std::string_view xml, size_t from = 0) {
  const size_t start = xml.find("<?", from);
  if (start == std::string_view::npos) return std::nullopt;
  // Searching past the opening two characters keeps "<?>" from matching as both ends.
  const size_t end = xml.find("?>", start + 2);
  if (end == std::string_view::npos) return std::nullopt;
  // Start and length, not start and end, as erase and substr take them.
  return std::make_pair(start, end + 2 - start);
}

std::string withoutFirstDeclaration(std::string xml) {
  if (const auto span = declarationSpan(xml)) xml.erase(span->first, span->second);
  return xml;
}

// The span of the XML declaration that opens the text, after any blanks.
std::optional<std::pair<size_t, size_t>> leadingXmlDeclaration(std::string_view xml) {
  const size_t first = xml.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || xml.compare(first, 5, "<?xml") != 0) return std::nullopt;
  return declarationSpan(xml, first);
}

std::string_view withoutLeadingXmlDeclaration(std::string_view xml) {
  const auto span = leadingXmlDeclaration(xml);
  return span ? xml.substr(span->first + span->second) : xml;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An opening declaration that names an encoding; an "encoding" written
// anywhere else says nothing.
bool declaresEncoding(std::string_view xml) {
  const auto span = leadingXmlDeclaration(xml);
  return span && xml.substr(span->first, span->second).find("encoding") != std::string_view::npos;
}

bool readAsUtf8(std::string_view xml) {
  // A mark or a named UTF-8 decides at once; the bytes are examined only when no encoding is
  // declared, since text in another declared encoding could happen to be well-formed UTF-8.
  if (xml.starts_with(kByteOrderMark) || XMLEhUTF8(xml)) return true;
  return !declaresEncoding(xml) && isValidUtf8(xml);
}

using Entity = std::pair<std::string_view, std::string>;

// The five markup entities first, then the named letters.
constexpr size_t kMarkupEntities = 5;

// Built once, on first use. Order matters: the first five must remain the markup entities, because
// DecodificaLetrasNomeadas skips that many. "&apos;" stands at the end so that it is still decoded
// there.
const std::vector<Entity>& decodedEntities() {
  static const std::vector<Entity> entities = {
      {"&amp;", "&"},          {"&lt;", "<"},           {"&gt;", ">"},
      {"&quot;", "\""},        {"&#39;", "'"},          {"&aacute;", ansi("á")},
      {"&Aacute;", ansi("Á")}, {"&acirc;", ansi("â")},  {"&Acirc;", ansi("Â")},
      {"&atilde;", ansi("ã")}, {"&Atilde;", ansi("Ã")}, {"&agrave;", ansi("à")},
      {"&Agrave;", ansi("À")}, {"&eacute;", ansi("é")}, {"&Eacute;", ansi("É")},
      {"&ecirc;", ansi("ê")},  {"&Ecirc;", ansi("Ê")},  {"&iacute;", ansi("í")},
      {"&Iacute;", ansi("Í")}, {"&oacute;", ansi("ó")}, {"&Oacute;", ansi("Ó")},
      {"&otilde;", ansi("õ")}, {"&Otilde;", ansi("Õ")}, {"&ocirc;", ansi("ô")},
      {"&Ocirc;", ansi("Ô")},  {"&uacute;", ansi("ú")}, {"&Uacute;", ansi("Ú")},
      {"&uuml;", ansi("ü")},   {"&Uuml;", ansi("Ü")},   {"&ccedil;", ansi("ç")},
      {"&Ccedil;", ansi("Ç")}, {"&apos;", "'"}};
  return entities;
}

// One pass, so a decoded "&" never starts another entity.
std::string decodeEntities(std::string text, std::span<const Entity> entities) {
  if (text.find('&') == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (size_t pos = text.find('&'); pos != std::string_view::npos; pos = text.find('&', pos + 1)) {
    for (const Entity& entity : entities) {
      if (text.compare(pos, entity.first.size(), entity.first) == 0) {
        out.append(text, copied, pos - copied);
        out += entity.second;
        copied = pos + entity.first.size();
        // The loop goes on from pos + 1, the byte after the entity. In "&amp;lt;" five bytes are
        // consumed, the search resumes at "lt;" and the result is "&lt;". An ampersand that
        // matches no entry stays, as copied is not moved.
        pos = copied - 1;
        break;
      }
    }
  }
  out.append(text, copied);
  return out;
}

std::string encodeEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Windows-1252 of a UTF-8 text; a text that is not UTF-8 after all is kept.
std::string fromUtf8OrAsIs(std::string text) {
  utf8ToAnsiInPlace(text);
  return text;
}

}  // namespace

bool XMLEhUTF8(std::string_view xml) {
  const std::string head = lowerAnsi(xml.substr(0, 50));
  const size_t encoding = head.find("encoding");
  // The 8 is the length of "encoding", so the search for the name starts after the word.
  return encoding != std::string::npos && head.find("utf-8", encoding + 8) != std::string::npos;
}

std::string ConverteXMLNativo(std::string xml) {
  // A plain ASCII document that declares no encoding passes as UTF-8 too, so it also loses its
  // declaration.
  if (!readAsUtf8(xml)) return xml;
  if (xml.starts_with(kByteOrderMark)) xml.erase(0, kByteOrderMark.size());
  return withoutFirstDeclaration(fromUtf8OrAsIs(std::move(xml)));
}

std::string ConverteXMLParaUTF8(std::string_view xml) {
  // A second call changes nothing: the declaration written below fits in the first 50 bytes and is
  // recognised here.
  if (XMLEhUTF8(xml)) return std::string(xml);
  // Its own declaration would name the old encoding and, second in the text,
  // make the document ill-formed.
  std::string utf8(kUtf8Declaration);
  appendAnsiAsUtf8(utf8, withoutLeadingXmlDeclaration(xml));
  return utf8;
}

std::string TrataEntidades(std::string_view texto, bool decodifica, bool utf8) {
  if (!decodifica) return encodeEntities(texto);
  // Converted before decoding, since the table's letters are 8-bit characters and would not be
  // valid inside UTF-8 text.
  return decodeEntities(utf8 ? fromUtf8OrAsIs(std::string(texto)) : std::string(texto),
                        decodedEntities());
}

std::string DecodificaLetrasNomeadas(std::string texto, bool utf8) {
  if (utf8) texto = fromUtf8OrAsIs(std::move(texto));
  return decodeEntities(std::move(texto), std::span(decodedEntities()).subspan(kMarkupEntities));
}

}  // namespace bobinix
