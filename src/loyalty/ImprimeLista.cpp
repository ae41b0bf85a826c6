/*
 * Prints a text as a list, each of its lines becoming one row drawn either as a styled label or as
 * a barcode. The constructor builds the bands once and hooks callbacks into the report; the two
 * loading methods only keep the logo path and fill cdsLista. Rows, row count and logo are read
 * when the report runs those callbacks, so a text has to be loaded before printing.
 */
#include "loyalty/ImprimeLista.h"

#include "format/Strings.h"
#include "loyalty/FuncoesFidelidade.h"
#include "loyalty/ListaTexto.h"
#include "monitor/PastaTrabalhos.h"
#include "monitor/TextoPorta.h"
#include "platform/Files.h"
#include "report/DataText.h"

namespace bobinix {
namespace {

using report::Align;
using report::Font;
using report::TextAlign;

// Band height with the logo drawn; the next constant replaces it when the logo is absent.
constexpr double kAlturaCabecalho = 94;
constexpr double kAlturaCabecalhoSemLogo = 16;
constexpr double kAlturaItem = 13;
constexpr double kAlturaLinha = 12;
constexpr double kAlturaCodigoBarras = 42;

// Turns a row's POSICAO into an alignment. "ESQ", an empty value and unknown codes all end up
// left-aligned.
TextAlign alinhamento(std::string_view posicao) {
  if (posicao == "CEN") return TextAlign::Center;
  if (posicao == "DIR") return TextAlign::Right;
  if (posicao == "JUS") return TextAlign::Justify;
  return TextAlign::Left;
}

}  // namespace

TimprimeLista::TimprimeLista(TDados& dados, std::filesystem::path pasta)
    : dados_(dados), pasta_(std::move(pasta)) {
  rlrprtResgate.title = "Comprovante TEF";
  // This height is provisional: rlrprtResgateBeforePrint fits the paper to the rows once their
  // number is known.
  rlrprtResgate.paper = {74, AlturaPapelMm(0)};
  rlrprtResgate.margins = {1.8, 1, 0, 0};

  rlbndcabec = &rlrprtResgate.addTitle(kAlturaCabecalho);
  rlbndcabec->name = "rlbndcabec";
  imgLogo = &ImagemLogo(*rlbndcabec);

  // The callback holds this object's address, one reason it must not be copied. at() throws
  // std::out_of_range for a row beyond the list.
  rlrprtResgate.main().data.field = [this](int linha, std::string_view campo) {
    const LinhaLista& lista = dados_.cdsLista.Linhas().at(static_cast<size_t>(linha));
    return campo == "IN_BARRA" ? std::string(lista.IN_BARRA ? "True" : "False") : lista.DS_TEXTO;
  };
  rlbndItens = &rlrprtResgate.addDetail(kAlturaItem);
  rlbndItens->name = "rlbndItens";
  RLDsTexto = &rlbndItens->add<report::Label>("", QRectF(10, 0, 256, kAlturaLinha), Font(11));
  RLDsTexto->name = "RLDsTexto";
  // The barcode fills the band, 1 mm in from each side.
  margemCodBar = &rlbndItens->add<report::Panel>();
  margemCodBar->align = Align::Client;
  margemCodBar->padding = {1, 0, 1, 0};
  codBar = &margemCodBar->add<report::Barcode>(QRectF(), BarcodeType::Code128C);
  codBar->name = "codBar";
  codBar->align = Align::Client;
  codBar->module = 2;  // narrowed to what the band holds
  codBar->showText = true;
  codBar->textFont = Font(11);
  rlbndItens->add<report::DataText>("IN_BARRA", QRectF(0, 0, 10, kAlturaLinha)).visible = false;
  // One set of controls serves all the rows, so this callback reshapes the band before each one.
  rlbndItens->beforePrint = [this](bool&) { rlbndItensBeforePrint(); };

  rlrprtResgate.beforePrint = [this] { rlrprtResgateBeforePrint(); };
}

void TimprimeLista::CarregaLista(const std::filesystem::path& logo) {
  const std::filesystem::path tef = pasta_ / "TEF.TXT";
  const std::filesystem::path trabalho = pasta_ / "TEF.TMP";
  std::error_code erro;
  std::filesystem::rename(tef, trabalho, erro);
  CarregaTexto(readFile(ansiPath(trabalho)), logo);
}

void TimprimeLista::CarregaTexto(std::string_view texto, const std::filesystem::path& logo) {
  logo_ = logo;
  dados_.RegistraLog("TEXTO=" + std::string(texto));
  PreencheLista(LinhasTexto(texto), dados_);
}

void TimprimeLista::rlrprtResgateBeforePrint() {
  // Set here and not in the constructor, because cdsLista is filled after the report is built.
  rlrprtResgate.main().data.rowCount = dados_.cdsLista.Quantidade();
  // The header height must be settled before the paper height is worked out from the bands below.
  switch (CarregarLogo(*imgLogo, logo_)) {
    case SituacaoLogo::Carregado:
      rlbndcabec->height = kAlturaCabecalho;
      break;
    case SituacaoLogo::Ausente:
      rlbndcabec->height = kAlturaCabecalhoSemLogo;
      break;
    case SituacaoLogo::NaoInformado:
      break;
  }
  // The item band counts once, however many rows.
  AjustarAlturaPapel(rlrprtResgate, {rlbndItens, rlbndcabec});
}

void TimprimeLista::rlbndItensBeforePrint() {
  const LinhaLista& linha =
      dados_.cdsLista.Linhas().at(static_cast<size_t>(rlrprtResgate.main().row()));
  // Style and alignment are reset first: the flags below are added with |=, so a bold row would
  // otherwise leave the next one bold.
  RLDsTexto->font.style = Font::Regular;
  RLDsTexto->alignment = TextAlign::Left;
  if (linha.IN_BARRA) {
    rlbndItens->height = kAlturaCodigoBarras;
    RLDsTexto->visible = false;
    // An odd digit count is padded here, so a row text of "123" is drawn as "0123"; the row itself
    // keeps "123".
    codBar->text = CodigoBarrasLista(linha.DS_TEXTO);
    margemCodBar->visible = true;
    return;
  }
  rlbndItens->height = kAlturaLinha;
  RLDsTexto->visible = true;
  RLDsTexto->text = linha.DS_TEXTO;
  margemCodBar->visible = false;
  codBar->text.clear();
  if (linha.IN_ITALICO) RLDsTexto->font.style |= Font::Italic;
  if (linha.IN_NEGRITO) RLDsTexto->font.style |= Font::Bold;
  RLDsTexto->alignment = alinhamento(linha.POSICAO);
}

}  // namespace bobinix
