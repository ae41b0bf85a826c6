#include "nfce/NotaFiscal.h"

#include "format/Strings.h"
#include "format/XmlText.h"
#include "nfce/BxNFe.h"
#include "nfce/DFeDANFeReport.h"

namespace bobinix {
namespace {

constexpr std::string_view kNamespaceNFe = " xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

void enderecoNoBrasil(nfe::TEndereco& endereco) {
  endereco.xPais = "BRASIL";
  endereco.cPais = 1058;
}

}  // namespace

NotaFiscal::NotaFiscal(const TBxNFe& componente) {
  const TConfiguracoesNFe& config = componente.Configuracoes;
  nfe::TIde& ide = NFe.Ide;
  ide.mod = config.Geral.ModeloDF == TpcnModeloDF::moNFCe ? 65 : 55;
  // Indexed by TpcnVersaoDF, so the order must match that enumeration: ve310 is 2 and gives 3.10.
  static constexpr double kVersoes[] = {2.00, 3.00, 3.10, 4.00};
  NFe.infNFe.versao = kVersoes[static_cast<size_t>(config.Geral.VersaoDF)];
  ide.tpNF = TpcnTipoNFe::tnSaida;
  ide.indPag = TpcnIndicadorPagamento::ipVista;
  ide.verProc = "Bobinix";
  ide.tpAmb = config.WebServices.Ambiente;
  ide.tpEmis = config.Geral.FormaEmissao;
  // Without a report attached, tpImp keeps the model's own default.
  if (const TBxDFeDANFeReport* danfe = componente.DANFE()) ide.tpImp = danfe->TipoDANFE;
  enderecoNoBrasil(NFe.Emit.EnderEmit);
  enderecoNoBrasil(NFe.Dest.EnderDest);
  NFe.Emit.EnderEmit.nro = "SEM NUMERO";
}

bool NotaFiscal::LeDocumento(std::string xml) {
  XMLRecebido = ConverteXMLParaUTF8(xml);
  XMLAssinado = findText(xml, "<Signature") != std::string_view::npos;
  const bool utf8 = XMLEhUTF8(xml);
  std::string texto = DecodificaLetrasNomeadas(std::move(xml), utf8);
  // Without the namespace the tags are found by their plain names.
  replaceAllInPlace(texto, kNamespaceNFe, "");
  NFeR.Leitor.SetArquivo(std::move(texto));
  NFeR.LeNFe();
  return true;
}

}  // namespace bobinix
