/*
 * Cuts groups out of XML text by plain searching and converts the fields and attributes found in
 * them. ExtraiGrupo copies a group from the text of slot nivel - 1 into slot nivel and makes that
 * slot the current Grupo; LeCampo, LeAtributo and LeCNPJouCPF then read from Grupo alone. Outer
 * levels must therefore be cut before inner ones, and a group's own fields read before a deeper or
 * later cut moves Grupo on. Deeper slots keep the groups of an earlier parent until they are cut
 * again. Missing fields give empty or zero values, while malformed dates and times throw.
 */
#include "sat/Leitor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>

#include "base/Errors.h"
#include "base/Files.h"
#include "format/Ansi.h"
#include "format/Convert.h"
#include "format/Strings.h"
#include "format/TextShaping.h"

namespace bobinix {
namespace {

constexpr size_t npos = std::string_view::npos;

size_t find(std::string_view hay, std::string_view needle, size_t from = 0) {
  return findText(hay, needle, from, false);
}

size_t findNoCase(std::string_view hay, std::string_view needle, size_t from = 0) {
  return findText(hay, needle, from, true);
}

// Position and length of the first closing tag "</end>", else "</end:".
struct Closing {
  size_t pos = npos;
  size_t length = 0;
};

// One pass over the occurrences of "</end" finds both forms.
Closing findClosing(std::string_view text, std::string_view end) {
  const std::string prefix = "</" + std::string(end);
  const size_t length = prefix.size() + 1;
  // The exact "</end>" wins wherever it stands; the first "</end:" is kept only as a fallback. For
  // end "a", the text "</a:x></a>" gives position 6, not 0.
  size_t prefixed = npos;
  for (size_t pos = find(text, prefix); pos != npos; pos = find(text, prefix, pos + 1)) {
    const char next = pos + prefix.size() < text.size() ? text[pos + prefix.size()] : '\0';
    if (next == '>') return {pos, length};
    if (next == ':' && prefixed == npos) prefixed = pos;
  }
  return prefixed == npos ? Closing{} : Closing{prefixed, length};
}

// The first "<NAME>" and the first "</NAME>" of a group (NAME upper-cased,
// compared case-blind), found in one pass over the occurrences of "NAME>".
struct FieldTags {
  size_t opening = npos;
  size_t closing = npos;
};

// Searching from index 1 leaves room for the "<" before the name, and testing the character before
// each hit rejects longer names: "<xNome>" is no match for NOME. The loop ends at the first
// closing tag, so an opening tag after it is never seen. In "<CNPJ>123</CNPJ>" the hits at 1 and
// 11 give opening 0 and closing 9.
FieldTags findFieldTags(std::string_view group, std::string_view name) {
  const std::string needle = std::string(name) + ">";
  FieldTags tags;
  for (size_t at = findNoCase(group, needle, 1); at != npos && tags.closing == npos;
       at = findNoCase(group, needle, at + 1)) {
    if (group[at - 1] == '<') {
      if (tags.opening == npos) tags.opening = at - 1;
    } else if (at >= 2 && group[at - 1] == '/' && group[at - 2] == '<') {
      tags.closing = at - 2;
    }
  }
  return tags;
}

// The whole text is searched for "<start>" before "<start " and "<start:" are tried, so a tag
// without attributes is preferred even when one with attributes comes earlier.
size_t findStart(std::string_view text, std::string_view start) {
  for (const char* suffix : {">", " ", ":"}) {
    if (const size_t pos = find(text, "<" + std::string(start) + suffix); pos != npos) return pos;
  }
  return npos;
}

// A strictly numeric part of a date or time at a 1-based position.
int datePart(std::string_view text, size_t position, size_t length, bool& ok) {
  // A failure clears ok and a success leaves it alone, so a caller can read several parts in a row
  // and test once.
  if (position - 1 + length > text.size()) {
    ok = false;
    return 0;
  }
  const std::string_view digits = text.substr(position - 1, length);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars accepts a minus sign, hence the test for a negative value; the test on end rejects
  // a part such as "1-".
  if (error != std::errc() || end != digits.data() + digits.size() || value < 0) ok = false;
  return value;
}

struct DateLayout {
  size_t year, month, day, hour, minute, second;  // 1-based; 0 = not in the text
};

// Only the digit positions are fixed: the separators between them are not compared, and text after
// the last part is ignored. As ctDataHora, "2019-05-17T10:20:30-03:00" reads as 10:20:30 on that
// day, without its offset.
DateLayout layoutOf(TipoCampo tipo, std::string_view content) {
  switch (tipo) {
    case TipoCampo::ctData:
      return {1, 6, 9, 0, 0, 0};
    case TipoCampo::ctDataHora:
      // "dd/mm/yyyy hh:nn:ss": the time starts after the blank, at 12.
      return content.find('/') != npos ? DateLayout{7, 4, 1, 12, 15, 18}
                                       : DateLayout{1, 6, 9, 12, 15, 18};
    case TipoCampo::ctHora:
      return {0, 0, 0, 1, 4, 7};
    case TipoCampo::ctDataCompacta:
      return {1, 5, 7, 0, 0, 0};
    case TipoCampo::ctHoraCompacta:
      return {0, 0, 0, 1, 3, 5};
    case TipoCampo::ctDataBR:
      return {7, 4, 1, 0, 0, 0};
    default:
      return {1, 5, 7, 9, 11, 13};  // ctDataHoraCompacta
  }
}

EConvertError dateError(TipoCampo tipo, std::string_view content) {
  switch (tipo) {
    case TipoCampo::ctHora:
    case TipoCampo::ctHoraCompacta:
      return EConvertError::invalidTime(content);
    case TipoCampo::ctDataHora:
    case TipoCampo::ctDataHoraCompacta:
      return EConvertError::invalidDateTime(content);
    default:
      return EConvertError::invalidDate(content);
  }
}

DateTime readDateTime(TipoCampo tipo, std::string_view content) {
  const DateLayout layout = layoutOf(tipo, content);
  bool ok = true;
  DateTime date = 0;
  DateTime time = 0;
  if (layout.year != 0) {
    const int y = datePart(content, layout.year, 4, ok);
    const int m = datePart(content, layout.month, 2, ok);
    const int d = datePart(content, layout.day, 2, ok);
    ok = ok && tryEncodeDate(y, m, d, date);
  }
  if (layout.hour != 0) {
    const int h = datePart(content, layout.hour, 2, ok);
    const int n = datePart(content, layout.minute, 2, ok);
    const int s = datePart(content, layout.second, 2, ok);
    ok = ok && tryEncodeTime(h, n, s, 0, time);
  }
  if (!ok) throw dateError(tipo, content);
  // Before day 0 the time is subtracted: day -1 at 06:00 is -1 - 0.25 = -1.25, whereas adding
  // would give -0.75.
  return date < 0 ? date - time : date + time;
}

FieldValue readInteger(std::string_view content) {
  const std::string digits = ApenasDigitos(content);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // No digits at all, or a number above 2147483647, gives 0 instead of an error.
  return error == std::errc() ? value : 0;
}

}  // namespace

const std::string& TLeitor::Nivel(int nivel) const {
  return niveis_.at(static_cast<size_t>(std::max(nivel, 0)));
}

void TLeitor::SetArquivo(std::string texto) {
  niveis_[0] = std::move(texto);
  nivelMudou(0);
}

std::string TLeitor::TomaArquivo() {
  std::string texto = std::move(niveis_[0]);
  niveis_[0].clear();
  nivelMudou(0);
  return texto;
}

const std::string& TLeitor::Grupo() const {
  return nivelDoGrupo_ == kGrupoProprio ? grupoProprio_
                                        : niveis_[static_cast<size_t>(nivelDoGrupo_)];
}

void TLeitor::SetGrupo(std::string grupo) {
  grupoProprio_ = std::move(grupo);
  nivelDoGrupo_ = kGrupoProprio;
}

void TLeitor::nivelMudou(size_t nivel) {
  // Grupo may be this very slot; a new text leaves no group behind.
  if (nivelDoGrupo_ == static_cast<int>(nivel)) SetGrupo({});
}

bool TLeitor::LeArquivo(const std::string& nomeArquivo) {
  const std::string content = readFile(nomeArquivo);
  // As a list of lines: every line break becomes CR LF, the last one is dropped.
  std::string joined;
  joined.reserve(content.size() + content.size() / 32);
  for (size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c == '\r' || c == '\n') {
      // A CR LF pair counts as one break. A break that ends the file adds nothing, so "a\n\nb\n"
      // becomes "a", an empty line and "b" with no final break.
      if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
      if (i + 1 < content.size()) joined += "\r\n";
    } else {
      joined += c;
    }
  }
  SetArquivo(std::move(joined));
  return true;
}

