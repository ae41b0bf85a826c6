/*
 * Builds the ESC/POS bytes for text styles, barcodes, QR Codes, images, logos, the drawer and page
 * mode, and decodes the printer's status and information answers. The constructor fills the Cmd
 * table with fixed strings, while the Seq methods compute commands from the settings held by
 * PosPrinter() and return them as strings. ConsultarStatus and ConsultarInfo exchange data with
 * the device through TransmitirReceber. Images and logos share one switch: a nonzero KeyCode2
 * takes the keyed graphics commands, and zero takes the older ones.
 */
#include "posprinter/epson/EscPosEpson.h"

#include "posprinter/LittleEndian.h"
#include "posprinter/PosPrinter.h"
#include "posprinter/PosPrinterException.h"
#include "posprinter/epson/EscPosBarras.h"
#include "posprinter/epson/EscPosLogoLegado.h"
#include "posprinter/raster/RasterCommands.h"

namespace bobinix {
namespace {

bool bitLigado(char byte, int bit) {
  // The cast gives 0 to 255 whether or not char is signed, so the shift brings in no sign bits.
  // For 0x12, bits 1 and 4 are on and bit 2 is off.
  return (static_cast<unsigned char>(byte) >> bit & 1) != 0;
}

// GS ( k <pL pH> 31 <fn> <parâmetros>: one QR Code function.
std::string funcaoQRCode(std::string_view funcaoEParametros) {
  // The extra 1 counts the 31 byte, which is inside the measured part. The two-byte print function
  // 51 30 therefore gets length 3, sent as 03 00.
  return "\x1D\x28\x6B" + DoisBytesLE(static_cast<uint32_t>(funcaoEParametros.size()) + 1) +
         "\x31" + std::string(funcaoEParametros);
}

// GS 8 L: graphics functions whose data needs a four-byte length.
std::string graficosGrandes(const std::string& corpo) {
  // The length covers corpo alone, not the three command bytes: 7210 bytes go out as 2A 1C 00 00.
  return "\x1D\x38\x4C" + QuatroBytesLE(static_cast<uint32_t>(corpo.size())) + corpo;
}

// The result is two bytes long, which the fixed lengths in SeqLogoGravado (06 00) and
// SeqApagarLogo (04 00) count on.
std::string codigoChave(const TBxConfigLogo& logo) {
  return {static_cast<char>(logo.KeyCode1), static_cast<char>(logo.KeyCode2)};
}

// Code 128 set C carries two digits per byte.
std::string paresDeDigitos(const std::string& codigo) {
  std::string digitos;
  for (const char c : codigo) {
    if (c >= '0' && c <= '9') digitos += c;
  }
  // The leading zero makes the count even, so the loop below can read digitos[i + 1] for each
  // pair. "12345" becomes "012345" and then the bytes 1, 23 and 45.
  if (digitos.size() % 2 != 0) digitos.insert(0, "0");
  std::string pares;
  for (std::size_t i = 0; i < digitos.size(); i += 2) {
    pares += static_cast<char>((digitos[i] - '0') * 10 + (digitos[i + 1] - '0'));
  }
  return pares;
}

}  // namespace

TBxEscPosEpson::TBxEscPosEpson(TBxPosPrinter& posPrinter) : TBxPosPrinterClass(posPrinter) {
  NomeModelo = "EscPosEpson";
  using namespace std::string_literals;
  // The s suffix matters for the strings that hold a zero byte: as plain C strings, "\x1B\x21\x00"
  // would end after two bytes and lose its parameter.
  Cmd.Inicializa = "\x1B\x40"s;  // ESC @
  Cmd.QuebraLinha = "\x0A"s;
  Cmd.EspacoPadrao = "\x1B\x32"s;     // ESC 2
  Cmd.EspacoLinhas = "\x1B\x33"s;     // ESC 3 n
  Cmd.FontePadrao = "\x1B\x21\x00"s;  // ESC ! 0
  Cmd.FonteTipoA = "\x1B\x4D\x00"s;   // ESC M
  Cmd.FonteTipoB = "\x1B\x4D\x01"s;
  Cmd.AtivaNegrito = "\x1B\x45\x01"s;  // ESC E
  Cmd.DesativaNegrito = "\x1B\x45\x00"s;
  // GS ! holds width and height in one byte, so these strings set both sizes at once. SeqFonte
  // goes through ESC ! instead, which lets expanded and double height be switched independently.
  Cmd.AtivaExpandido = "\x1D\x21\x10"s;  // GS !
  Cmd.DesativaExpandido = "\x1D\x21\x00"s;
  Cmd.AtivaAlturaDupla = "\x1D\x21\x01"s;
  Cmd.DesativaAlturaDupla = "\x1D\x21\x00"s;
  Cmd.AtivaSublinhado = "\x1B\x2D\x01"s;  // ESC -
  Cmd.DesativaSublinhado = "\x1B\x2D\x00"s;
  Cmd.AtivaInvertido = "\x1D\x42\x01"s;  // GS B
  Cmd.DesativaInvertido = "\x1D\x42\x00"s;
  Cmd.AtivaItalico = "\x1B\x34"s;  // ESC 4 / ESC 5
  Cmd.DesativaItalico = "\x1B\x35"s;
  Cmd.AtivaCondensado = "\x0F"s;  // SI / DC2
  Cmd.DesativaCondensado = "\x12"s;
  Cmd.AlinhaEsquerda = "\x1B\x61\x00"s;  // ESC a
  Cmd.AlinhaCentro = "\x1B\x61\x01"s;
  Cmd.AlinhaDireita = "\x1B\x61\x02"s;
  Cmd.CortaTotal = "\x1D\x56\x00"s;  // GS V
  Cmd.CortaParcial = "\x1D\x56\x01"s;
  Cmd.Bipe = "\x1B\x28\x41\x05\x00\x61\x64\x01\x32\x32"s;  // ESC ( A
  Cmd.AtivaModoPagina = "\x1B\x4C"s;                       // ESC L
  Cmd.DesativaModoPagina = "\x1B\x53"s;                    // ESC S
  Cmd.ImprimeRegiaoPagina = "\x1B\x0C"s;                   // ESC FF
  // SistemaCodigoBarras has a system byte for <msi>, so this list is what marks the tag as
  // unsupported in this command set.
  TagsSemSuporte = {"<msi>"};
}

std::string TBxEscPosEpson::SeqCodigoBarras(const std::string& tag, const std::string& codigo) {
  const auto sistema = SistemaCodigoBarras(tag);
  // A tag without a system byte falls back to the plain code, which then prints as text.
  if (!sistema) return codigo;
  std::string dados = codigo;
  // Code 128 data must begin with a code set selector: {A, {B or {C. The plain <code128> tag uses
  // {B.
  if (*sistema == 0x49) {
    std::string conjunto = "{B";
    if (tag == "<code128a>") conjunto = "{A";
    if (tag == "<code128c>") {
      conjunto = "{C";
      dados = paresDeDigitos(codigo);
    }
    // Data that already begins with a brace keeps its own selector. Set C always gets one here,
    // since paresDeDigitos drops a typed "{C" and yields bytes of at most 99, below the brace's
    // 123. "12345" ends up as {C plus three bytes, five in all.
    if (!dados.starts_with('{')) dados.insert(0, conjunto);
  }
  return ComandoCodigoBarras(PosPrinter().ConfigBarras, *sistema, dados);
}

std::string TBxEscPosEpson::SeqQRCode(const std::string& conteudo) {
  const TBxConfigQRCode& qr = PosPrinter().ConfigQRCode;
  // Function 41 takes the model as an ASCII digit followed by a zero byte. Tipo() of 2 gives 41 32
  // 00, which funcaoQRCode sends as 1D 28 6B 04 00 31 41 32 00.
  std::string modelo = "\x41";
  modelo += static_cast<char>('0' + qr.Tipo());
  modelo += '\0';
  // The order counts: model, module size (43) and error correction (45) must be set before 50
  // stores the content and 51 prints the stored symbol.
  return funcaoQRCode(modelo) + funcaoQRCode("\x43" + std::string(1, Byte(qr.LarguraModulo()))) +
         funcaoQRCode("\x45" + std::string(1, static_cast<char>('0' + qr.ErrorLevel()))) +
         funcaoQRCode("\x50\x30" + conteudo) + funcaoQRCode("\x51\x30");
}

std::string TBxEscPosEpson::SeqPaginaCodigo(TBxPosPaginaCodigo pagina) {
  char tabela = 0;
  switch (pagina) {
    case TBxPosPaginaCodigo::pc437:
      tabela = 0x00;
      break;
    case TBxPosPaginaCodigo::pc850:
      tabela = 0x02;
      break;
    case TBxPosPaginaCodigo::pc852:
      tabela = 0x12;
      break;
    case TBxPosPaginaCodigo::pc860:
      tabela = 0x03;
      break;
    case TBxPosPaginaCodigo::pc1252:
      tabela = 0x10;
      break;
    case TBxPosPaginaCodigo::pcNone:
    case TBxPosPaginaCodigo::pcUTF8:
      // No command is sent for these two, so the printer stays on the table it already has.
      return {};
  }
  // The table number is added as a char, so the zero of pc437 is still sent: 1B 74 00.
  return std::string("\x1B\x74", 2) + tabela;  // ESC t
}

// ESC p m t1 t2: m selects the drawer connector pin.
std::string TBxEscPosEpson::SeqGaveta(int numero) {
  const TBxConfigGaveta& gaveta = PosPrinter().ConfigGaveta;
  std::string comando = "\x1B\x70";
  // Drawer numbers up to 1 use m = 0, and 2 or more use m = 1. The pulse times that follow take
  // one byte each.
  comando += numero > 1 ? '\x01' : '\x00';
  comando += static_cast<char>(gaveta.TempoON);
  comando += static_cast<char>(gaveta.TempoOFF);
  return comando;
}

// The five attributes that have a bit in ESC ! are sent as a combined mode byte. The others, such
// as inverted and italic, use the base class.
std::string TBxEscPosEpson::SeqFonte(AtributoFonte atributo, bool ligar) {
  switch (atributo) {
    case AtributoFonte::afCondensado:
    case AtributoFonte::afExpandido:
    case AtributoFonte::afNegrito:
    case AtributoFonte::afSublinhado:
    case AtributoFonte::afAlturaDupla:
      return SeqFonteCombinada(atributo, ligar);
    default:
      return TBxPosPrinterClass::SeqFonte(atributo, ligar);
  }
}

// ESC ! n sets every print mode at once, so the byte carries all the
// attributes in force.
std::string TBxEscPosEpson::SeqFonteCombinada(AtributoFonte atributo, bool ligar) const {
  TBxPosEstiloFonte estilo = PosPrinter().EstiloFonte();
  // The change is applied before the byte is built, so the command describes the state after the
  // switch. Turning on bold while expanded is in force gives 0x08 + 0x20 = 0x28.
  estilo.set(atributo, ligar);
  unsigned modo = 0;
  if (estilo.contains(AtributoFonte::afCondensado)) modo |= 0x01;
  if (estilo.contains(AtributoFonte::afNegrito)) modo |= 0x08;
  if (estilo.contains(AtributoFonte::afAlturaDupla)) modo |= 0x10;
  if (estilo.contains(AtributoFonte::afExpandido)) modo |= 0x20;
  if (estilo.contains(AtributoFonte::afSublinhado)) modo |= 0x80;
  std::string comando = "\x1B\x21";
  comando += Byte(modo);
  // ESC ! has no bit for inverted or italic, so they are sent again as separate commands when in
  // force.
  if (estilo.contains(AtributoFonte::afInvertido)) comando += Cmd.AtivaInvertido;
  if (estilo.contains(AtributoFonte::afItalico)) comando += Cmd.AtivaItalico;
  return comando;
}

// ESC T (print direction), the line spacing, ESC W (print area).
std::string TBxEscPosEpson::SeqRegiaoPagina() {
  const TBxConfigModoPagina& pagina = PosPrinter().ConfigModoPagina;
  // ESC T numbers the directions counterclockwise from left to right, so top to bottom is 3 and
  // bottom to top is 1.
  char direcao = 0x00;
  switch (pagina.Direcao) {
    case TBxPosDirecao::dirEsquerdaParaDireita:
      direcao = 0x00;
      break;
    case TBxPosDirecao::dirTopoParaBaixo:
      direcao = 0x03;
      break;
    case TBxPosDirecao::dirDireitaParaEsquerda:
      direcao = 0x02;
      break;
    case TBxPosDirecao::dirBaixoParaTopo:
      direcao = 0x01;
      break;
  }
  const auto dois = [](int valor) { return DoisBytesLE(static_cast<uint32_t>(valor)); };
  // ESC W takes the origin first and then the size, two bytes each with the low byte first. A
  // width of 576 (0x0240) goes out as 40 02.
  return std::string("\x1B\x54", 2) + direcao + SeqEspacamento(pagina.EspacoEntreLinhas) +
         "\x1B\x57" + dois(pagina.Esquerda) + dois(pagina.Topo) + dois(pagina.Largura) +
         dois(pagina.Altura);
}

// DLE EOT n: real-time status of printer (1), off-line cause (2) and paper
// sensors (4).
void TBxEscPosEpson::ConsultarStatus(TBxPosPrinterStatus& status) {
  using enum TBxPosTipoStatus;
  TBxPosPrinter& impressora = PosPrinter();
  // An exception from activation or from a query ends the whole check and adds stErroLeitura.
  // Flags found before it stay in status.
  try {
    impressora.Ativar();
    const auto consultar = [&](const char* comando) {
      // The explicit length of 3 sends the full DLE EOT n, and one byte is asked back. An empty
      // answer adds no flag, and the next query still runs.
      return impressora.TransmitirReceber(std::string(comando, 3), 1, false, 500);
    };
    if (const std::string b = consultar("\x10\x04\x01"); !b.empty()) {
      // The drawer bit is read inverted: clear means open. An answer of 0x12 therefore reports
      // stGavetaAberta, while 0x16 reports nothing.
      if (!bitLigado(b[0], 2)) status.include(stGavetaAberta);
      if (bitLigado(b[0], 3)) status.include(stOffLine);
      if (bitLigado(b[0], 5)) status.include(stErro);
      if (bitLigado(b[0], 6)) status.include(stImprimindo);
    }
    if (const std::string b = consultar("\x10\x04\x02"); !b.empty()) {
      if (bitLigado(b[0], 2)) status.include(stTampaAberta);
      if (bitLigado(b[0], 3)) status.include(stImprimindo);
      if (bitLigado(b[0], 5)) status.include(stSemPapel);
      if (bitLigado(b[0], 6)) status.include(stErro);
    }
    if (const std::string b = consultar("\x10\x04\x04"); !b.empty()) {
      // Each paper sensor answers with a pair of bits, and both must be on. 0x1E reports
      // stPoucoPapel, 0x72 reports stSemPapel, and 0x7E reports both.
      if (bitLigado(b[0], 2) && bitLigado(b[0], 3)) status.include(stPoucoPapel);
      if (bitLigado(b[0], 5) && bitLigado(b[0], 6)) status.include(stSemPapel);
    }
  } catch (const std::exception&) {
    status.include(stErroLeitura);
  }
}

// GS I n: printer information, answered as a header byte, text and NUL.
std::string TBxEscPosEpson::ConsultarInfo() {
  // Nothing is caught here, so an exception raised during a query reaches the caller, unlike in
  // ConsultarStatus.
  TBxPosPrinter& impressora = PosPrinter();
  static constexpr std::pair<const char*, const char*> kPedidos[] = {
      {"Fabricante", "\x1D\x49\x42"},
      {"Firmware", "\x1D\x49\x41"},
      {"Modelo", "\x1D\x49\x43"},
      {"Serial", "\x1D\x49\x44"},
  };
  std::string info;
  for (const auto& [nome, comando] : kPedidos) {
    const std::string resposta = impressora.TransmitirReceber(comando, 0, true, 500);
    // substr(1) drops the header byte. The empty test is needed because substr(1) throws on an
    // empty string; such a field is still written, as "Modelo=" with no value.
    info += std::string(nome) + "=" + (resposta.empty() ? "" : resposta.substr(1)) + "\r\n";
  }
  const std::string tipo = impressora.TransmitirReceber("\x1D\x49\x32", 1, false, 500);
  // Bit 1 of the printer's type byte tells whether it has an autocutter. Without an answer the
  // Guilhotina line is left out rather than reported as 0.
  if (!tipo.empty())
    info += std::string("Guilhotina=") + (bitLigado(tipo[0], 1) ? "1" : "0") + "\r\n";
  return info;
}

std::string TBxEscPosEpson::SeqImagemRaster(const Raster& raster) {
  // The logo setting also decides how ordinary images are sent: with KeyCode2 at 0 they go out as
  // ESC * stripes. The two spacing commands passed along are 16 for the stripes and the configured
  // spacing.
  if (!UsaGraficosNV()) {
    return escAsteriskStripes(raster, SeqEspacamento(16),
                              SeqEspacamento(PosPrinter().EspacoEntreLinhas));
  }
  // GS 8 L fn 112 stores the raster in the print buffer; GS ( L fn 50
  // prints it.
  const std::string corpo = std::string("\x30\x70\x30\x01\x01\x31", 6) +
                            DoisBytesLE(static_cast<uint32_t>(raster.width)) +
                            DoisBytesLE(static_cast<uint32_t>(raster.height)) + raster.bits;
  // Both commands are needed, because storing the raster prints nothing until function 50 (byte
  // 32) follows.
  return graficosGrandes(corpo) + std::string("\x1D\x28\x4C\x02\x00\x30\x32", 7);
}

std::string TBxEscPosEpson::SeqLogoGravado() {
  const TBxConfigLogo& logo = PosPrinter().ConfigLogo;
  // The numbered path returns before the key check, so KeyCode1 may be outside 32 to 126 there.
  if (!UsaGraficosNV()) return ComandoImprimirLogoLegado(NumeroImagemLegado(logo.KeyCode1), logo);
  ValidarKeyCodes();
  // GS ( L fn 69: print the NV graphics of this key.
  return std::string("\x1D\x28\x4C\x06\x00\x30\x45", 7) + codigoChave(logo) +
         static_cast<char>(logo.FatorX) + static_cast<char>(logo.FatorY);
}

std::string TBxEscPosEpson::SeqGravarLogo(const Raster& raster) {
  const TBxConfigLogo& logo = PosPrinter().ConfigLogo;
  // The same KeyCode2 test as in SeqLogoGravado picks the storage, so a logo must be stored and
  // printed with the same key codes.
  if (!UsaGraficosNV()) return fsQImage(raster, NumeroImagemLegado(logo.KeyCode1));
  ValidarKeyCodes();
  // GS 8 L fn 67: define NV graphics under this key, one colour.
  const std::string corpo = std::string("\x30\x43\x30", 3) + codigoChave(logo) + '\x01' +
                            DoisBytesLE(static_cast<uint32_t>(raster.width)) +
                            DoisBytesLE(static_cast<uint32_t>(raster.height)) + '\x31' +
                            raster.bits + '\x01';
  return graficosGrandes(corpo);
}

std::string TBxEscPosEpson::SeqApagarLogo() {
  const TBxConfigLogo& logo = PosPrinter().ConfigLogo;
  if (!UsaGraficosNV()) {
    // On the numbered path a 1 by 1 raster with a single zero byte is stored under the number, in
    // place of a delete command.
    return fsQImage(Raster{std::string(1, '\0'), 1, 1}, NumeroImagemLegado(logo.KeyCode1));
  }
  ValidarKeyCodes();
  // GS ( L fn 66: delete the NV graphics of this key.
  return std::string("\x1D\x28\x4C\x04\x00\x30\x42", 7) + codigoChave(logo);
}

void TBxEscPosEpson::ValidarKeyCodes() const {
  const TBxConfigLogo& logo = PosPrinter().ConfigLogo;
  const auto validar = [](uint8_t valor, const char* nome) {
    // Both limits are allowed: 32 and 126 pass, 31 and 127 throw. A direct call with KeyCode2 at 0
    // also throws, a case the logo methods divert to the numbered images beforehand.
    if (valor < 32 || valor > 126) {
      throw EPosPrinterException(std::string(nome) + " deve estar entre 32 a 126");
    }
  };
  validar(logo.KeyCode1, "KeyCode1");
  validar(logo.KeyCode2, "KeyCode2");
}

// A second key code selects the keyed NV graphics; without it the older
// numbered images are used.
bool TBxEscPosEpson::UsaGraficosNV() const {
  return PosPrinter().ConfigLogo.KeyCode2 != 0;
}

}  // namespace bobinix
