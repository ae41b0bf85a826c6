#pragma once

// Totals, transport, billing and payments.

#include <string>
#include <vector>

#include "dfe/Colecao.h"
#include "format/Currency.h"
#include "format/DateTime.h"
#include "nfce/NFeTipos.h"

namespace bobinix::nfe {

struct TICMSTot {
  Currency vBC;
  Currency vICMS;
  Currency vICMSDeson;
  Currency vFCPUFDest;
  Currency vICMSUFDest;
  Currency vICMSUFRemet;
  Currency vFCP;
  Currency vBCST;
  Currency vST;
  Currency vFCPST;
  Currency vFCPSTRet;
  Currency vProd;
  Currency vFrete;
  Currency vSeg;
  Currency vDesc;
  Currency vII;
  Currency vIPI;
  Currency vIPIDevol;
  Currency vPIS;
  Currency vCOFINS;
  Currency vOutro;
  Currency vNF;
  Currency vTotTrib;
};

struct TISSQNtot {
  Currency vServ;
  Currency vBC;
  Currency vISS;
  Currency vPIS;
  Currency vCOFINS;
  DateTime dCompet = 0;
  Currency vDeducao;
  Currency vOutro;
  Currency vDescIncond;
  Currency vDescCond;
  Currency vISSRet;
  int cRegTrib = 0;
};

struct TRetTrib {
  Currency vRetPIS;
  Currency vRetCOFINS;
  Currency vRetCSLL;
  Currency vBCIRRF;
  Currency vIRRF;
  Currency vBCRetPrev;
  Currency vRetPrev;
};

struct TTotal {
  TICMSTot ICMSTot;
  TISSQNtot ISSQNtot;
  TRetTrib retTrib;
};

// Document and registration numbers are text, so leading zeros survive.
struct TTransporta {
  std::string CNPJCPF;
  std::string xNome;
  std::string IE;
  std::string xEnder;
  std::string xMun;
  std::string UF;
};

struct TRetTransp {
  Currency vServ;
  Currency vBCRet;
  Currency pICMSRet;
  Currency vICMSRet;
  std::string CFOP;
  int cMunFG = 0;
};

// veicTransp and each reboque.
struct TVeiculo {
  std::string placa;
  std::string UF;
  std::string RNTC;
};

struct TVol {
  int qVol = 0;
  std::string esp;
  std::string marca;
  std::string nVol;
  Currency pesoL;
  Currency pesoB;
  std::vector<std::string> Lacres;
};

struct TTransp {
  int modFrete = 0;
  TTransporta Transporta;
  TRetTransp retTransp;
  TVeiculo veicTransp;
  TColecao<TVeiculo> Reboque;
  std::string vagao;
  std::string balsa;
  TColecao<TVol> Vol;
};

struct TFat {
  std::string nFat;
  Currency vOrig;
  Currency vDesc;
  Currency vLiq;
};

// dVenc starts at 0, the DateTime zero, which has to be told apart from a real due date.
struct TDup {
  std::string nDup;
  DateTime dVenc = 0;
  Currency vDup;
};

struct TCobr {
  TFat Fat;
  TColecao<TDup> Dup;
};

// The enumerations start at their first values, so an item nobody filled in reads as cash, paid at
// sight, with bcVisa as the card brand. tBand therefore says nothing by itself about whether a
// card was used.
struct TpagCollectionItem {
  TpcnIndicadorPagamento indPag = TpcnIndicadorPagamento::ipVista;
  TpcnFormaPagamento tPag = TpcnFormaPagamento::fpDinheiro;
  Currency vPag;
  TtpIntegra tpIntegra = TtpIntegra::tipNaoInformado;
  std::string CNPJ;
  TpcnBandeiraCartao tBand = TpcnBandeiraCartao::bcVisa;
  std::string cAut;
};

// The change is held once beside the items, because it belongs to the payment as a whole and not
// to one means of payment.
struct TpagCollection : TColecao<TpagCollectionItem> {
  Currency vTroco;
};

}  // namespace bobinix::nfe
