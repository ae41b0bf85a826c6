#pragma once

// TBxDFeDANFeReport: the base of every DANFE printer. It adds to the
// document-printer base the DANFE options, the link to the NF-e component,
// the print operations (which the concrete printers override) and the text
// helpers both NFC-e printers share.

#include <string>
#include <string_view>

#include "base/Link.h"
#include "dfe/DFeReport.h"
#include "format/Currency.h"
#include "nfce/NFeTipos.h"

namespace bobinix {

class TBxNFe;
class TNFe;

enum class TpcnImprimeTributos { trbNenhum, trbNormal, trbSeparadamente };
// Where an item's infAdProd goes; the receipt printer calls the third one
// infSeparadamente.
enum class TpcnInformacoesDeProduto {
  infNenhum,
  infDescricao,
  infAdcProd,
  infSeparadamente = infAdcProd
};

class TBxDFeDANFeReport : public TBxDFeReport {
 public:
  TBxDFeDANFeReport();
  ~TBxDFeDANFeReport() override;

  TpcnTipoImpressao TipoDANFE = TpcnTipoImpressao::tiRetrato;
  bool ImprimeTotalLiquido = true;
  TpcnImprimeTributos ImprimeTributos = TpcnImprimeTributos::trbNormal;
  bool ExibeTotalTributosItem = false;
  TpcnInformacoesDeProduto ExibeInforAdicProduto = TpcnInformacoesDeProduto::infDescricao;
  bool QuebraLinhaEmDetalhamentos = true;  // line break between detail texts, else " - "
  bool ImprimeCodigoEan = false;           // the GTIN in place of the item code
  bool ImprimeNomeFantasia = false;
  bool ImprimeEmUmaLinha = false;

  bool EmCancelamento = false;
  // Approximate taxes (federal, state, municipal) and where the figures
  // come from.
  Currency vTribFed;
  Currency vTribEst;
  Currency vTribMun;
  std::string FonteTributos;
  std::string ChaveTributos;

  // Linked both ways with TBxNFe::DANFE; cleared when the component dies.
  TBxNFe* BxNFe() const { return bxNFe_.get(); }
  void SetBxNFe(TBxNFe* nfe);

  // Print operations; a null document means the first one loaded in the
  // bound component. Here each raises "<operation> não implementado em:
  // <class>"; ImprimirCancelamentoNFCe prints the DANFE with EmCancelamento
  // set.
  virtual void ImprimirDANFE(TNFe* nfe);
  virtual void ImprimirCancelamentoNFCe(TNFe* nfe);
  virtual void ImprimirDANFEResumido(TNFe* nfe);
  virtual void ImprimirDANFEPDF(TNFe* nfe);
  virtual void ImprimirDANFEResumidoPDF(TNFe* nfe);
  virtual void ImprimirEVENTO(TNFe* nfe);
  virtual void ImprimirEVENTOPDF(TNFe* nfe);
  virtual void ImprimirINUTILIZACAO(TNFe* nfe);
  virtual void ImprimirINUTILIZACAOPDF(TNFe* nfe);

  // The class name that errors show.
  virtual std::string ClassName() const;

  // CR LF when QuebraLinhaEmDetalhamentos, else " - ".
  std::string SeparadorDetalhe() const;
  // The GTIN when ImprimeCodigoEan and there is one, else the item code.
  std::string CodigoExibido(std::string_view cEAN, std::string_view cProd) const;
  // The item's infAdProd, led by SeparadorDetalhe, when it goes with the
  // description; indices count from 0.
  std::string TextoInfAdProd(const TNFe& nfe, int indice) const;
  std::string DescricaoItem(const TNFe& nfe, int indice) const;

 protected:
  // The document given, else the bound component's first one.
  TNFe& DocumentoParaImprimir(TNFe* nfe) const;
  // The bound component; an Exception without one.
  TBxNFe& ComponenteVinculado() const;
  [[noreturn]] void NaoImplementado(std::string_view operacao) const;

 private:
  friend class TBxNFe;  // links its end of the link to ours

  MutualLink<TBxDFeDANFeReport, TBxNFe> bxNFe_{*this};
};

}  // namespace bobinix
