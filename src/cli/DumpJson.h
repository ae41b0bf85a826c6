#pragma once

// What `bobinix-cli dump` writes: the models as the readers loaded them, in
// JSON (UTF-8). Keys are the models' field names; codes are the XML codes,
// amounts are numbers, date-times ISO text ("" for the zero date).

#include <nlohmann/json.hpp>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "format/Currency.h"
#include "format/DateTime.h"
#include "xml/Codigos.h"

namespace bobinix {

class TBxNFeDANFeESCPOS;
class TCFe;
class TCFeCanc;
struct TSignature;

namespace cli {

// Keys keep the order of the document.
using Json = nlohmann::ordered_json;

// Windows-1252 text of the models, as UTF-8.
Json jsonTexto(std::string_view ansi);
Json jsonValor(Currency valor);
Json jsonDataHora(DateTime valor);
// The digest and its reference: what tells one signed document from another.
Json jsonAssinatura(const TSignature& assinatura);

// The PIS and COFINS groups and their ST groups share one shape; the rate
// and amount keys carry the tax's name. A null CST (the ST groups) is left out.
struct ValoresContribuicao {
  Currency vBC;
  Currency aliquota;
  Currency valor;
  Currency qBCProd;
  Currency vAliqProd;
};
Json jsonContribuicao(const std::string& imposto, const Json& cst,
                      const ValoresContribuicao& valores);

template <class E, size_t N>
Json jsonCodigo(E valor, const std::array<CodigoEnum<E>, N>& lista) {
  return EnumParaTexto<E>(valor, std::span<const CodigoEnum<E>>(lista));
}

Json dumpCFe(const TCFe& cfe);
Json dumpCFeCanc(const TCFeCanc& canc);
// Every document loaded into the printer's component, what the printer would
// print for its QR code and consultation address, and the events loaded
// with them.
Json dumpNFe(const TBxNFeDANFeESCPOS& danfe);

}  // namespace cli
}  // namespace bobinix
