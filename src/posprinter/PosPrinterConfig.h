#pragma once

// The driver's setting groups (barcodes, QR, stored logo, drawer, page
// mode). They belong to the driver and survive a change of model.

#include <cstdint>

#include "posprinter/PosPrinterTypes.h"

namespace bobinix {

// 0 in a size means the model's default.
struct TBxECFConfigBarras {
  bool MostrarCodigo = false;
  int LarguraLinha = 0;
  int Altura = 0;
  int Margem = 0;
};

// Values outside the ranges the printers accept are pulled to the nearest
// bound.
class TBxConfigQRCode {
 public:
  int Tipo() const { return tipo_; }
  int LarguraModulo() const { return larguraModulo_; }
  int ErrorLevel() const { return errorLevel_; }
  void SetTipo(int valor);
  void SetLarguraModulo(int valor);
  void SetErrorLevel(int valor);

 private:
  int tipo_ = 2;
  int larguraModulo_ = 4;
  int errorLevel_ = 0;
};

struct TBxConfigLogo {
  bool IgnorarLogo = false;
  uint8_t KeyCode1 = 32;
  uint8_t KeyCode2 = 32;
  uint8_t FatorX = 1;
  uint8_t FatorY = 1;
};

// Pulse times of the drawer kick, as the printer takes them.
struct TBxConfigGaveta {
  bool SinalInvertido = false;
  uint8_t TempoON = 50;
  uint8_t TempoOFF = 200;
};

struct TBxConfigModoPagina {
  int Largura = 0;
  int Altura = 0;
  int Esquerda = 0;
  int Topo = 0;
  TBxPosDirecao Direcao = TBxPosDirecao::dirEsquerdaParaDireita;
  uint8_t EspacoEntreLinhas = 0;
};

}  // namespace bobinix
