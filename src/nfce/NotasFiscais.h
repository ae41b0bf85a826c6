#pragma once

// TNotasFiscais: the documents loaded into a TBxNFe, in file order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nfce/NotaFiscal.h"

namespace bobinix {

class TBxNFe;

class TNotasFiscais {
 public:
  // "AOwner deve ser do tipo TBxNFe" without an owner.
  explicit TNotasFiscais(TBxNFe* owner);
  TNotasFiscais(const TNotasFiscais&) = delete;
  TNotasFiscais& operator=(const TNotasFiscais&) = delete;
  ~TNotasFiscais();

  int Count() const { return static_cast<int>(itens_.size()); }
  // An index outside 0..Count-1 raises an Exception.
  NotaFiscal& Items(int indice) const;
  NotaFiscal& Add();
  // Forgets the documents and the events loaded with them.
  void Clear();

  // Reads the whole file and loads it (CarregaTexto); the items it added
  // get the file name. File errors propagate.
  bool CarregaArquivo(const std::string& nomeArquivo);
  // The same, for a file whose content the caller has read already.
  bool CarregaArquivo(const std::string& nomeArquivo, std::string conteudo);
  // Loads every document of the text (bare NFe or nfeProc/procNFe envelope)
  // and the events it carries; true when the collection is not empty.
  bool CarregaTexto(std::string_view texto);

 private:
  // Each document is read in the text itself, never in a copy.
  bool carregaTexto(std::string texto);

  TBxNFe& owner_;
  std::vector<std::unique_ptr<NotaFiscal>> itens_;
};

}  // namespace bobinix
