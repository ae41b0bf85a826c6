#include "dfe/DFeReport.h"

#include <cmath>

#include "base/Ansi.h"
#include "format/NumberFormat.h"
#include "format/NumberMask.h"
#include "format/Paths.h"
#include "format/Strings.h"

namespace bobinix {

Exception ComponenteNaoAtribuido(std::string_view nome) {
  return Exception("Componente " + std::string(nome) + ansi(" não atribuído"));
}

void TBxDFeReport::SetNumCopias(int copias) {
  if (copias >= 0) numCopias_ = copias;
}

std::string TBxDFeReport::PathPDF() const {
  std::string pasta = trim(pathPDF_);
  if (pasta.empty()) pasta = CaminhoComBarra(PastaDoPrograma() + "pdf");
  if (UsaSeparadorPathPDF) pasta = CaminhoComBarra(PastaPDFSeparada(pasta));
  return pasta;
}

void TBxDFeReport::SetPathPDF(std::string_view pasta) {
  pathPDF_ = CaminhoComBarra(pasta);
}

std::string TBxDFeReport::PastaPDFSeparada(const std::string& pasta) const {
  return pasta;
}

std::string TBxDFeReport::QuantidadeFormatada(double quantidade, bool forcaDecimais) const {
  const bool temFracao = std::trunc(quantidade) != quantidade;
  if (!temFracao && !forcaDecimais) return shortestDecimalText(quantidade);
  return FormataNumeroBR(quantidade, mascara(CasasDecimais.qCom(), CasasDecimais.MaskqCom));
}

std::string TBxDFeReport::ValorUnitarioFormatado(double valor) const {
  return FormataNumeroBR(valor, mascara(CasasDecimais.vUnCom(), CasasDecimais.MaskvUnCom));
}

std::string TBxDFeReport::mascara(int casas, const std::string& mascaraFixa) const {
  return CasasDecimais.Formato == TDetFormato::tdetInteger ? MascaraDecimal(casas, true)
                                                           : mascaraFixa;
}

std::string TBxDFeReport::DestacaTexto(std::string_view texto, std::string_view palavra,
                                       std::string_view tagAbertura) {
  if (palavra.empty()) return std::string(texto);
  const std::string tagFechamento = replaceAll(tagAbertura, "<", "</");
  return replaceAll(texto, palavra,
                    std::string(tagAbertura) + std::string(palavra) + tagFechamento);
}

}  // namespace bobinix
