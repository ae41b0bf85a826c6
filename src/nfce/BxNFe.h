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

class TBxNFe : public Linkable {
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
  // key. Without a configured CSC a substitute is built from the key.
  std::string MontaURLQRCode(int cUF, TpcnTipoAmbiente tpAmb, double versao,
                             std::string_view digVal, Currency vICMS, Currency vNF, DateTime dhEmi,
                             std::string_view cDest, std::string_view chave);
  // Where the consumer looks the note up by its access key.
  std::string MontaURLConsultaNFCe(int cUF, TpcnTipoAmbiente tpAmb, double versao);

  // The address of a service in the table named by
  // Configuracoes.WebServices, read on first use.
  std::string BuscaURLServico(std::string_view modelo, std::string_view uf,
                              TpcnTipoAmbiente ambiente, std::string_view servico, double versao);

 private:
  const TServicosNFe& servicos();

  Link<TBxDFeDANFeReport> danfe_;
  std::unique_ptr<TServicosNFe> servicos_;
  // The folder and name the loaded table came from.
  std::string origemServicos_;
};

}  // namespace bobinix
