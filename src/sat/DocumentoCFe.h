#pragma once

// What the CF-e sale and cancellation models share about their source: the
// file last loaded and the text last given, and how a load goes.

#include <string>
#include <string_view>

namespace bobinix {

class TDocumentoCFe {
 public:
  virtual ~TDocumentoCFe() = default;

  // The file last loaded by CarregaXML.
  const std::string& ArquivoCarregado() const { return arquivoCarregado_; }
  // The XML text last given to DefineXML, exactly as given.
  const std::string& TextoXML() const { return textoXML_; }

  // Reads the file and loads it with DefineXML; EFileError when unreadable.
  bool CarregaXML(const std::string& nomeArquivo);
  // A load that fails (EConvertError for a date that does not exist) leaves
  // what was read so far, with TextoXML and ArquivoCarregado as they were.
  void DefineXML(std::string_view xml);

 protected:
  TDocumentoCFe() = default;
  TDocumentoCFe(const TDocumentoCFe&) = default;
  TDocumentoCFe& operator=(const TDocumentoCFe&) = default;

  // Fills the model from the text with the document's reader.
  virtual void Le(std::string_view xml) = 0;
  void LimpaOrigem();

 private:
  std::string arquivoCarregado_;
  std::string textoXML_;
};

}  // namespace bobinix
