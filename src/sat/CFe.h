#pragma once

// TCFe: one CF-e-SAT sale in memory, as the extratos print it. Field names
// are the XML tag names. Money, quantities and rates are fixed point
// (Currency); unit prices are double; texts are Windows-1252.

#include <string>
#include <string_view>

#include "dfe/Colecao.h"
#include "dfe/Signature.h"
#include "dfe/TipoAmbiente.h"
#include "format/Currency.h"
#include "sat/CFeCodigos.h"
#include "sat/DataHoraEmissao.h"
#include "sat/DocumentoCFe.h"

namespace bobinix {

struct TInfCFe {
  Currency versao;
  Currency versaoDadosEnt;
  int versaoSB = 0;
  std::string Id;  // the 44-digit access key
};

// The ide fields a sale and its cancellation both carry.
struct TIdentificacaoCFe : TDataHoraEmissao {
  int cUF = 0;
  int cNF = 0;
  int mod = 0;
  int nserieSAT = 0;
  int nCFe = 0;
  int cDV = 0;
  std::string CNPJ;  // of the software house
  std::string signAC;
  std::string assinaturaQRCODE;
  int numeroCaixa = 0;
};

struct Tide : TIdentificacaoCFe {
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taHomologacao;
};

struct TenderEmit {
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  std::string xMun;
  int CEP = 0;
};

// The emitter fields a sale and its cancellation both carry.
struct TEmitente {
  std::string CNPJ;
  std::string xNome;
  std::string xFant;
  std::string IE;
  std::string IM;
  TenderEmit enderEmit;
};

struct TEmit : TEmitente {
  TpcnRegTrib cRegTrib = TpcnRegTrib::RTSimplesNacional;
  TpcnRegTribISSQN cRegTribISSQN = TpcnRegTribISSQN::RTISSNenhum;
  TpcnindRatISSQN indRatISSQN = TpcnindRatISSQN::irSim;
};

struct TDest {
  std::string CNPJCPF;  // the CNPJ, or the CPF when there is no CNPJ
  std::string xNome;
};

struct TEntrega {
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  std::string xMun;
  std::string UF;
};

struct TobsFiscoDetCollectionItem {
  std::string xCampoDet;
  std::string xTextoDet;
};
using TobsFiscoDetCollection = TColecao<TobsFiscoDetCollectionItem>;

struct TProd {
  std::string cProd;
  std::string cEAN;
  std::string xProd;
  std::string NCM;
  std::string CEST;
  std::string CFOP;
  std::string uCom;
  Currency qCom;
  double vUnCom = 0;
  Currency vProd;
  TpcnindRegra indRegra = TpcnindRegra::irArredondamento;
  Currency vDesc;
  Currency vOutro;
  Currency vItem;
  Currency vRatDesc;
  Currency vRatAcr;
  bool Combustivel = false;  // indRegra T: the price has three decimals
  TobsFiscoDetCollection obsFiscoDet;
};

struct TICMS {
  TpcnOrigemMercadoria Orig = TpcnOrigemMercadoria::oeNacional;
  TpcnCSTIcms CST = TpcnCSTIcms::cst00;
  TpcnCSOSNIcms CSOSN = TpcnCSOSNIcms::csosn101;
  Currency pICMS;
  Currency vICMS;
};

struct TPIS {
  TpcnCstPisCofins CST = TpcnCstPisCofins::cst01;
  Currency vBC;
  Currency pPIS;
  Currency vPIS;
  Currency qBCProd;
  Currency vAliqProd;
};

struct TPISST {
  Currency vBC;
  Currency pPIS;
  Currency qBCProd;
  Currency vAliqProd;
  Currency vPIS;
};

struct TCOFINS {
  TpcnCstPisCofins CST = TpcnCstPisCofins::cst01;
  Currency vBC;
  Currency pCOFINS;
  Currency vCOFINS;
  Currency vAliqProd;
  Currency qBCProd;
};

struct TCOFINSST {
  Currency vBC;
  Currency pCOFINS;
  Currency qBCProd;
  Currency vAliqProd;
  Currency vCOFINS;
};

struct TISSQN {
  Currency vDeducISSQN;
  Currency vBC;
  Currency vAliq;
  Currency vISSQN;
  int cMunFG = 0;
  std::string cListServ;
  std::string cServTribMun;
  int cNatOp = 0;
  TpcnindIncFisc indIncFisc = TpcnindIncFisc::iiNao;
};

struct TImposto {
  Currency vItem12741;  // approximate tax of the item
  TICMS ICMS;
  TPIS PIS;
  TPISST PISST;
  TCOFINS COFINS;
  TCOFINSST COFINSST;
  TISSQN ISSQN;
};

struct TDetCollectionItem {
  int nItem = 0;
  TProd prod;
  TImposto imposto;
  std::string infAdProd;
};
using TDetCollection = TColecao<TDetCollectionItem>;

struct TICMSTot {
  Currency vICMS;
  Currency vProd;
  Currency vDesc;
  Currency vPIS;
  Currency vCOFINS;
  Currency vPISST;
  Currency vCOFINSST;
  Currency vOutro;
};

struct TISSQNtot {
  Currency vBC;
  Currency vISS;
  Currency vPIS;
  Currency vCOFINS;
  Currency vPISST;
  Currency vCOFINSST;
};

struct TDescAcrEntr {
  Currency vDescSubtot;
  Currency vAcresSubtot;
};

struct TTotal {
  Currency vCFe;
  TICMSTot ICMSTot;
  TISSQNtot ISSQNtot;
  TDescAcrEntr DescAcrEntr;
  Currency vCFeLei12741;  // approximate tax of the whole receipt
};

struct TMPCollectionItem {
  TpcnCodigoMP cMP = TpcnCodigoMP::mpDinheiro;
  Currency vMP;
  int cAdmC = 0;
};

struct TMPCollection : TColecao<TMPCollectionItem> {
  Currency vTroco;  // the change
};

struct TobsFiscoCollectionItem {
  std::string xCampo;
  std::string xTexto;
};
using TobsFiscoCollection = TColecao<TobsFiscoCollectionItem>;

struct TInfAdic {
  std::string infCpl;  // the taxpayer's observations
  TobsFiscoCollection obsFisco;
};

class TCFe : public TDocumentoCFe {
 public:
  TInfCFe infCFe;
  Tide ide;
  TEmit emit;
  TDest dest;
  TEntrega entrega;
  TDetCollection det;
  TTotal total;
  TMPCollection pgto;
  TInfAdic infAdic;
  TobsFiscoCollection obsFisco;
  TSignature Signature;

  void Zera();
  // Empties one sale's data; keeps infCFe, the SAT's fixed ide fields and emit.
  void ZeraVenda();

 protected:
  // A text declared UTF-8 is read in Windows-1252.
  void Le(std::string_view xml) override;
};

}  // namespace bobinix
