/*
 * Builds a whole document of text and ESC/P codes in memory and gives it to the spooler when
 * EndPrint() is called. PrintAt() composes one line in linha_, FlushLine() wraps it in the font's
 * codes, and Enviar() adds it to documento_. estado_ climbs step by step in StartPrint() and comes
 * back down in EndPrint() or AbortPrint().
 */
#include "textprinter/InsDmPrinter.h"

#include <algorithm>

#include "base/Ansi.h"
#include "platform/RawSpooler.h"

namespace bobinix {
namespace {

using namespace std::string_view_literals;

// Epson ESC/P: SI condensed, DC2 its end, ESC W n double width, ESC E / ESC F
// bold, ESC 4 / ESC 5 italic.
constexpr std::string_view kCondensado = "\x0F"sv;
constexpr std::string_view kFimCondensado = "\x12"sv;
constexpr std::string_view kLargo = "\x1B\x57\x01"sv;
// The code ends in a zero byte, so the sv suffix matters: it counts three bytes, where a plain C
// string would stop after two.
constexpr std::string_view kFimLargo = "\x1B\x57\x00"sv;
constexpr std::string_view kNegrito = "\x1B\x45"sv;
constexpr std::string_view kFimNegrito = "\x1B\x46"sv;
constexpr std::string_view kItalico = "\x1B\x34"sv;
constexpr std::string_view kFimItalico = "\x1B\x35"sv;
// ESC 0: 1/8-inch line spacing; ESC @: reset.
constexpr std::string_view kOitoLinhasPorPolegada = "\x1B\x30"sv;
constexpr std::string_view kReiniciar = "\x1B\x40"sv;

}  // namespace

CodigosFonteDm CodigosFonte(const TInsDmFont& fonte) {
  CodigosFonteDm codigos;
  switch (fonte.Size) {
    case TInsDmFontSize::fsCondensed:
      codigos = {std::string(kCondensado), std::string(kFimCondensado)};
      break;
    case TInsDmFontSize::fsDefault:
      // Normal size is set by ending the other sizes, so nothing is left to undo after the line.
      codigos = {std::string(kFimCondensado) + std::string(kFimLargo), ""};
      break;
    case TInsDmFontSize::fsLargeCondensed:
      codigos = {std::string(kCondensado) + std::string(kLargo),
                 std::string(kFimCondensado) + std::string(kFimLargo)};
      break;
    case TInsDmFontSize::fsLarge:
      codigos = {std::string(kLargo), std::string(kFimLargo)};
      break;
  }
  // Style codes follow the size's on both sides: condensed bold opens with 0F 1B 45 and closes
  // with 12 1B 46.
  if ((fonte.Style & TInsDmFont::fsDmBold) != 0) {
    codigos.abertura += kNegrito;
    codigos.fechamento += kFimNegrito;
  }
  if ((fonte.Style & TInsDmFont::fsDmItalic) != 0) {
    codigos.abertura += kItalico;
    codigos.fechamento += kFimItalico;
  }
  return codigos;
}

// The two tables pair by position, so a letter added to one needs its partner at the same index:
// "ç" and "c" are both at 17, counted from 0. One byte replaces one byte, so the text keeps its
// length and its columns.
std::string TirarAcentos(std::string_view texto) {
  static const std::string acentuadas = ansi("áéíóúàèìòùãõâêîôûçüÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕÇÜ");
  static constexpr std::string_view simples = "aeiouaeiouaoaeioucuAEIOUAEIOUAEIOUAOCU";
  std::string resultado(texto);
  for (char& c : resultado) {
    const size_t posicao = acentuadas.find(c);
    if (posicao != std::string::npos) c = simples[posicao];
  }
  return resultado;
}

TInsDmPrinter::~TInsDmPrinter() {
  if (estado_ != Fechado) AbortPrint();
}

bool TInsDmPrinter::StartPrint() {
  Reiniciar();
  if (isPrinting_ || !DialogoAceito()) return false;
  if (estado_ == Fechado && AbrirImpressora()) estado_ = ImpressoraAberta;
  if (estado_ == ImpressoraAberta) {
    documento_.clear();
    estado_ = DocumentoIniciado;
  }
  if (estado_ == DocumentoIniciado) estado_ = PaginaIniciada;
  if (estado_ == PaginaIniciada) {
    // Must come before Enviar(), which refuses bytes while not printing.
    isPrinting_ = true;
    if (LineSpacing == TInsDmLineSpacing::LPP8) Enviar(kOitoLinhasPorPolegada);
  }
  Disparar(OnStarted);
  return estado_ == PaginaIniciada;
}

// Settles the device name and reports whether the spooler lists it. An empty Impressora takes the
// default printer, and fails where there is none.
bool TInsDmPrinter::AbrirImpressora() {
  const platform::SpoolerPrinters impressoras = platform::spoolerPrinters();
  if (Impressora.empty()) {
    if (impressoras.defaultIndex < 0) return false;
    dispositivo_ = impressoras.names.at(static_cast<size_t>(impressoras.defaultIndex));
    return true;
  }
  dispositivo_ = Impressora;
  return std::find(impressoras.names.begin(), impressoras.names.end(), Impressora) !=
         impressoras.names.end();
}

bool TInsDmPrinter::EndPrint(bool FormFeed) {
  if (!isPrinting_) return false;
  if (FormFeed) PageFeed(1);
  Enviar(kReiniciar);
  if (estado_ == PaginaIniciada) estado_ = DocumentoIniciado;
  // When the spooler refuses the job, estado_ stays at DocumentoIniciado, isPrinting_ stays true
  // and the bytes are kept: EndPrint() can be called again, or AbortPrint() drops them.
  if (estado_ == DocumentoIniciado && FecharDocumento()) estado_ = ImpressoraAberta;
  if (estado_ == ImpressoraAberta) {
    estado_ = Fechado;
    isPrinting_ = false;
  }
  Disparar(OnTerminate);
  return estado_ == Fechado;
}

// The end of the document hands its bytes to the spooler as one RAW job.
bool TInsDmPrinter::FecharDocumento() {
  try {
    return platform::printRaw(dispositivo_, Title, documento_) == platform::RawJobResult::sent;
  } catch (const platform::ESpoolerError&) {
    return false;
  }
}

bool TInsDmPrinter::AbortPrint() {
  if (estado_ == DocumentoIniciado || estado_ == PaginaIniciada) {
    documento_.clear();
    estado_ = ImpressoraAberta;
  }
  if (estado_ == ImpressoraAberta) estado_ = Fechado;
  isPrinting_ = false;
  return estado_ == Fechado;
}

bool TInsDmPrinter::Enviar(std::string_view bytes) {
  if (!isPrinting_) return false;
  documento_ += bytes;
  return true;
}

bool TInsDmPrinter::PrintAt(int Column, std::string_view Text, bool Flush, bool NewLine) {
  const std::string texto = TirarAcentos(Text);
  const size_t coluna = static_cast<size_t>(std::max(Column, 0));
  if (linha_.size() < coluna) linha_.resize(coluna, ' ');
  // Room for the text is added first, so the replace always fits. "ABCDEFGH" with "xy" at column 2
  // becomes "ABxyEFGH" and two trailing blanks.
  linha_.append(texto.size(), ' ');
  linha_.replace(coluna, texto.size(), texto);
  if (!isPrinting_) return false;
  if (Flush) FlushLine();
  if (NewLine) {
    FlushLine();
    LineFeed(1);
  }
  return true;
}

void TInsDmPrinter::FlushLine() {
  const CodigosFonteDm codigos = CodigosFonte(Font);
  // Returns the head to the left edge: after a flush without a line feed, the next flush prints
  // over the same paper line.
  Enviar("\r");
  Enviar(codigos.abertura + linha_ + codigos.fechamento);
  linha_.clear();
}

// Moves the paper only; text waiting in linha_ stays there for the next flush.
bool TInsDmPrinter::LineFeed(int Count) {
  for (int i = 0; i < Count; ++i)
    if (!Enviar("\n")) return false;
  currentLine_ += Count;
  return true;
}

bool TInsDmPrinter::PageFeed(int Count) {
  for (int i = 0; i < Count; ++i)
    if (!Enviar("\f")) return false;
  currentLine_ = 1;
  currentPage_ += Count;
  return true;
}

}  // namespace bobinix
