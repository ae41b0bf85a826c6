#pragma once

// TBxSATExtratoClass: what the CF-e extrato printers share: the link to the
// SAT component, the extrato options, the three print operations (which the
// concrete printers override, calling these first) and the QR Code content.

#include <string>
#include <string_view>

#include "base/Link.h"
#include "format/Currency.h"
#include "format/DateTime.h"
#include "posprinter/raster/Picture.h"
#include "sat/DFeReport.h"

namespace bobinix {

class TBxSAT;
class TCFe;
class TCFeCanc;

enum class TBxSATExtratoFiltro { fiNenhum, fiPDF, fiHTML };
enum class TTipoExtrato { teVenda, teResumido, teCancelamento };

class TBxSATExtratoClass : public TBxDFeReport {
 public:
  TBxSATExtratoClass();
  ~TBxSATExtratoClass() override;

  bool ImprimeQRCode = true;
  bool ImprimeMsgOlhoNoImposto = true;  // the approximate-tax lines
  bool ImprimeCPFNaoInformado = true;   // the consumer line even without CPF/CNPJ
  Picture PictureLogo;
  TBxSATExtratoFiltro Filtro = TBxSATExtratoFiltro::fiNenhum;
  std::string MsgAppQRCode;
  bool ImprimeEmUmaLinha = true;
  bool ImprimeDescAcrescItem = true;
  bool ImprimeCodigoEan = false;  // the GTIN in place of the product code
  bool ImprimeQRCodeLateral = true;
  bool ImprimeLogoLateral = true;

  // Linked both ways with TBxSAT::Extrato; cleared when the SAT component dies.
  TBxSAT* BxSAT() const { return bxSAT_.get(); }
  void SetBxSAT(TBxSAT* sat);

  // The documents and kind of the last print operation; their owner keeps
  // them alive.
  TCFe* CFe() const { return cfe_; }
  TCFeCanc* CFeCanc() const { return cfeCanc_; }
  TTipoExtrato TipoExtrato() const { return tipoExtrato_; }

  // A null document means the linked TBxSAT's; without one, an Exception.
  virtual void ImprimeExtratoVenda(TCFe* cfe);
  virtual void ImprimeExtratoResumo(TCFe* cfe);
  virtual void ImprimeExtratoCanc(TCFe* cfe, TCFeCanc* cfeCanc);

  std::string PastaPDFSeparada(const std::string& pasta) const override;

  // key|yyyymmddhhnnss|value with "." and two decimals|CPF or CNPJ|signature
  static std::string ConteudoQRCode(std::string_view chave, DateTime emissao, Currency valor,
                                    std::string_view cpfCnpj, std::string_view assinaturaQRCODE);

 private:
  TCFe* cfeDoSAT() const;
  TCFeCanc* cfeCancDoSAT() const;

  Link<TBxSAT> bxSAT_;
  TCFe* cfe_ = nullptr;
  TCFeCanc* cfeCanc_ = nullptr;
  TTipoExtrato tipoExtrato_ = TTipoExtrato::teVenda;
};

}  // namespace bobinix
