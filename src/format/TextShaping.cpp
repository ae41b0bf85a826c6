/*
 * Pads, cuts, justifies and wraps text for columns of fixed width. The padding functions clamp
 * their width through widthOf and return new strings, leaving the input alone. Centraliza and
 * DistribuiEspacos finish or fall back on PreencheDireita, and ZerosEsquerda on PreencheEsquerda.
 * QuebraTexto works on text with bare line feeds and restores CR LF as its last step.
 */
#include "format/TextShaping.h"

#include <algorithm>
#include <iterator>

#include "format/Strings.h"

namespace bobinix {
namespace {

size_t widthOf(int largura) {
  // A negative width cast straight to size_t would become a huge one.
  return largura > 0 ? static_cast<size_t>(largura) : 0;
}

bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Trims like trim(), except that a separator which is also the fill character
// stays: it marks a gap, not padding.
std::string_view trimKeepingSeparator(std::string_view text, char separator, bool keep) {
  const auto trimmable = [=](char c) { return isBlank(c) && !(keep && c == separator); };
  while (!text.empty() && trimmable(text.front())) text.remove_prefix(1);
  while (!text.empty() && trimmable(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string PreencheDireita(std::string_view texto, int largura, char preenchimento) {
  const size_t width = widthOf(largura);
  std::string out(texto.substr(0, width));
  // The text is already cut to the width, so this only ever adds fill characters.
  out.resize(width, preenchimento);
  return out;
}

std::string PreencheEsquerda(std::string_view texto, int largura, char preenchimento) {
  const size_t width = widthOf(largura);
  if (texto.size() >= width) return std::string(texto.substr(0, width));
  std::string out(width - texto.size(), preenchimento);
  out.append(texto);
  return out;
}

std::string Centraliza(std::string_view texto, int largura, char preenchimento) {
  const size_t width = widthOf(largura);
  if (texto.size() >= width) return std::string(texto.substr(0, width));
  // The division rounds down, so an odd spare character goes to the right: "abc" in 6 gets one
  // fill character before it and two after.
  std::string out((width - texto.size()) / 2, preenchimento);
  out.append(texto);
  return PreencheDireita(out, largura, preenchimento);
}

std::string Espacos(int quantidade) {
  return std::string(widthOf(quantidade), ' ');
}

std::string ApenasDigitos(std::string_view texto) {
  std::string out;
  std::copy_if(texto.begin(), texto.end(), std::back_inserter(out), isDigit);
  return out;
}

std::string ApenasLetrasDigitos(std::string_view texto) {
  std::string out;
  std::copy_if(texto.begin(), texto.end(), std::back_inserter(out),
               [](char c) { return isDigit(c) || isAsciiLetter(c); });
  return out;
}

bool Vazio(std::string_view texto) {
  return texto.empty();
}

std::string ZerosEsquerda(int64_t numero, int largura) {
  return PreencheEsquerda(std::to_string(numero), largura, '0');
}

std::string DistribuiEspacos(std::string_view texto, int largura, char separador, bool aparar,
                             char preenchimento) {
  const size_t width = widthOf(largura);
  // Cut before trimming, which also guarantees that the spare room computed below can't be
  // negative.
  std::string_view text = texto.substr(0, width);
  if (aparar) text = trimKeepingSeparator(text, separador, separador == preenchimento);
  const auto n = static_cast<size_t>(std::count(text.begin(), text.end(), separador));
  if (n == 0) return PreencheDireita(text, largura, preenchimento);

  // Every separator gets `per` fill characters; the last `extra` get one more.
  const size_t spare = width + n - text.size();
  // The separators' own places are shared out too. "A|B|C" in 10 has 10 + 2 - 5 = 7 spare, so each
  // gap gets 3 and the last one 4.
  const size_t per = spare / n;
  const size_t extra = spare - n * per;
  std::string out;
  out.reserve(width);
  size_t remaining = n;
  for (const char c : text) {
    if (c != separador) {
      out += c;
      continue;
    }
    // remaining counts this separator and those after it, so the test picks out the last ones.
    out.append(per + (remaining <= extra ? 1 : 0), preenchimento);
    --remaining;
  }
  return out;
}

std::string QuebraTexto(std::string_view texto, int largura, char quebra) {
  // Makes each line end a single character, so that positions and widths count it once.
  const std::string text = replaceAll(texto, "\r\n", "\n");
  if (largura <= 0) return replaceAll(text, "\n", "\r\n");

  const size_t width = static_cast<size_t>(largura);
  const size_t length = text.size();
  // 1-based positions, as the line-breaking rule is stated.
  const auto at = [&text](size_t pos) { return text[pos - 1]; };
  const auto isBreak = [quebra](char c) { return c == '\n' || c == quebra; };

  std::string out;
  out.reserve(length + length / width * 3 + 2);
  size_t from = 1;
  while (from <= length) {
    // Adds a line feed only where the text before this line didn't already end in one.
    if (from > 1 && at(from - 1) != '\n') out += '\n';
    // "aa bbb cc" with width 5: position 6 is a "b", so the line goes back to the blank at 3 and
    // takes "aa "; the next line starts at 4.
    size_t last = from + width - 1;
    if (last < length) {
      if (isBreak(at(last + 1))) {
        last = from + width;
      } else {
        while (last > from && !isBreak(at(last))) --last;
        // Back at the first position there is no break to use, so the word is cut at the full
        // width.
        if (last == from) last = from + width - 1;
      }
    }
    last = std::min(last, length);
    const size_t lineFeed = std::string_view(text).substr(from - 1, last - from + 1).find('\n');
    // A line feed inside the chosen span ends the line early, even if more would fit. The offset
    // counts from 0 and the positions from 1, so from plus the offset is the line feed itself.
    if (lineFeed != std::string_view::npos) last = from + lineFeed;

    out.append(text, from - 1, last - from + 1);
    from = last + 1;
    // Break characters left at the start of the next line are dropped, but line feeds are kept, so
    // blank lines survive.
    for (; from <= length && isBreak(at(from)); ++from) {
      if (at(from) == '\n') out += '\n';
    }
  }
  return replaceAll(out, "\n", "\r\n");
}

std::string TextoEntre(std::string_view texto, std::string_view inicio, std::string_view fim,
                       bool inclusivo) {
  const size_t start = texto.find(inicio);
  if (start == std::string_view::npos) return {};
  const size_t afterStart = start + inicio.size();
  // Searching behind the opening mark lets both marks be the same: "a|b|c" between "|" and "|"
  // gives "b".
  const size_t end = texto.find(fim, afterStart);
  if (end == std::string_view::npos) return {};
  if (inclusivo) return std::string(texto.substr(start, end + fim.size() - start));
  return std::string(texto.substr(afterStart, end - afterStart));
}

}  // namespace bobinix
