#pragma once

// Brazilian document numbers as they are printed: CNPJ, CPF, CEP, access
// keys, telephones and state registrations (IE), and the IBGE state codes.

#include <cstdint>
#include <string>
#include <string_view>

namespace bobinix {

// The digits of the text, padded on the left with zeros (or cut to the first
// 14 / 11 digits): 99.999.999/9999-99 and 999.999.999-99.
std::string FormataCNPJ(std::string_view cnpj);
std::string FormataCPF(std::string_view cpf);
// Exactly 14 digits is a CNPJ, any other count a CPF; no digits, empty text.
std::string FormataCNPJouCPF(std::string_view documento);
// 99999-999; five digits are a CEP prefix ("01310" is 01310-000), fewer are
// padded on the left.
std::string FormataCEP(std::string_view cep);
std::string FormataCEP(int64_t cep);
// Groups of four digits separated by one blank.
std::string FormataChaveAcesso(std::string_view chave);

// The trimmed text right-aligned into the mask's "*" positions; positions
// left over get "0", characters that do not fit are dropped from the left,
// other mask characters are copied: ("123", "**-**") gives "01-23".
std::string AplicaMascara(std::string_view texto, std::string_view mascara);
// (11)3333-4444, 0800-123-4567, +55(11)98888-7777...; numbers of nine digits or
// fewer get the first two characters of the default area code in front.
std::string FormataTelefone(std::string_view numero, std::string_view dddPadrao = "");
// The IE with its state's mask; "ISENTO" stays as given.
std::string FormataIE(std::string_view ie, std::string_view uf);

// "SP" for 35; empty text for a code that is not a state.
std::string UFDoCodigo(int codigo);

}  // namespace bobinix
