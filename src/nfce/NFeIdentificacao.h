#pragma once

// infNFe attributes and the ide group, with its list of referenced documents.

#include <optional>
#include <string>
#include <vector>

#include "dfe/Colecao.h"
#include "format/DateTime.h"
#include "nfce/NFeTipos.h"

namespace bobinix::nfe {

struct TInfNFe {
  std::string ID;  // "NFe" followed by the 44-digit access key
  double versao = 0;
};

struct TRefNF {
  int cUF = 0;
  std::string AAMM;
  std::string CNPJ;
  int mod = 55;
  int serie = 0;
  int nNF = 0;
};

struct TRefNFP {
  int cUF = 0;
  std::string AAMM;
  std::string CNPJCPF;
  std::string IE;
  std::string mod;
  int serie = 0;
  int nNF = 0;
};

struct TRefECF {
  std::string mod;
  int nECF = 0;
  int nCOO = 0;
};

struct TNFref {
  std::string refNFe;
  TRefNF RefNF;
  TRefNFP RefNFP;
  std::string refCTe;
  TRefECF RefECF;
};

struct TIde {
  int cUF = 0;
  int cNF = 0;
  std::string natOp;
  TpcnIndicadorPagamento indPag = TpcnIndicadorPagamento::ipVista;
  int mod = 0;
  int serie = 0;
  int nNF = 0;
  // Older layouts carry dEmi and dSaiEnt (dates alone) in the same fields.
  DateTime dhEmi = 0;
  // The offset from UTC, in minutes, dhEmi was written with: the QR code
  // repeats it.
  std::optional<int> fusoDhEmi;
  DateTime dhSaiEnt = 0;
  DateTime hSaiEnt = 0;
  TpcnTipoNFe tpNF = TpcnTipoNFe::tnEntrada;
  TpcnDestinoOperacao idDest = TpcnDestinoOperacao::doInterna;
  int cMunFG = 0;
  TpcnTipoImpressao tpImp = TpcnTipoImpressao::tiSemGeracao;
  TpcnTipoEmissao tpEmis = TpcnTipoEmissao::teNormal;
  int cDV = 0;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  TpcnFinalidadeNFe finNFe = TpcnFinalidadeNFe::fnNormal;
  TpcnConsumidorFinal indFinal = TpcnConsumidorFinal::cfNao;
  TpcnPresencaComprador indPres = TpcnPresencaComprador::pcNao;
  TpcnProcessoEmissao procEmi = TpcnProcessoEmissao::peAplicativoContribuinte;
  std::string verProc;
  DateTime dhCont = 0;
  std::string xJust;
  TColecao<TNFref> NFref;
};

}  // namespace bobinix::nfe
