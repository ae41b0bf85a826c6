#pragma once

// Column work for receipts and reports: padding, centring, justifying and
// line breaking of Windows-1252 text. Positions count bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace bobinix {

// Shorter texts are padded up to width; longer ones keep their first width
// characters (on either side: the left part is what is kept).
std::string PreencheDireita(std::string_view texto, int largura, char preenchimento = ' ');
std::string PreencheEsquerda(std::string_view texto, int largura, char preenchimento = ' ');
std::string Centraliza(std::string_view texto, int largura, char preenchimento = ' ');
std::string Espacos(int quantidade);

std::string ApenasDigitos(std::string_view texto);
std::string ApenasLetrasDigitos(std::string_view texto);
// Blanks are not empty.
bool Vazio(std::string_view texto);
// A number with more digits than width keeps its first width digits.
std::string ZerosEsquerda(int64_t numero, int largura);

// Justifies "A|B|C" to exactly width characters: each separator becomes fill
// characters, the spare ones going to the rightmost separators.
std::string DistribuiEspacos(std::string_view texto, int largura, char separador = '|',
                             bool aparar = true, char preenchimento = ' ');
// Breaks the text into lines of at most width characters at line feeds and at
// the break character; a word longer than width is cut. Lines end in CR LF.
std::string QuebraTexto(std::string_view texto, int largura, char quebra = ' ');

// Empty when inicio (or fim after it) is absent.
std::string TextoEntre(std::string_view texto, std::string_view inicio, std::string_view fim,
                       bool inclusivo);

}  // namespace bobinix
