#include "posprinter/bematech/EscBematech.h"

#include <algorithm>

#include "posprinter/LittleEndian.h"
#include "posprinter/PosPrinter.h"
#include "posprinter/PosPrinterException.h"
#include "posprinter/epson/EscPosBarras.h"
#include "posprinter/epson/EscPosLogoLegado.h"
#include "posprinter/raster/RasterCommands.h"

namespace bobinix {
namespace {

bool bitLigado(char byte, int bit) {
  return (static_cast<unsigned char>(byte) >> bit & 1) != 0;
}

// GS F8 1: the five status bytes of the Bematech mode.
const std::string kPedidoStatus = "\x1D\xF8\x31";

}  // namespace

TBxEscBematech::TBxEscBematech(TBxPosPrinter& posPrinter) : TBxPosPrinterClass(posPrinter) {
  NomeModelo = "EscBematech";
  using namespace std::string_literals;
  Cmd.Inicializa = "\x1B\x40"s;  // ESC @
  Cmd.QuebraLinha = "\x0A"s;
  Cmd.EspacoPadrao = "\x1B\x32"s;  // ESC 2
  Cmd.EspacoLinhas = "\x1B\x33"s;  // ESC 3 n
  Cmd.AtivaNegrito = "\x1B\x45"s;  // ESC E / ESC F
  Cmd.DesativaNegrito = "\x1B\x46"s;
  Cmd.AtivaExpandido = "\x1B\x57\x01"s;  // ESC W
  Cmd.DesativaExpandido = "\x1B\x57\x00"s;
  Cmd.AtivaAlturaDupla = "\x1B\x64\x01"s;  // ESC d
  Cmd.DesativaAlturaDupla = "\x1B\x64\x00"s;
  Cmd.AtivaSublinhado = "\x1B\x2D\x01"s;  // ESC -
  Cmd.DesativaSublinhado = "\x1B\x2D\x00"s;
  Cmd.AtivaItalico = "\x1B\x34"s;  // ESC 4 / ESC 5
  Cmd.DesativaItalico = "\x1B\x35"s;
  Cmd.AtivaCondensado = "\x1B\x0F"s;  // ESC SI / ESC H
  Cmd.DesativaCondensado = "\x1B\x48"s;
  Cmd.FontePadrao = "\x1B\x21\x00\x1B\x48\x1B\x35"s;  // ESC ! 0, ESC H, ESC 5
  Cmd.FonteTipoA = Cmd.DesativaCondensado;
  Cmd.FonteTipoB = Cmd.AtivaCondensado;
  Cmd.AlinhaEsquerda = "\x1B\x61\x00"s;  // ESC a
  Cmd.AlinhaCentro = "\x1B\x61\x01"s;
  Cmd.AlinhaDireita = "\x1B\x61\x02"s;
  Cmd.CortaTotal = "\x1B\x77"s;    // ESC w
  Cmd.CortaParcial = "\x1B\x6D"s;  // ESC m
  Cmd.Bipe = "\x1B\x28\x41\x04\x00\x01\x02\x01\x00"s;
  TagsSemSuporte = {"<msi>", "<code128c>", "<mp>"};
}

// The three Code 128 tags all go as GS k 73 without a code-set prefix.
std::string TBxEscBematech::SeqCodigoBarras(const std::string& tag, const std::string& codigo) {
  const auto sistema = SistemaCodigoBarras(tag);
  if (!sistema) return codigo;
  return ComandoCodigoBarras(PosPrinter().ConfigBarras, *sistema, codigo);
}

// GS k Q: error level, module size (doubled), 00 01, length, data.
std::string TBxEscBematech::SeqQRCode(const std::string& conteudo) {
  const TBxConfigQRCode& qr = PosPrinter().ConfigQRCode;
  std::string comando = "\x1D\x6B\x51";
  comando += Byte(static_cast<uint32_t>(qr.ErrorLevel()));
  comando += Byte(static_cast<uint32_t>(2 * qr.LarguraModulo()));
  comando += std::string("\x00\x01", 2);
  comando += DoisBytesLE(static_cast<uint32_t>(conteudo.size()));
  return comando + conteudo;
}

std::string TBxEscBematech::SeqPaginaCodigo(TBxPosPaginaCodigo pagina) {
  char tabela = 0;
  switch (pagina) {
    case TBxPosPaginaCodigo::pc437:
      tabela = 0x03;
      break;
    case TBxPosPaginaCodigo::pc850:
      tabela = 0x02;
      break;
    case TBxPosPaginaCodigo::pc860:
      tabela = 0x04;
      break;
    case TBxPosPaginaCodigo::pcUTF8:
      tabela = 0x08;
      break;
    case TBxPosPaginaCodigo::pcNone:
    case TBxPosPaginaCodigo::pc852:
    case TBxPosPaginaCodigo::pc1252:
      return {};
  }
  return std::string("\x1B\x74", 2) + tabela;  // ESC t
}

// ESC v t (drawer 1) or ESC 80 t (drawer 2), one pulse time.
std::string TBxEscBematech::SeqGaveta(int numero) {
  const TBxConfigGaveta& gaveta = PosPrinter().ConfigGaveta;
  std::string comando = numero < 2 ? "\x1B\x76" : "\x1B\x80";
  comando += static_cast<char>(std::max(gaveta.TempoON, gaveta.TempoOFF));
  return comando;
}

// GS F9 20 0 switches the printer to its own command mode first.
std::string TBxEscBematech::SeqInicializacao() {
  return std::string("\x1D\xF9\x20\x00", 4) + TBxPosPrinterClass::SeqInicializacao();
}

void TBxEscBematech::ConsultarStatus(TBxPosPrinterStatus& status) {
  using enum TBxPosTipoStatus;
  std::string resposta;
  try {
    resposta = PosPrinter().TransmitirReceber(kPedidoStatus, 5, false, 500);
  } catch (const std::exception&) {
    // A failed exchange is reported in the status, as no answer.
  }
  if (resposta.empty()) {
    status.include(stErroLeitura);
    return;
  }
  const char b0 = resposta[0];
  const char b1 = resposta.size() > 1 ? resposta[1] : '\0';
  if (bitLigado(b0, 2) || bitLigado(b0, 4)) status.include(stImprimindo);
  if (bitLigado(b0, 3)) status.include(stOffLine);
  if (bitLigado(b1, 1)) status.include(stPoucoPapel);
  if (bitLigado(b1, 2) || bitLigado(b1, 5)) status.include(stSemPapel);
  if (!bitLigado(b1, 4)) status.include(stGavetaAberta);
  if (bitLigado(b1, 6)) status.include(stErro);
  if (!bitLigado(b1, 7)) status.include(stTampaAberta);
}

// GS F9 27 n: model, serial number and firmware.
std::string TBxEscBematech::ConsultarInfo() {
  TBxPosPrinter& impressora = PosPrinter();
  struct Pedido {
    const char* nome;
    char funcao;
    int bytes;  // 0: whatever arrives as one packet
  };
  static constexpr Pedido kPedidos[] = {
      {"Modelo", 0x00, 10}, {"Serial", 0x01, 0}, {"Firmware", 0x03, 3}};
  std::string info;
  for (const Pedido& pedido : kPedidos) {
    const std::string comando = std::string("\x1D\xF9\x27", 3) + pedido.funcao;
    info += std::string(pedido.nome) + "=" +
            impressora.TransmitirReceber(comando, pedido.bytes, false, 500) + "\r\n";
  }
  // The third status byte tells whether a cutter is fitted.
  const std::string status = impressora.TransmitirReceber(kPedidoStatus, 5, false, 500);
  if (status.size() >= 3) {
    info += std::string("Guilhotina=") + (bitLigado(status[2], 2) ? "0" : "1") + "\r\n";
  }
  return info;
}

std::string TBxEscBematech::SeqImagemRaster(const Raster& raster) {
  return escAsteriskStripes(raster, SeqEspacamento(16),
                            SeqEspacamento(PosPrinter().EspacoEntreLinhas));
}

std::string TBxEscBematech::SeqLogoGravado() {
  const TBxConfigLogo& logo = PosPrinter().ConfigLogo;
  int numero = NumeroImagemLegado(logo.KeyCode1);
  if (logo.KeyCode2 != 0) {
    const bool digitos = logo.KeyCode1 >= '0' && logo.KeyCode1 <= '9' && logo.KeyCode2 >= '0' &&
                         logo.KeyCode2 <= '9';
    numero = digitos ? (logo.KeyCode1 - '0') * 10 + (logo.KeyCode2 - '0') : 1;
  }
  return ComandoImprimirLogoLegado(numero, logo);
}

std::string TBxEscBematech::SeqGravarLogo(const Raster& raster) {
  ValidarLogoLegado();
  return fsQImage(raster, 1);
}

std::string TBxEscBematech::SeqApagarLogo() {
  ValidarLogoLegado();
  return fsQImage(Raster{std::string(1, '\0'), 1, 1}, 1);
}

// The printer stores a single image, FS q image 1.
void TBxEscBematech::ValidarLogoLegado() const {
  const TBxConfigLogo& logo = PosPrinter().ConfigLogo;
  if (logo.KeyCode1 != 1 || logo.KeyCode2 != 0) {
    throw EPosPrinterException("Bematech apenas aceitas KeyCode1=1, KeyCode2=0");
  }
}

}  // namespace bobinix
