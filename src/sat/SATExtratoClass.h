#pragma once

// TBxSATExtratoClass: what the CF-e extrato printers share: the link to the
// SAT component, the extrato options, the three print operations (which the
// concrete printers override, calling these first) and the QR Code content.

#include <string>
#include <string_view>

#include "base/Link.h"
#include "dfe/DFeReport.h"
#include "format/Currency.h"
#include "format/DateTime.h"
#include "posprinter/raster/Picture.h"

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

  // The documents and kind of the last print operation. Documents taken from
  // the SAT component clear when it dies; the owner of documents given keeps
  // them alive.
  TCFe* CFe() const { return cfe_.get(); }
  TCFeCanc* CFeCanc() const { return cfeCanc_.get(); }
  TTipoExtrato TipoExtrato() const { return tipoExtrato_; }

  // A null document means the linked TBxSAT's; without one, an Exception.
  virtual void ImprimeExtratoVenda(TCFe* cfe);
  virtual void ImprimeExtratoResumo(TCFe* cfe);
  virtual void ImprimeExtratoCanc(TCFe* cfe, TCFeCanc* cfeCanc);

  std::string PastaPDFSeparada(const std::string& pasta) const override;

  // key|yyyymmddhhnnss|value with "." and two decimals|CPF or CNPJ|signature
  static std::string ConteudoQRCode(std::string_view chave, DateTime emissao, Currency valor,
                                    std::string_view cpfCnpj, std::string_view assinaturaQRCODE);
  // The same from the fields a sale, or a cancellation, carries.
  static std::string ConteudoQRCode(const TCFe& cfe);
  static std::string ConteudoQRCode(const TCFeCanc& cfeCanc);

 private:
  friend class TBxSAT;  // links its end of the link to ours

  // The linked SAT component; an Exception without one.
  TBxSAT& satVinculado() const;
  void tomaVenda(TCFe* cfe);
  void tomaCancelamento(TCFeCanc* cfeCanc);

  MutualLink<TBxSATExtratoClass, TBxSAT> bxSAT_{*this};
  PartLink<TCFe> cfe_;
  PartLink<TCFeCanc> cfeCanc_;
  TTipoExtrato tipoExtrato_ = TTipoExtrato::teVenda;
};

// What both extratos print alike: the SAT's serial number (000.000.000),
// the emission date-time (DD/MM/YYYY - hh:nn:ss) and an unidentified
// consumer.
std::string SerieSATExtrato(int numero);
std::string DataHoraExtrato(DateTime dataHora);
std::string ConsumidorNaoIdentificado();

}  // namespace bobinix
