/*
 * Splits a text that may hold several NF-e documents and loads each into its own NotaFiscal.
 * CarregaArquivo reads a file and passes it to CarregaTexto, which reads the events first, then
 * cuts one document at a time off the front until no "</NFe>" is left. The events live in the
 * owner component, so Clear empties both places.
 */
#include "nfce/NotasFiscais.h"

#include "base/Errors.h"
#include "base/Files.h"
#include "format/Ansi.h"
#include "format/Strings.h"
#include "format/XmlText.h"
#include "nfce/BxNFe.h"

namespace bobinix {
namespace {

TBxNFe& dono(TBxNFe* owner) {
  if (!owner) throw Exception("AOwner deve ser do tipo TBxNFe");
  return *owner;
}

// Length of the first document of the text: through the end tag of its
// nfeProc (or procNFe) envelope, else through its "</NFe>". An envelope end
// that comes after the next document's "</NFe>" belongs to that document.
size_t tamanhoDoDocumento(std::string_view texto, size_t fimNFe) {
  const size_t depois = fimNFe + std::string_view("</NFe>").size();
  const size_t proxima = findText(texto, "</NFe>", depois);
  for (const std::string_view envelope : {"</nfeProc>", "</procNFe>"}) {
    // When neither tag is found, p and proxima are both npos at most, so the test fails and the
    // bare "</NFe>" end is used.
    if (const size_t p = findText(texto, envelope, fimNFe); p < proxima) return p + envelope.size();
  }
  return depois;
}

}  // namespace

TNotasFiscais::TNotasFiscais(TBxNFe* owner) : owner_(dono(owner)) {}

TNotasFiscais::~TNotasFiscais() = default;

NotaFiscal& TNotasFiscais::Items(int indice) const {
  if (indice < 0 || indice >= Count()) {
    throw Exception(ansi("Índice de nota fiscal fora da lista: ") + std::to_string(indice));
  }
  return *itens_[static_cast<size_t>(indice)];
}

NotaFiscal& TNotasFiscais::Add() {
  // Each item has its own allocation, so references handed out stay valid when the vector grows,
  // until Clear.
  return *itens_.emplace_back(std::make_unique<NotaFiscal>(owner_));
}

void TNotasFiscais::Clear() {
  itens_.clear();
  owner_.EventoNFe.Evento.Clear();
}

bool TNotasFiscais::CarregaArquivo(const std::string& nomeArquivo) {
  const std::string conteudo = readFile(nomeArquivo);
  // Items from this index on are the ones this file added; earlier ones keep their names.
  const size_t antes = itens_.size();
  const bool carregou = CarregaTexto(conteudo);
  for (size_t i = antes; i < itens_.size(); ++i) itens_[i]->NomeArquivo = nomeArquivo;
  return carregou;
}

bool TNotasFiscais::CarregaTexto(std::string_view texto) {
  std::string resto = ConverteXMLNativo(texto);
  // Must come before the loop, which consumes resto.
  owner_.EventoNFe.LeEventos(resto);
  for (size_t fimNFe = findText(resto, "</NFe>"); fimNFe != std::string::npos;
       fimNFe = findText(resto, "</NFe>")) {
    const size_t tamanho = tamanhoDoDocumento(resto, fimNFe);
    Add().LeDocumento(std::string_view(resto).substr(0, tamanho));
    resto = trim(std::string_view(resto).substr(tamanho));
  }
  return Count() > 0;
}

}  // namespace bobinix
