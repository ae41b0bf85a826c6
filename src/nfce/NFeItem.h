/*
 * Plain value types for the items of an invoice: a TDetCollectionItem joins the product, its taxes
 * and the returned-IPI figures, and TDetCollection lists the items in the order they are read. The
 * structs hold no logic. TNFeR fills them from the XML, and a group that is absent there leaves
 * its struct at the defaults given here, so an empty text or a zero can mean that nothing was
 * read.
 */
#pragma once

// One product line (det) with its product data and taxes.

#include <string>
#include <vector>

#include "dfe/Colecao.h"
#include "format/Currency.h"
#include "format/DateTime.h"
#include "nfce/NFeImposto.h"
#include "nfce/NFeTipos.h"

namespace bobinix::nfe {

struct TAdi {
  int nAdicao = 0;
  int nSeqAdic = 0;
  std::string cFabricante;
  Currency vDescDI;
  std::string nDraw;
};

struct TDI {
  std::string nDI;
  // Zero stands for no date; LeIde makes the same test on the issue date.
  DateTime dDI = 0;
  std::string xLocDesemb;
  std::string UFDesemb;
  DateTime dDesemb = 0;
  int tpViaTransp = 0;
  Currency vAFRMM;
  int tpIntermedio = 0;
  std::string CNPJ;
  std::string UFTerceiro;
  std::string cExportador;
  // Filled by an inner loop while its DI is the group being read, so the additions stay with their
  // own declaration.
  TColecao<TAdi> adi;
};

struct TExportInd {
  std::string nRE;
  std::string chNFe;
  Currency qExport;
};

struct TDetExport {
  std::string nDraw;
  TExportInd exportInd;
};

struct TRastro {
  std::string nLote;
  Currency qLote;
  DateTime dFab = 0;
  DateTime dVal = 0;
  std::string cAgreg;
};

struct TVeicProd {
  std::string tpOp;
  std::string chassi;
  std::string cCor;
  std::string xCor;
  std::string pot;
  std::string cilin;
  std::string pesoL;
  std::string pesoB;
  std::string nSerie;
  std::string tpComb;
  std::string nMotor;
  std::string CMT;
  std::string dist;
  int anoMod = 0;
  int anoFab = 0;
  std::string tpPint;
  int tpVeic = 0;
  int espVeic = 0;
  std::string VIN;
  std::string condVeic;
  std::string cMod;
  std::string cCorDENATRAN;
  int lota = 0;
  int tpRest = 0;
};

// One per product, whereas TRastro is a list; lots of the current layout go there.
struct TMed {
  std::string cProdANVISA;
  std::string xMotivoIsencao;
  // Lot data of the layouts before 4.00.
  std::string nLote;
  Currency qLote;
  DateTime dFab = 0;
  DateTime dVal = 0;
  Currency vPMC;
};

struct TArma {
  int tpArma = 0;
  std::string nSerie;
  std::string nCano;
  std::string descr;
};

struct TCIDE {
  Currency qBCProd;
  Currency vAliqProd;
  Currency vCIDE;
};

struct TEncerrante {
  int nBico = 0;
  int nBomba = 0;
  int nTanque = 0;
  Currency vEncIni;
  Currency vEncFin;
};

// ICMSComb, ICMSInter and ICMSCons belong to the 2.00 layout.
struct TICMSComb {
  Currency vBCICMS;
  Currency vICMS;
  Currency vBCICMSST;
  Currency vICMSST;
};
struct TICMSInter {
  Currency vBCICMSSTDest;
  Currency vICMSSTDest;
};
struct TICMSCons {
  Currency vBCICMSSTCons;
  Currency vICMSSTCons;
  std::string UFcons;
};

struct TComb {
  std::string cProdANP;
  std::string descANP;
  Currency pGLP;
  Currency pGNn;
  Currency pGNi;
  Currency vPart;
  std::string CODIF;
  Currency qTemp;
  // Separate from ICMSCons.UFcons, which is read from its own group.
  std::string UFcons;
  TCIDE CIDE;
  TEncerrante encerrante;
  TICMSComb ICMSComb;
  TICMSInter ICMSInter;
  TICMSCons ICMSCons;
};

struct TProd {
  int nItem = 0;  // position in the list, 1-based
  std::string cProd;
  std::string cEAN;
  std::string xProd;
  std::string NCM;
  std::string EXTIPI;
  std::string CFOP;
  std::string uCom;
  Currency qCom;
  // Unit prices are double and read with LeReal, while quantities and amounts are Currency. The
  // NF-e layout allows up to ten decimals in a unit price.
  double vUnCom = 0;
  Currency vProd;
  std::string cEANTrib;
  std::string uTrib;
  Currency qTrib;
  double vUnTrib = 0;
  Currency vFrete;
  Currency vSeg;
  Currency vDesc;
  Currency vOutro;
  // Holds for an item without a prod group; LeProd replaces it with what the code list gives.
  TpcnIndicadorTotal indTot = TpcnIndicadorTotal::itNaoSomaTotalNFe;
  std::string CEST;
  std::string indEscala;
  std::string CNPJFab;
  std::string cBenef;
  std::string xPed;
  std::string nItemPed;
  std::string nRECOPI;
  std::string nFCI;
  std::vector<std::string> NVE;
  TColecao<TDI> DI;
  TColecao<TDetExport> detExport;
  TColecao<TRastro> rastro;
  TVeicProd veicProd;
  TMed med;
  TColecao<TArma> arma;
  TComb comb;
};

struct TDetCollectionItem {
  TProd Prod;
  TImposto Imposto;
  std::string infAdProd;
  // Read from impostoDevol, a sibling of imposto in the item, which is why it sits here and not in
  // TImposto.
  Currency pDevol;
  Currency vIPIDevol;
};
using TDetCollection = TColecao<TDetCollectionItem>;

}  // namespace bobinix::nfe
