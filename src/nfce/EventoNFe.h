#pragma once

// NF-e events (cancellation, correction letter) as the file of a document
// may carry them: the signed request (evento) and the authority's answer
// (retEvento). The receipt-printer cancellation DANFE prints from here.

#include <string>
#include <string_view>

#include "dfe/Colecao.h"
#include "dfe/TipoAmbiente.h"
#include "format/DateTime.h"

namespace bobinix {

struct TDetEvento {
  std::string descEvento;
  std::string nProt;
  std::string xJust;      // cancellation
  std::string xCorrecao;  // correction letter
};

struct TInfEvento {
  std::string Id;
  int cOrgao = 0;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  std::string CNPJCPF;
  std::string chNFe;
  DateTime dhEvento = 0;
  std::string tpEvento;  // "110111" is the cancellation
  int nSeqEvento = 0;
  std::string verEvento;
  TDetEvento detEvento;
};

struct TRetInfEvento {
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  std::string verAplic;
  int cOrgao = 0;
  int cStat = 0;
  std::string xMotivo;
  std::string chNFe;
  std::string tpEvento;
  std::string xEvento;
  int nSeqEvento = 0;
  DateTime dhRegEvento = 0;
  std::string nProt;
};

struct TEventoNFeItem {
  TInfEvento InfEvento;
  TRetInfEvento RetInfEvento;
};

class TEventoNFe {
 public:
  TColecao<TEventoNFeItem> Evento;

  // Appends every procEventoNFe of the text, and every retEvento outside
  // one (an answer stored after its document), in the order they appear.
  void LeEventos(std::string_view xml);
};

// The standard's description of an event type ("Cancelamento" for 110111);
// empty for a type it does not know.
std::string DescricaoTipoEvento(std::string_view tpEvento);

}  // namespace bobinix
