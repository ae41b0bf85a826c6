#pragma once

// Taxes of one item. Each tax group keeps the union of the fields of its
// variants (ICMS00 ... ICMSSN900, PISAliq ... PISOutr): a variant fills the
// fields it has and leaves the others at zero.

#include <string>

#include "format/Currency.h"

namespace bobinix::nfe {

struct TICMS {
  int orig = 0;
  std::string CST;
  int CSOSN = 0;
  int modBC = 0;
  Currency pRedBC;
  Currency vBC;
  Currency pICMS;
  Currency vICMS;
  Currency vICMSOp;
  Currency pDif;
  Currency vICMSDif;
  Currency vBCFCP;
  Currency pFCP;
  Currency vFCP;
  int modBCST = 0;
  Currency pMVAST;
  Currency pRedBCST;
  Currency vBCST;
  Currency pICMSST;
  Currency vICMSST;
  Currency vBCFCPST;
  Currency pFCPST;
  Currency vFCPST;
  std::string UFST;
  Currency pBCOp;
  Currency vBCSTRet;
  Currency pST;
  Currency vICMSSubstituto;
  Currency vICMSSTRet;
  Currency vBCFCPSTRet;
  Currency pFCPSTRet;
  Currency vFCPSTRet;
  Currency vBCSTDest;
  Currency vICMSSTDest;
  Currency pRedBCEfet;
  Currency vBCEfet;
  Currency pICMSEfet;
  Currency vICMSEfet;
  Currency vICMSDeson;
  int motDesICMS = 0;
  Currency pCredSN;
  Currency vCredICMSSN;
};

struct TICMSUFDest {
  Currency vBCUFDest;
  Currency vBCFCPUFDest;
  Currency pFCPUFDest;
  Currency pICMSUFDest;
  Currency pICMSInter;
  Currency pICMSInterPart;
  Currency vFCPUFDest;
  Currency vICMSUFDest;
  Currency vICMSUFRemet;
};

struct TIPI {
  std::string clEnq;
  std::string CNPJProd;
  std::string cSelo;
  int qSelo = 0;
  std::string cEnq;
  std::string CST;
  Currency vBC;
  Currency qUnid;
  Currency vUnid;
  Currency pIPI;
  Currency vIPI;
};

struct TII {
  Currency vBC;
  Currency vDespAdu;
  Currency vII;
  Currency vIOF;
};

// PIS and COFINS have the same shape; so have their ST groups.
struct TContribuicao {
  std::string CST;
  Currency vBC;
  Currency pAliquota;  // pPIS or pCOFINS
  Currency vValor;     // vPIS or vCOFINS
  Currency qBCProd;
  Currency vAliqProd;
};
struct TContribuicaoST {
  Currency vBC;
  Currency pAliquota;
  Currency qBCProd;
  Currency vAliqProd;
  Currency vValor;
  int indSoma = 0;  // indSomaPISST or indSomaCOFINSST
};
using TPIS = TContribuicao;
using TCOFINS = TContribuicao;
using TPISST = TContribuicaoST;
using TCOFINSST = TContribuicaoST;

struct TISSQN {
  Currency vBC;
  Currency vAliq;
  Currency vISSQN;
  int cMunFG = 0;
  std::string cListServ;
  std::string cSitTrib;
  Currency vDeducao;
  Currency vOutro;
  Currency vDescIncond;
  Currency vDescCond;
  Currency vISSRet;
  int indISS = 0;
  std::string cServico;
  int cMun = 0;
  int cPais = 0;
  std::string nProcesso;
  int indIncentivo = 0;
};

struct TImposto {
  Currency vTotTrib;
  TICMS ICMS;
  TICMSUFDest ICMSUFDest;
  TIPI IPI;
  TII II;
  TPIS PIS;
  TPISST PISST;
  TCOFINS COFINS;
  TCOFINSST COFINSST;
  TISSQN ISSQN;
};

}  // namespace bobinix::nfe
