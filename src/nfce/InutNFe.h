#pragma once

// A numbering void (inutilização): the request's range and reason and the
// authority's answer, as the receipt printer prints them. The program loads
// no void files; whoever asks for the report fills this in.

#include <string>

#include "dfe/TipoAmbiente.h"
#include "format/DateTime.h"

namespace bobinix {

struct TInutNFe {
  // Request.
  std::string CNPJ;
  int ano = 0;  // two digits, as the request carries it
  int modelo = 0;
  int serie = 0;
  int nNFIni = 0;
  int nNFFin = 0;
  std::string xJust;

  // Answer (retInutNFe).
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  int cUF = 0;  // the authority that answered
  int cStat = 0;
  std::string xMotivo;
  std::string nProt;
  DateTime dhRecbto = 0;
};

}  // namespace bobinix
