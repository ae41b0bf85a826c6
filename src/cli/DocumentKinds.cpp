/*
 * Decides which kind of fiscal document an XML file holds, from its root element and, where that
 * is not enough, from its text. CF-e roots are settled first; the search for an NFe element
 * anywhere comes last.
 */
#include "cli/DocumentKinds.h"

#include <string_view>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Strings.h"
#include "xml/TagSearch.h"

namespace bobinix::cli {
namespace {

// chCanc among the attributes of infCFe, after any XML white space.
bool temChCanc(std::string_view xml) {
  const size_t inicio = xml.find("<infCFe");
  if (inicio == std::string_view::npos) return false;
  // Only the opening tag is searched, so a chCanc deeper in the document does not count.
  const std::string_view tag = xml.substr(inicio, xml.find('>', inicio) - inicio);
  // Goes on after a rejected hit, which may be the tail of a longer attribute name.
  for (size_t pos = tag.find("chCanc"); pos != std::string_view::npos;
       pos = tag.find("chCanc", pos + 1)) {
    // 6 is the length of "chCanc"; trimming lets chCanc = "..." match too.
    const std::string_view depois = trimLeftView(tag.substr(pos + 6));
    const bool aposEspaco =
        std::string_view(" \t\r\n").find(tag[pos - 1]) != std::string_view::npos;
    if (aposEspaco && startsWith(depois, "=")) return true;
  }
  return false;
}

}  // namespace

std::optional<TipoDocumento> tipoDoDocumento(const DocumentoXML& documento) {
  const std::string_view raiz = documento.raiz;
  if (raiz == "CFeCanc") return TipoDocumento::CFeCanc;
  if (raiz == "CFe" || raiz == "infCFe") {
    // Sale and cancellation can share these roots; the chCanc attribute marks the cancellation.
    return temChCanc(documento.texto) ? TipoDocumento::CFeCanc : TipoDocumento::CFe;
  }
  // The NF-e reader takes every NFe element it finds, whatever holds it.
  if (raiz == "procEventoNFe" || findElement(documento.texto, "NFe") != std::string::npos) {
    return TipoDocumento::NFe;
  }
  return std::nullopt;
}

TipoDocumento reconhecerDocumento(const std::string& nome) {
  const DocumentoXML documento = lerDocumentoXML(nome);
  if (const auto tipo = tipoDoDocumento(documento)) return *tipo;
  // An unknown root is an error here, while tipoDoDocumento just returns nothing.
  throw Exception(ansi("O arquivo \"") + nome +
                  ansi("\" não é um documento que o programa lê: o elemento raiz é <") +
                  documento.raiz +
                  "> (esperado CFe, CFeCanc, NFe, nfeProc, enviNFe ou procEventoNFe)");
}

}  // namespace bobinix::cli
