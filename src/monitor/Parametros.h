#pragma once

// Parameter strings (KEY=VALUE items, each closed by ";º") and the list
// functions over them. Text is Windows-1252.

#include <string>
#include <string_view>

namespace bobinix {

// ";º": the bytes 3B BA that close every item of a parameter string.
inline constexpr std::string_view kSeparadorItem = ";\xBA";

// The value of the first item named nome: everything after its "=" up to the
// next ";". A plain substring search, so "GUIA" also finds "NM_GUIA=".
std::string ValorParametro(std::string_view nome, std::string_view texto);
// Drops every item whose name is exactly nome; the others keep their order.
void RemoveParametro(std::string& texto, std::string_view nome);
// The text before the first "=", or empty.
std::string NomeItem(std::string_view item);

std::string PrimeiroItem(std::string_view texto, std::string_view sep, bool comSeparador);
void RemovePrimeiroItem(std::string& texto, std::string_view sep);
// The n-th item counting from 1; -1 is the item before the last separator; 0
// or an n past the end gives the last item. An empty item gives padrao, an
// empty texto gives empty.
std::string ItemN(std::string_view texto, int n, std::string_view padrao, std::string_view sep);
// Removes the n-th item with its separator; -1 as in ItemN.
void RemoveItemN(std::string& texto, int n, std::string_view sep);
// Overlapping occurrences count: "aa" occurs twice in "aaa".
int ContaOcorrencias(std::string_view texto, std::string_view sub);

}  // namespace bobinix
