#pragma once

// The parts of the NF-e component's configuration that loading and printing
// use: Geral (document model, CSC for the NFC-e QR code) and WebServices
// (environment and the table of service addresses).

#include <string>
#include <string_view>

#include "nfce/NFeTipos.h"

namespace bobinix {

class TGeralConfNFe {
 public:
  TpcnModeloDF ModeloDF = TpcnModeloDF::moNFe;
  TpcnVersaoDF VersaoDF = TpcnVersaoDF::ve400;
  TpcnVersaoQrCode VersaoQRCode = TpcnVersaoQrCode::veqr100;
  TpcnTipoEmissao FormaEmissao = TpcnTipoEmissao::teNormal;

  // Stored as a whole number padded to six digits ("000001"); text that is
  // not a number from 0 up stores "000000".
  const std::string& IdCSC() const { return idCSC_; }
  void SetIdCSC(std::string_view idCSC);
  // Secret: kept trimmed, never written to logs or messages.
  const std::string& CSC() const { return csc_; }
  void SetCSC(std::string_view csc);

 private:
  std::string idCSC_ = "000000";
  std::string csc_;
};

class TWebServicesConf {
 public:
  std::string UF = "SP";
  TpcnTipoAmbiente Ambiente = TpcnTipoAmbiente::taHomologacao;
  std::string QuebradeLinha = "|";
  // Name of the service-address table: a file of this name with ".ini" in
  // PastaServicos replaces the table built into the program.
  std::string TabelaServicos = "NFeServicos";
  // Empty: the program's folder.
  std::string PastaServicos;
};

class TConfiguracoesNFe {
 public:
  TGeralConfNFe Geral;
  TWebServicesConf WebServices;
};

}  // namespace bobinix