const std::string& TLeitor::ExtraiGrupo(int nivel, std::string_view tag, std::string_view tagFim,
                                        int ocorrencia) {
  if (nivel < 1 || nivel > kNiveis) throw Exception(ansi("Nível de grupo inválido"));
  const std::string start = trim(tag);
  std::string end = trim(tagFim);
  if (end.empty()) end = start;

  std::string_view text = Nivel(nivel - 1);
  // Emptying Grupo leaves the slots alone, so text still views the parent, and both early returns
  // below hand back an empty group.
  SetGrupo({});

  const std::string exactClosing = "</" + end + ">";
  // Each pass drops the text up to and including one closing tag: occurrence 3 starts after the
  // second "</end>". Running out of closing tags leaves an empty text, which ends as an absent
  // group; a loop over occurrences can stop on that.
  for (int i = 1; i < ocorrencia; ++i) {
    const size_t pos = find(text, exactClosing);
    text = pos == npos ? std::string_view() : text.substr(pos + exactClosing.size());
  }

  const Closing closing = findClosing(text, end);
  if (closing.pos == npos) return Grupo();
  text = text.substr(0, closing.pos + closing.length + 1);

  const size_t begin = findStart(text, start);
  if (begin == npos || begin > closing.pos) return Grupo();
  text = text.substr(begin);

  const size_t closingPos = closing.pos - begin;
  const size_t closeBracket = text.find('>', closingPos);
  const auto slot = static_cast<size_t>(nivel);
  // The view points into slot nivel - 1, so writing slot nivel cannot disturb it, and the parent
  // stays available for the next occurrence.
  niveis_[slot] = trimRight(text.substr(0, closeBracket == npos ? npos : closeBracket + 1));
  nivelDoGrupo_ = nivel;
  return niveis_[slot];
}

