/*
 * Turns the models' basic values into JSON, with text converted to UTF-8 because nlohmann's dump
 * throws on a string that is not valid UTF-8.
 */
#include "cli/DumpJson.h"

#include "base/Ansi.h"
#include "dfe/Signature.h"
#include "format/DateFormat.h"

namespace bobinix::cli {

Json jsonTexto(std::string_view ansi) {
  return ansiToUtf8(ansi);
}

Json jsonValor(Currency valor) {
  return valor.toDouble();
}

Json jsonDataHora(DateTime valor) {
  if (valor == 0) return "";
  return FormataDataHoraBR(valor, "YYYY-MM-DDThh:nn:ss");
}

Json jsonAssinatura(const TSignature& assinatura) {
  return {{"URI", jsonTexto(assinatura.URI)}, {"DigestValue", jsonTexto(assinatura.DigestValue)}};
}

Json jsonContribuicao(const std::string& imposto, const Json& cst,
                      const ValoresContribuicao& valores) {
  Json json;
  // Only a JSON null drops the key; an empty CST text is still written as "".
  if (!cst.is_null()) json["CST"] = cst;
  json["vBC"] = jsonValor(valores.vBC);
  // With `imposto` "PIS" the keys become pPIS and vPIS.
  json["p" + imposto] = jsonValor(valores.aliquota);
  json["v" + imposto] = jsonValor(valores.valor);
  json["qBCProd"] = jsonValor(valores.qBCProd);
  json["vAliqProd"] = jsonValor(valores.vAliqProd);
  return json;
}

}  // namespace bobinix::cli
