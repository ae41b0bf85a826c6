#pragma once

// TCFeCanc: the cancellation of a CF-e sale. It carries no items and no
// payments; the cancellation extrato prints the sale from TCFe and the
// cancellation's number, key, date and QR Code from here.

#include <string>
#include <string_view>

#include "format/Currency.h"
#include "sat/CFe.h"
#include "sat/DocumentoCFe.h"

namespace bobinix {

class TCFeCanc : public TDocumentoCFe {
 public:
  struct TInfCFe : TDataHoraEmissao {
    Currency versao;
    std::string Id;      // the cancellation's 44-digit key
    std::string chCanc;  // the cancelled sale's key, as in the attribute ("CFe..." included)
  };
  using Tide = TIdentificacaoCFe;
  using TEmit = TEmitente;
  struct TDest {
    std::string CNPJCPF;
  };
  struct TTotal {
    Currency vCFe;
  };
  struct TInfAdic {
    TobsFiscoCollection obsFisco;
  };

  TInfCFe infCFe;
  Tide ide;
  TEmit emit;
  TDest dest;
  TTotal total;
  TInfAdic infAdic;
  TSignature Signature;

  void Zera();

 protected:
  // The text is read as it stands, with no code-page conversion.
  void Le(std::string_view xml) override;
};

}  // namespace bobinix
