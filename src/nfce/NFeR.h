#pragma once

// TNFeR: fills a TNFe from the XML text placed in its Leitor.Arquivo, group
// by group with the tag reader. Coded fields go through their code lists.

#include <string_view>

#include "nfce/NFe.h"
#include "xml/Leitor.h"

namespace bobinix {

class TNFeR {
 public:
  explicit TNFeR(TNFe& nfe) : nfe_(nfe) {}
  TNFeR(const TNFeR&) = delete;
  TNFeR& operator=(const TNFeR&) = delete;

  TLeitor Leitor;
  TNFe& NFe() const { return nfe_; }

  // Missing or digit-free Id: "Não encontrei o atributo: Id"; unreadable
  // versao: "Não encontrei o atributo: versao". What was read before an
  // error stays in the model.
  void LeNFe();

 private:
  // Cuts out a group and says whether it is there.
  bool grupo(int nivel, std::string_view tag, int ocorrencia = 1);
  bool desde(TpcnVersaoDF versao) const { return versao_ >= versao; }

  void LeAtributos();
  void LeIde();
  void LeNFref();
  void LeEmit();
  void LeEndereco(nfe::TEndereco& endereco);
  void LeEnderecoNoBrasil(nfe::TEndereco& endereco);
  void LeAvulsa();
  void LeDest();
  void LeLocal(std::string_view tag, nfe::TLocal& local);
  void LeAutXML();

  void LeItens();
  void LeItensDoTrecho(size_t inicio, size_t tamanho);
  void LeItem(nfe::TDetCollectionItem& item);
  void LeProd(nfe::TProd& prod);
  void LeDI(nfe::TProd& prod);
  void LeDetExport(nfe::TProd& prod);
  void LeRastro(nfe::TProd& prod);
  void LeVeicProd(nfe::TVeicProd& veic);
  void LeMed(nfe::TMed& med);
  void LeArma(nfe::TProd& prod);
  void LeComb(nfe::TComb& comb);

  void LeImposto(nfe::TImposto& imposto);
  void LeICMS(nfe::TICMS& icms);
  void LeICMSUFDest(nfe::TICMSUFDest& icms);
  void LeIPI(nfe::TIPI& ipi);
  void LeII(nfe::TII& ii);
  void LeContribuicao(std::string_view tag, std::string_view sufixo, nfe::TContribuicao& c);
  void LeContribuicaoST(std::string_view tag, std::string_view sufixo, nfe::TContribuicaoST& c);
  void LeISSQN(nfe::TISSQN& issqn);

  void LeTotal();
  void LeTransp();
  void LeCobr();
  void LePagamentos();
  void LePagamento(nfe::TpagCollectionItem& pagamento, int nivel);
  void LeInfAdic();
  void LeObservacoes(std::string_view tag, TColecao<nfe::TObservacao>& lista);
  void LeExporta();
  void LeCompra();
  void LeCana();
  void LeInfRespTec();
  void LeInfNFeSupl();
  void LeProtNFe();

  TNFe& nfe_;
  TpcnVersaoDF versao_ = TpcnVersaoDF::ve400;
};

}  // namespace bobinix
