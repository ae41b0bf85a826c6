#pragma once

// TBxDFeReport: the base of every fiscal-document printer (CF-e extratos,
// NFC-e DANFEs). It holds the options they share: output choices, margins,
// logo, the software-house line and the decimal places of quantities and
// unit values.

#include <string>
#include <string_view>
#include <utility>

#include "base/Errors.h"
#include "dfe/CasasDecimais.h"

namespace bobinix {

// "Componente <nome> não atribuído": a printer needed the component it is
// linked to and has none.
Exception ComponenteNaoAtribuido(std::string_view nome);

class TBxDFeReport {
 public:
  TBxDFeReport() = default;
  virtual ~TBxDFeReport() = default;

  std::string Impressora;     // empty: the system's default printer
  std::string NomeDocumento;  // the spooler's document name
  bool MostraPreview = true;
  bool MostraSetup = false;
  bool MostraStatus = true;
  bool UsaSeparadorPathPDF = false;
  std::string Logo;
  std::string Sistema{kSistemaPadrao};
  std::string Usuario;
  std::string Fax;
  std::string Site;
  std::string Email;
  double MargemInferior = 0.8;  // millimetres
  double MargemSuperior = 0.8;
  double MargemEsquerda = 0.6;
  double MargemDireita = 0.51;
  bool ExpandeLogoMarca = false;
  TCasasDecimais CasasDecimais;

  static constexpr std::string_view kSistemaPadrao = "Projeto Bobinix";

  int NumCopias() const { return numCopias_; }
  // A negative count is ignored: the previous one stays.
  void SetNumCopias(int copias);

  // The folder PDFs go to: the value set, or the program's "pdf" folder,
  // with the document kind's sub-folder when UsaSeparadorPathPDF is on.
  std::string PathPDF() const;
  void SetPathPDF(std::string_view pasta);

  // The name of the last PDF written.
  const std::string& ArquivoPDF() const { return arquivoPDF_; }

  // The sub-folder of this document kind inside `pasta`; the base has none.
  virtual std::string PastaPDFSeparada(const std::string& pasta) const;
  // An integral quantity prints without decimals unless `forcaDecimais`.
  virtual std::string QuantidadeFormatada(double quantidade, bool forcaDecimais = false) const;
  virtual std::string ValorUnitarioFormatado(double valor) const;

  // Every occurrence of `palavra` wrapped in `tagAbertura` and its closing
  // tag ("<n>" gives "<n>word</n>").
  static std::string DestacaTexto(std::string_view texto, std::string_view palavra,
                                  std::string_view tagAbertura);

 protected:
  void SetArquivoPDF(std::string arquivo) { arquivoPDF_ = std::move(arquivo); }

 private:
  // The digit count or the fixed mask, as CasasDecimais.Formato says.
  std::string mascara(int casas, const std::string& mascaraFixa) const;

  int numCopias_ = 1;
  std::string pathPDF_;
  std::string arquivoPDF_;
};

}  // namespace bobinix