FieldValue TLeitor::LeCampo(TipoCampo tipo, std::string_view tag,
                            std::string_view tagParada) const {
  const std::string name = upperAnsi(trimView(tag));
  const std::string_view grupo = Grupo();
  const FieldTags tags = findFieldTags(grupo, name);
  // A stop tag that comes first hides the field.
  const std::string stop = upperAnsi(trimView(tagParada));
  const std::string stopTag = "<" + stop + ">";
  // Without a stop tag, a field of a nested group could pass for the group's own: with stop END,
  // "<END><CPF>" hides CPF. The searched text ends where a stop tag starting at the opening would
  // end, so the rest of the group is not scanned.
  const bool hidden =
      tags.opening != npos && !stop.empty() &&
      findNoCase(grupo.substr(0, tags.opening + stopTag.size()), stopTag) < tags.opening;

  std::string content;
  const size_t from = tags.opening + name.size() + 2;
  if (tags.opening != npos && !hidden && tags.closing != npos && tags.closing > from) {
    content = trim(grupo.substr(from, tags.closing - from));
  }

  // An absent, hidden or empty field arrives here as empty content: text stays empty, an integer
  // gives 0, and a decimal or date gives a default FieldValue without any conversion.
  switch (tipo) {
    case TipoCampo::ctTexto:
      return DecodificaEntidades(content);
    case TipoCampo::ctTextoBruto:
      return content;
    case TipoCampo::ctInteiro:
      return readInteger(content);
    case TipoCampo::ctDecimal:
      return content.empty() ? FieldValue() : FieldValue(TextoParaNumeroPadrao(content, 0));
    case TipoCampo::ctData:
    case TipoCampo::ctDataHora:
    case TipoCampo::ctHora:
    case TipoCampo::ctDataCompacta:
    case TipoCampo::ctHoraCompacta:
    case TipoCampo::ctDataBR:
    case TipoCampo::ctDataHoraCompacta:
      return content.empty() ? FieldValue() : FieldValue(readDateTime(tipo, content));
  }
  // Reached only by a value outside the enumeration, since every case above returns.
  throw Exception("Tag <" + name + ansi("> com conteúdo inválido. ") + content);
}

