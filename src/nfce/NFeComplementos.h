/*
 * Holds plain data with no methods: the larger groups are members of TNFe, the small ones are rows
 * of their collections, and the int, DateTime and enum members carry initialisers so that a group
 * absent from the document still has defined values.
 */
#pragma once

// The groups after the payments: additional information, export, purchase,
// sugar-cane supply, authorisation protocol, QR data and the
// technical contact.

#include <string>
#include <vector>

#include "dfe/Colecao.h"
#include "format/Currency.h"
#include "format/DateTime.h"
#include "nfce/NFeTipos.h"

namespace bobinix::nfe {

// obsCont and obsFisco.
struct TObservacao {
  std::string xCampo;
  std::string xTexto;
};

struct TProcRef {
  std::string nProc;
  int indProc = 0;
};

struct TInfAdic {
  std::string infAdFisco;
  std::string infCpl;
  TColecao<TObservacao> obsCont;
  TColecao<TObservacao> obsFisco;
  TColecao<TProcRef> procRef;
};

struct TExporta {
  std::string UFSaidaPais;  // UFEmbarq before 3.10
  std::string xLocExporta;  // xLocEmbarq before 3.10
  std::string xLocDespacho;
};

struct TCompra {
  std::string xNEmp;
  std::string xPed;
  std::string xCont;
};

struct TForDia {
  int dia = 0;
  Currency qtde;
};

struct TDeduc {
  std::string xDed;
  Currency vDed;
};

struct TCana {
  std::string safra;
  std::string ref;
  TColecao<TForDia> fordia;
  Currency qTotMes;
  Currency qTotAnt;
  Currency qTotGer;
  TColecao<TDeduc> deduc;
  Currency vFor;
  Currency vTotDed;
  Currency vLiqFor;
};

// protNFe (infProt).
struct TProcNFe {
  // Production is only the starting value, so it does not show that a protocol was read.
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  std::string verAplic;
  std::string chNFe;
  // 0 stands for no date and prints as an empty text.
  DateTime dhRecbto = 0;
  std::string nProt;
  std::string digVal;
  // Stays 0 until an answer is filled in; the DANFE form relies on this to tell a document that
  // was not sent.
  int cStat = 0;
  std::string xMotivo;
  int cMsg = 0;
  std::string xMsg;
};

struct TinfNFeSupl {
  // When not blank, this text is printed as the QR Code instead of one built from the document's
  // data.
  std::string qrCode;
  std::string urlChave;
};

struct TInfRespTec {
  std::string CNPJ;
  std::string xContato;
  std::string email;
  std::string fone;
  int idCSRT = 0;
  std::string hashCSRT;
};

}  // namespace bobinix::nfe
