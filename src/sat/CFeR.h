#pragma once

// TCFeR: fills a TCFe from the CF-e XML held in its reader's Arquivo. It
// takes what the extratos need and the items' tax groups; it validates and
// computes nothing.

#include <string>
#include <string_view>

#include "sat/CFe.h"
#include "xml/Leitor.h"

namespace bobinix {

class TCFeR {
 public:
  explicit TCFeR(TCFe& cfe) : cfe_(cfe) {}

  TLeitor Leitor;
  TCFe& CFe() const { return cfe_; }

  // A date that does not exist, or an item number that is not a number,
  // raises EConvertError, and a group that never closes an Exception; what
  // was read before it stays in the model.
  bool LeCFe();

 private:
  bool grupo(int nivel, std::string_view tag, int ocorrencia = 1);

  void leInfCFe();
  void leIde();
  void leEmit();
  void leDest();
  void leEntrega();
  void leItens();
  void leItem();
  void leProd(TProd& prod);
  void leImposto(TImposto& imposto);
  void leICMS(TICMS& icms);
  void lePIS(TImposto& imposto);
  void leCOFINS(TImposto& imposto);
  void leISSQN(TISSQN& issqn);
  void leTotal();
  void lePgto();
  void leInfAdic();
  void leObsFiscoForaDeInfAdic();

  TCFe& cfe_;
};

}  // namespace bobinix
