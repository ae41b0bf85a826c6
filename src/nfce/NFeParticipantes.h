#pragma once

// Who takes part in the document: emitter, the tax office of an avulsa,
// consumer, pick-up and delivery places, and those authorised to the XML.

#include <string>

#include "format/Currency.h"
#include "format/DateTime.h"
#include "nfce/NFeTipos.h"

namespace bobinix::nfe {

struct TEndereco {
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  std::string UF;
  int CEP = 0;
  int cPais = 0;
  std::string xPais;
  std::string fone;
};
using TenderEmit = TEndereco;
using TenderDest = TEndereco;

struct TEmit {
  std::string CNPJCPF;
  std::string xNome;
  std::string xFant;
  TenderEmit EnderEmit;
  std::string IE;
  std::string IEST;
  std::string IM;
  std::string CNAE;
  TpcnCRT CRT = TpcnCRT::crtSimplesNacional;
};

struct TAvulsa {
  std::string CNPJ;
  std::string xOrgao;
  std::string matr;
  std::string xAgente;
  std::string fone;
  std::string UF;
  std::string nDAR;
  DateTime dEmi = 0;
  Currency vDAR;
  std::string repEmi;
  DateTime dPag = 0;
};

struct TDest {
  std::string CNPJCPF;
  std::string idEstrangeiro;
  std::string xNome;
  TenderDest EnderDest;
  TpcnindIEDest indIEDest = TpcnindIEDest::inContribuinte;
  std::string IE;
  std::string ISUF;
  std::string IM;
  std::string email;
};

// retirada and entrega: who and where.
struct TLocal : TEndereco {
  std::string CNPJCPF;
  std::string xNome;
  std::string email;
  std::string IE;
};

}  // namespace bobinix::nfe
