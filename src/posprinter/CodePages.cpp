/*
 * Converts Windows-1252 text to the bytes of a chosen printer code page. ConverterPaginaCodigo
 * picks the path: a lookup table for the DOS pages, a reduction to plain letters, UTF-8, or the
 * text unchanged. The tables are built once by searching each DOS chart for the Unicode value of
 * each Windows-1252 byte, and are only read afterwards. Apart from UTF-8, each path gives one byte
 * for each input byte, so column counts made before the conversion still hold.
 */
#include "posprinter/CodePages.h"

#include <array>
#include <string_view>

#include "base/Ansi.h"

namespace bobinix {
namespace {

// Upper halves (80..FF) of the DOS code-page charts, as Unicode.
constexpr std::u16string_view kPagina437 =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
    u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

constexpr std::u16string_view kPagina850 =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒáíóúñÑªº¿®¬½¼¡«»"
    u"░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
    u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";

constexpr std::u16string_view kPagina852 =
    u"ÇüéâäůćçłëŐőîŹÄĆÉĹĺôöĽľŚśÖÜŤťŁ×čáíóúĄąŽžĘę¬źČş«»"
    u"░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐└┴┬├─┼Ăă╚╔╩╦╠═╬¤đĐĎËďŇÍÎě┘┌█▄ŢŮ▀"
    u"ÓßÔŃńňŠšŔÚŕŰýÝţ´\u00AD˝˛ˇ˘§÷¸°¨˙űŘř■\u00A0";

constexpr std::u16string_view kPagina860 =
    u"ÇüéâãàÁçêÊèÍÔìÃÂÉÀÈôõòÚùÌÕÜ¢£Ù₧ÓáíóúñÑªº¿Ò¬½¼¡«»"
    u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// A character's position in a chart is its byte less 80 hex, so one character missing or added
// would shift all that follow it. The check stops such a slip at compile time.
static_assert(kPagina437.size() == 128 && kPagina850.size() == 128 && kPagina852.size() == 128 &&
              kPagina860.size() == 128);

using TabelaBytes = std::array<char, 256>;

// For each Windows-1252 byte, the byte of the DOS page with the same
// character.
TabelaBytes tabelaDe(std::u16string_view metadeSuperior) {
  TabelaBytes tabela{};
  for (int c = 0; c < 256; ++c) {
    // Example for page 850: byte E9 is "é", found at index 2 of the chart, so the table holds 82
    // hex at E9. Bytes below 80 skip the search and map to themselves.
    const char32_t unicode = ansiToUnicode(static_cast<unsigned char>(c));
    char convertido = c < 0x80 ? static_cast<char>(c) : kReplacementChar;
    for (std::size_t i = 0; c >= 0x80 && i < metadeSuperior.size(); ++i) {
      if (metadeSuperior[i] == unicode) convertido = static_cast<char>(0x80 + i);
    }
    tabela[static_cast<std::size_t>(c)] = convertido;
  }
  return tabela;
}

// Latin-1 letters to their plain forms, for printers without a code page.
char reduzir(unsigned char c) {
  // One character per byte from C0 to FF, in order; E7 ("ç") is index 39 and gives "c".
  // Replacements must stay one character long to keep that indexing.
  constexpr std::string_view kReducao =
      "AAAAAAACEEEEIIII"   // C0..CF
      "DNOOOOOx0UUUUYbB"   // D0..DF
      "aaaaaaaceeeeiiii"   // E0..EF
      "onooooo/0uuuuyby";  // F0..FF
  if (c >= 0xC0) return kReducao[c - 0xC0];
  // Tab and ESC are among the bytes blanked here, so raw commands in the text do not survive this
  // path.
  const bool mantido = c == 0x08 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0x7E);
  return mantido ? static_cast<char>(c) : ' ';
}

std::string converterComTabela(std::string_view texto, const TabelaBytes& tabela) {
  std::string saida(texto.size(), '\0');
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // The cast matters where char is signed: a byte from 80 up would otherwise become a negative
    // index.
    saida[i] = tabela[static_cast<unsigned char>(texto[i])];
  }
  return saida;
}

const TabelaBytes& tabelaDaPagina(TBxPosPaginaCodigo pagina) {
  // All four tables are built on the first call, whichever page is asked for, and the returned
  // reference stays valid until the program ends.
  static const TabelaBytes t437 = tabelaDe(kPagina437);
  static const TabelaBytes t850 = tabelaDe(kPagina850);
  static const TabelaBytes t852 = tabelaDe(kPagina852);
  static const TabelaBytes t860 = tabelaDe(kPagina860);
  switch (pagina) {
    case TBxPosPaginaCodigo::pc437:
      return t437;
    case TBxPosPaginaCodigo::pc852:
      return t852;
    case TBxPosPaginaCodigo::pc860:
      return t860;
    default:
      return t850;
  }
}

}  // namespace

std::string ConverterPaginaCodigo(std::string_view textoAnsi, TBxPosPaginaCodigo pagina) {
  switch (pagina) {
    case TBxPosPaginaCodigo::pcNone: {
      std::string saida(textoAnsi.size(), '\0');
      for (std::size_t i = 0; i < textoAnsi.size(); ++i) {
        saida[i] = reduzir(static_cast<unsigned char>(textoAnsi[i]));
      }
      return saida;
    }
    case TBxPosPaginaCodigo::pcUTF8:
      return ansiToUtf8(textoAnsi);
    case TBxPosPaginaCodigo::pc1252:
      return std::string(textoAnsi);
    case TBxPosPaginaCodigo::pc437:
    case TBxPosPaginaCodigo::pc850:
    case TBxPosPaginaCodigo::pc852:
    case TBxPosPaginaCodigo::pc860:
      return converterComTabela(textoAnsi, tabelaDaPagina(pagina));
  }
  // Reached only by a value outside the enumeration; the text then passes unchanged.
  return std::string(textoAnsi);
}

}  // namespace bobinix
