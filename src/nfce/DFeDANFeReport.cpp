/*
 * Gives DANFE printers their link to the component, default print operations and shared text
 * helpers. The defaults throw an exception naming the operation and the class, except
 * ImprimirCancelamentoNFCe, which runs ImprimirDANFE with a flag raised. DocumentoParaImprimir
 * settles which note to print, and DescricaoItem builds an item's text from its description and
 * what TextoInfAdProd adds.
 */
#include "nfce/DFeDANFeReport.h"

#include "base/Errors.h"
#include "format/Ansi.h"
#include "format/Strings.h"
#include "nfce/BxNFe.h"

namespace bobinix {

TBxDFeDANFeReport::TBxDFeDANFeReport() = default;

TBxDFeDANFeReport::~TBxDFeDANFeReport() = default;

void TBxDFeDANFeReport::SetBxNFe(TBxNFe* nfe) {
  TBxNFe* anterior = bxNFe_.get();
  if (anterior == nfe) return;
  bxNFe_.set(nfe);
  // The test matters when a component swaps printers: it already points at the new one when it
  // releases this one, and clearing it regardless would unlink the new printer.
  if (anterior && anterior->DANFE() == this) anterior->SetDANFE(nullptr);
  if (nfe && nfe->DANFE() != this) nfe->SetDANFE(this);
}

void TBxDFeDANFeReport::ImprimirDANFE(TNFe*) {
  NaoImplementado("ImprimirDANFE");
}

void TBxDFeDANFeReport::ImprimirCancelamentoNFCe(TNFe* nfe) {
  // Raised for the duration of the print and lowered on both exits, so a failed cancellation does
  // not mark the next ordinary receipt. It ends false whatever it was before.
  EmCancelamento = true;
  try {
    ImprimirDANFE(nfe);
  } catch (...) {
    EmCancelamento = false;
    throw;
  }
  EmCancelamento = false;
}

void TBxDFeDANFeReport::ImprimirDANFEResumido(TNFe*) {
  NaoImplementado("ImprimirDANFEResumido");
}
void TBxDFeDANFeReport::ImprimirDANFEPDF(TNFe*) {
  NaoImplementado("ImprimirDANFEPDF");
}
void TBxDFeDANFeReport::ImprimirDANFEResumidoPDF(TNFe*) {
  NaoImplementado("ImprimirDANFEResumidoPDF");
}
void TBxDFeDANFeReport::ImprimirEVENTO(TNFe*) {
  NaoImplementado("ImprimirEVENTO");
}
void TBxDFeDANFeReport::ImprimirEVENTOPDF(TNFe*) {
  NaoImplementado("ImprimirEVENTOPDF");
}
void TBxDFeDANFeReport::ImprimirINUTILIZACAO(TNFe*) {
  NaoImplementado("ImprimirINUTILIZACAO");
}
void TBxDFeDANFeReport::ImprimirINUTILIZACAOPDF(TNFe*) {
  NaoImplementado("ImprimirINUTILIZACAOPDF");
}

std::string TBxDFeDANFeReport::ClassName() const {
  return "TBxDFeDANFeReport";
}

void TBxDFeDANFeReport::NaoImplementado(std::string_view operacao) const {
  throw Exception(std::string(operacao) + ansi(" não implementado em: ") + ClassName());
}

TNFe& TBxDFeDANFeReport::DocumentoParaImprimir(TNFe* nfe) const {
  // A given note wins, and no component is needed then. Otherwise the first loaded note is used;
  // the result refers to the original, not to a copy.
  if (nfe) return *nfe;
  if (!bxNFe_) throw Exception(ansi("Componente BxNFe não atribuído"));
  TNotasFiscais& notas = bxNFe_->NotasFiscais;
  if (notas.Count() == 0) throw Exception(ansi("Nenhuma NFe carregada na memória"));
  return notas.Items(0).NFe;
}

std::string TBxDFeDANFeReport::SeparadorDetalhe() const {
  return QuebraLinhaEmDetalhamentos ? "\r\n" : " - ";
}

std::string TBxDFeDANFeReport::CodigoExibido(std::string_view cEAN, std::string_view cProd) const {
  const std::string ean = trim(cEAN);
  // "SEM GTIN" is the NF-e text for a product without a barcode, so it falls back to the product
  // code just as an empty one does.
  if (ImprimeCodigoEan && !ean.empty() && ean != "SEM GTIN") return ean;
  return trim(cProd);
}

std::string TBxDFeDANFeReport::TextoInfAdProd(const TNFe& nfe, int indice) const {
  if (ExibeInforAdicProduto != TpcnInformacoesDeProduto::infDescricao) return {};
  // Checked while still signed, since a negative index would become a huge one in the conversion
  // below.
  if (indice < 0 || indice >= nfe.Det.Count()) return {};
  const std::string separador = SeparadorDetalhe();
  const std::string texto =
      replaceAll(trim(nfe.Det[static_cast<size_t>(indice)].infAdProd), ";", separador);
  // The leading separator joins the text to the description: "a;b" gives " - a - b" without line
  // breaks. Empty text returns as it is, leaving no loose separator.
  return texto.empty() ? texto : separador + texto;
}

std::string TBxDFeDANFeReport::DescricaoItem(const TNFe& nfe, int indice) const {
  if (indice < 0 || indice >= nfe.Det.Count()) return {};
  return nfe.Det[static_cast<size_t>(indice)].Prod.xProd + TextoInfAdProd(nfe, indice);
}

}  // namespace bobinix
