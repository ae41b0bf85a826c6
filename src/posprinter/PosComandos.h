#pragma once

// The command bytes a model fills in; empty means the model has no such
// command.

#include <string>

namespace bobinix {

struct TBxPosComandos {
  std::string Bipe;
  std::string AlinhaCentro;
  std::string AlinhaDireita;
  std::string AlinhaEsquerda;
  std::string CortaParcial;
  std::string DesativaAlturaDupla;
  std::string DesativaInvertido;
  std::string DesativaModoPagina;
  std::string EspacoPadrao;
  std::string ImprimeRegiaoPagina;
  std::string AtivaAlturaDupla;
  std::string AtivaInvertido;
  std::string FontePadrao;
  std::string AtivaCondensado;
  std::string CortaTotal;
  std::string EspacoLinhas;
  std::string AtivaExpandido;
  std::string DesativaCondensado;
  std::string DesativaExpandido;
  std::string DesativaItalico;
  std::string DesativaNegrito;
  std::string DesativaSublinhado;
  std::string FonteTipoA;
  std::string FonteTipoB;
  std::string AtivaItalico;
  std::string AtivaModoPagina;
  std::string AtivaNegrito;
  std::string AtivaSublinhado;
  std::string QuebraLinha = "\r\n";
  std::string Inicializa;
};

// Width of a condensed / expanded character relative to a normal one.
struct TBxPosRazaoColunaFonte {
  double Condensada = 0.75;
  double Expandida = 2.0;
};

}  // namespace bobinix