std::string TLeitor::LeAtributo(std::string_view atributo, std::string_view tag) const {
  const std::string name = trim(atributo);
  if (name.empty()) return {};
  const std::string tagName = trim(tag);
  const std::string& grupo = Grupo();

  const auto findAttribute = [&](size_t from) -> std::pair<size_t, size_t> {
    if (endsWith(name, "=")) return {grupo.find(name, from), name.size()};
    if (const size_t pos = grupo.find(name + "=", from); pos != npos) return {pos, name.size()};
    return {grupo.find(name + " ", from), name.size()};
  };

  auto [pos, length] = findAttribute(0);
  if (!tagName.empty()) {
    // An attribute found ahead of the tag's first mention belongs to something earlier, so the
    // search is repeated from the tag onwards.
    if (const size_t t = grupo.find(tagName); t != npos && pos != npos && pos < t) {
      std::tie(pos, length) = findAttribute(t);
    }
  }
  if (pos == npos) return {};

  const std::string_view rest = trimView(std::string_view(grupo).substr(pos + length));
  const size_t doubleQuote = rest.find('"');
  const size_t apostrophe = rest.find('\'');
  // The quote that comes first delimits the value, so the other kind may appear inside it. npos is
  // the largest size_t, so an apostrophe also wins when there is no double quote.
  const char quote = (apostrophe != npos && apostrophe < doubleQuote) ? '\'' : '"';
  const size_t open = rest.find(quote);
  if (open == npos) return {};
  const std::string_view value = trimLeftView(rest.substr(open + 1));
  const size_t close = value.find(quote);
  if (close == npos || close == 0) return {};
  return DecodificaEntidades(value.substr(0, close));
}

std::string TLeitor::LeCNPJouCPF(std::string_view tagParada) const {
  std::string documento = LeCampo(TipoCampo::ctTexto, "CNPJ", tagParada).asString();
  if (trim(documento).empty()) documento = LeCampo(TipoCampo::ctTexto, "CPF", tagParada).asString();
  return documento;
}

std::string TLeitor::DecodificaEntidades(std::string_view texto) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
  // One pass: what an entity produces is final, so "&amp;lt;" reads "&lt;".
  std::string out;
  out.reserve(texto.size());
  for (size_t pos = 0; pos < texto.size();) {
    if (texto[pos] != '&') {
      const size_t next = std::min(texto.find('&', pos), texto.size());
      out.append(texto, pos, next - pos);
      pos = next;
      continue;
    }
    if (texto.compare(pos, 3, "&#x") == 0) {
      // A hexadecimal reference runs to the next ";", or to the end.
      const size_t semicolon = texto.find(';', pos);
      const size_t digitsEnd = semicolon == npos ? texto.size() : semicolon;
      const std::string_view digits = texto.substr(pos + 3, digitsEnd - pos - 3);
      // Digits that do not form hexadecimal pairs stay as written, without their "&#x" and ";":
      // "&#x41;" gives "A", "&#xZZ;" gives "ZZ".
      out += HexParaTexto(digits).value_or(std::string(digits));
      pos = semicolon == npos ? texto.size() : semicolon + 1;
      continue;
    }
    const auto* entity =
        std::find_if(std::begin(kEntities), std::end(kEntities),
                     [&](const auto& e) { return texto.substr(pos).starts_with(e.first); });
    if (entity == std::end(kEntities)) {
      // An unknown entity loses nothing: only its "&" is copied here, and the rest follows as
      // plain text.
      out += texto[pos++];
    } else {
      out += entity->second;
      pos += entity->first.size();
    }
  }
  // Trimming comes after decoding, so blanks that references produce at either end go too.
  return trim(out);
}

std::optional<std::string> TLeitor::HexParaTexto(std::string_view texto) {
  const std::string digits = trim(texto);
  std::string out;
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    unsigned value = 0;
    const char* first = digits.data() + i;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    if (error != std::errc() || end != first + 2) return std::nullopt;
    out += static_cast<char>(value);
  }
  return out;
}

}  // namespace bobinix
