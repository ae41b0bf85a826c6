#include "nfce/NotasFiscais.h"

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Strings.h"
#include "format/XmlText.h"
#include "nfce/BxNFe.h"
#include "platform/Files.h"
#include "xml/TagSearch.h"

namespace bobinix {
namespace {

TBxNFe& dono(TBxNFe* owner) {
  if (!owner) throw Exception("AOwner deve ser do tipo TBxNFe");
  return *owner;
}

constexpr size_t npos = std::string_view::npos;

// Where the next end tag of `nome` from `de` on ends, past its ">" (which
// white space may precede); npos when there is none.
size_t depoisDoFim(std::string_view texto, std::string_view nome, size_t de = 0) {
  const size_t inicio = TagWindow(texto).find(TagForm::closing, nome, false, de);
  return inicio == npos ? npos : texto.find('>', inicio) + 1;
}

// Length of the first document of the text, whose NFe ends at `depoisDaNFe`:
// through the end tag of its nfeProc (or procNFe) envelope, else through its
// NFe. An envelope that ends after the next document's NFe belongs to it.
size_t tamanhoDoDocumento(std::string_view texto, size_t depoisDaNFe) {
  const size_t proxima = depoisDoFim(texto, "NFe", depoisDaNFe);
  for (const std::string_view envelope : {"nfeProc", "procNFe"}) {
    if (const size_t fim = depoisDoFim(texto, envelope, depoisDaNFe); fim < proxima) return fim;
  }
  return depoisDaNFe;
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
  return CarregaArquivo(nomeArquivo, readFile(nomeArquivo));
}

bool TNotasFiscais::CarregaArquivo(const std::string& nomeArquivo, std::string conteudo) {
  const size_t antes = itens_.size();
  const bool carregou = carregaTexto(std::move(conteudo));
  for (size_t i = antes; i < itens_.size(); ++i) itens_[i]->NomeArquivo = nomeArquivo;
  return carregou;
}

bool TNotasFiscais::CarregaTexto(std::string_view texto) {
  return carregaTexto(std::string(texto));
}

bool TNotasFiscais::carregaTexto(std::string texto) {
  std::string resto = ConverteXMLNativo(std::move(texto));
  owner_.EventoNFe.LeEventos(resto);
  for (size_t depoisDaNFe = depoisDoFim(resto, "NFe"); depoisDaNFe != npos;
       depoisDaNFe = depoisDoFim(resto, "NFe")) {
    const size_t tamanho = tamanhoDoDocumento(resto, depoisDaNFe);
    std::string seguintes = trim(std::string_view(resto).substr(tamanho));
    resto.resize(tamanho);
    Add().LeDocumento(std::move(resto));
    resto = std::move(seguintes);
  }
  return Count() > 0;
}

}  // namespace bobinix
