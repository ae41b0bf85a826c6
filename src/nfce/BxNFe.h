#pragma once

// TBxNFe: the NF-e component. It owns the loaded documents and the events
// that came with them, holds the configuration, is linked to one DANFE
// printer, and builds the NFC-e QR text and consultation address.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Link.h"
#include "format/Currency.h"
#include "format/DateTime.h"
#include "nfce/ConfiguracoesNFe.h"
#include "nfce/EventoNFe.h"
#include "nfce/InutNFe.h"
#include "nfce/NotasFiscais.h"

namespace bobinix {

class TBxDFeDANFeReport;
class TServicosNFe;

class TBxNFe {
 public:
  TBxNFe();
  ~TBxNFe();

  TConfiguracoesNFe Configuracoes;
  TNotasFiscais NotasFiscais{this};
  TEventoNFe EventoNFe;
  // A numbering void to print; none unless a caller supplies it.
  std::optional<TInutNFe> InutNFe;

  // Linked both ways with the printer's BxNFe: linking a printer unlinks the
  // previous one. Cleared when the printer dies.
  TBxDFeDANFeReport* DANFE() const { return danfe_.get(); }
  void SetDANFE(TBxDFeDANFeReport* danfe);

  // The QR text of an NFC-e without one in its XML: cDest is the consumer's
  // foreign id or the digits of the CNPJ/CPF, chave the 44 digits of the
  // key. dhEmi carries fusoDhEmi, the offset it was written with (the
  // machine's when the document wrote none). Without a configured CSC a
  // substitute is built from the key.
  std::string MontaURLQRCode(int cUF, TpcnTipoAmbiente tpAmb, double versao,
                             std::string_view digVal, Currency vICMS, Currency vNF, DateTime dhEmi,
                             std::optional<int> fusoDhEmi, std::string_view cDest,
                             std::string_view chave);
  // Where the consumer looks the note up by its access key.
  std::string MontaURLConsultaNFCe(int cUF, TpcnTipoAmbiente tpAmb, double versao);

  // What to tell the operator when the first loaded NFC-e has no QR code in
  // its XML and no CSC is configured: the QR printed for it is built with
  // the substitute, which no state accepts. Empty when all is well.
  std::string AvisoQRCodeSemCSC() const;
  // Refuses, naming `arquivo`, a first loaded document of model 55: an NF-e
  // is no NFC-e, and a QR code built for it would be invented.
  void VerificaModeloNFCe(std::string_view arquivo) const;

  // The address of a service in the table named by
  // Configuracoes.WebServices, read on first use.
  std::string BuscaURLServico(std::string_view modelo, std::string_view uf,
                              TpcnTipoAmbiente ambiente, std::string_view servico, double versao);

 private:
  friend class TBxDFeDANFeReport;  // links its end of the link to ours

  const TServicosNFe& servicos();

  MutualLink<TBxNFe, TBxDFeDANFeReport> danfe_{*this};
  std::unique_ptr<TServicosNFe> servicos_;
  // The folder and name the loaded table came from.
  std::string origemServicos_;
};

}  // namespace bobinix
