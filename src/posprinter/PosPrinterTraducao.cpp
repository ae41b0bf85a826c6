// The translators the tag processor calls: each tag of the language becomes
// the model's command bytes, padded text or a change of settings.

#include <unordered_map>

#include "base/Ansi.h"
#include "format/Convert.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "posprinter/BarcodeContent.h"
#include "posprinter/BmpTag.h"
#include "posprinter/PosPrinter.h"

namespace bobinix {
namespace {

// The range is checked on the 64-bit value before narrowing, so "2147483648" gives no value
// instead of wrapping to a negative number.
std::optional<int> comoInteiro(std::string_view texto) {
  const std::optional<int64_t> valor = tryStrToInt64(texto);
  if (!valor || *valor < INT32_MIN || *valor > INT32_MAX) return std::nullopt;
  return static_cast<int>(*valor);
}

// "0"/"1" (any integer: not zero is true) or "true"/"false".
std::optional<bool> comoBooleano(std::string_view texto) {
  // The number is tried first, so "2" and "-1" are both true. Text that is neither a number nor
  // one of the two words gives no value, which lets the caller tell it from false.
  if (const auto numero = comoInteiro(texto)) return *numero != 0;
  const std::string palavra = lowerAnsi(trim(texto));
  if (palavra == "true") return true;
  if (palavra == "false") return false;
  return std::nullopt;
}

// Settings held in one byte keep the low byte of the value.
uint8_t comoByte(int valor) {
  // Nothing is clamped here: 300 becomes 44 and -1 becomes 255.
  return static_cast<uint8_t>(valor & 0xFF);
}

// Unlike the other settings, a direction that does not convert or lies outside 0 to 3 does not
// keep the old value but becomes left to right. The check also keeps the cast within the four
// enumerators.
TBxPosDirecao direcaoDe(std::string_view texto) {
  const int valor = comoInteiro(texto).value_or(0);
  if (valor < 0 || valor > 3) return TBxPosDirecao::dirEsquerdaParaDireita;
  return static_cast<TBxPosDirecao>(valor);
}

}  // namespace

// The name is lower-cased because the translation table is matched exactly. The log line shows the
// tag as it was passed in, and its text is put together only while the log is active.
std::string TBxPosPrinter::TraduzirTag(const std::string& tag) {
  const std::string resultado = TraduzirTagSimples(lowerAnsi(tag));
  if (LogAtivo()) GravarLog("TraduzirTag(" + tag + ") -> " + resultado, Forma::ComTempoLegivel);
  return resultado;
}

// The model goes first and can override a block tag. Getting the content back unchanged is the
// sign that it did not handle the tag, so a model cannot use that result to mean that the text is
// to be printed as it is.
std::string TBxPosPrinter::TraduzirTagBloco(const std::string& tag, const std::string& conteudo) {
  const std::string nome = lowerAnsi(tag);
  std::string resultado = classe_->TagBlocoDoModelo(nome, conteudo);
  if (resultado == conteudo) resultado = TraduzirTagBlocoPadrao(nome, conteudo);
  if (LogAtivo()) {
    GravarLog("TraduzirTagBloco(" + tag + ", " + conteudo + ") -> " + resultado,
              Forma::ComTempoLegivel);
  }
  return resultado;
}

// Besides returning bytes, several entries change the driver's state (font style, alignment,
// initialization flag), so tags have to be translated in the order in which they stand in the
// text.
std::string TBxPosPrinter::TraduzirTagSimples(const std::string& tag) {
  using enum AtributoFonte;
  using Traducao = std::string (*)(TBxPosPrinter&);
  // Built once and shared by all drivers: the lambdas capture nothing, which lets them be plain
  // function pointers, and they get the driver as their argument. The keys view string literals,
  // so they stay valid as long as the map.
  static const std::unordered_map<std::string_view, Traducao> kTags{
      {"<e>", [](TBxPosPrinter& p) { return p.AlterarFonte(afExpandido, true); }},
      {"</e>", [](TBxPosPrinter& p) { return p.AlterarFonte(afExpandido, false); }},
      {"<a>", [](TBxPosPrinter& p) { return p.AlterarFonte(afAlturaDupla, true); }},
      {"</a>", [](TBxPosPrinter& p) { return p.AlterarFonte(afAlturaDupla, false); }},
      {"<n>", [](TBxPosPrinter& p) { return p.AlterarFonte(afNegrito, true); }},
      {"</n>", [](TBxPosPrinter& p) { return p.AlterarFonte(afNegrito, false); }},
      {"<s>", [](TBxPosPrinter& p) { return p.AlterarFonte(afSublinhado, true); }},
      {"</s>", [](TBxPosPrinter& p) { return p.AlterarFonte(afSublinhado, false); }},
      {"<c>", [](TBxPosPrinter& p) { return p.AlterarFonte(afCondensado, true); }},
      {"</c>", [](TBxPosPrinter& p) { return p.AlterarFonte(afCondensado, false); }},
      {"<i>", [](TBxPosPrinter& p) { return p.AlterarFonte(afItalico, true); }},
      {"</i>", [](TBxPosPrinter& p) { return p.AlterarFonte(afItalico, false); }},
      {"<in>", [](TBxPosPrinter& p) { return p.AlterarFonte(afInvertido, true); }},
      {"</in>", [](TBxPosPrinter& p) { return p.AlterarFonte(afInvertido, false); }},
      {"</fb>", [](TBxPosPrinter& p) { return p.AlterarFonte(afFonteB, true); }},
      {"</fa>", [](TBxPosPrinter& p) { return p.AlterarFonte(afFonteB, false); }},
      {"</fn>",
       [](TBxPosPrinter& p) {
         // The bytes reset the printer's font and this call resets the driver's record of it;
         // doing only one would make later font tags start from the wrong style.
         p.VoltarFontePadrao();
         return p.classe_->Cmd.FontePadrao;
       }},
      {"</zera>",
       [](TBxPosPrinter& p) {
         p.VoltarFontePadrao();
         // The bytes returned below carry both the reset and the setup sequence, so the setup
         // counts as sent.
         p.inicializacaoEnviada_ = true;
         return p.classe_->Cmd.Inicializa + p.classe_->SeqInicializacao();
       }},
      {"</reset>",
       [](TBxPosPrinter& p) {
         p.VoltarFontePadrao();
         // Only the bare reset goes out here, without SeqInicializacao, so the setup counts as not
         // sent.
         p.inicializacaoEnviada_ = false;
         return p.classe_->Cmd.Inicializa;
       }},
      {"</linha_simples>",
       [](TBxPosPrinter& p) { return std::string(std::max(p.ColunasAtuais(), 0), '-'); }},
      {"</linha_dupla>",
       [](TBxPosPrinter& p) { return std::string(std::max(p.ColunasAtuais(), 0), '='); }},
      {"</pular_linhas>",
       [](TBxPosPrinter& p) { return p.classe_->SeqAvancoLinhas(p.LinhasEntreCupons); }},
      {"</corte_total>", [](TBxPosPrinter& p) { return p.Corte(true); }},
      {"</corte_parcial>", [](TBxPosPrinter& p) { return p.Corte(false); }},
      {"</corte>",
       [](TBxPosPrinter& p) { return p.Corte(p.TipoCorte == TBxPosTipoCorte::ctTotal); }},
      {"</abre_gaveta>", [](TBxPosPrinter& p) { return p.classe_->SeqGaveta(1); }},
      {"</beep>", [](TBxPosPrinter& p) { return p.classe_->Cmd.Bipe; }},
      {"</logo>",
       [](TBxPosPrinter& p) {
         // The switch is set by the block tag <logo_imprimir>, so that tag must come before this
         // one in the text to have an effect on it.
         return p.ConfigLogo.IgnorarLogo ? std::string{} : p.classe_->SeqLogoGravado();
       }},
      {"</lf>", [](TBxPosPrinter& p) { return p.classe_->SeqAvancoLinhas(1); }},
      {"</cr>", [](TBxPosPrinter&) { return std::string("\r"); }},
      {"</ae>",
       [](TBxPosPrinter& p) {
         // The alignment is kept as 0 for left, 1 for centre and 2 for right, and it is recorded
         // even when the model's command is empty.
         p.alinhamentoAtual_ = 0;
         return p.classe_->Cmd.AlinhaEsquerda;
       }},
      {"</ce>",
       [](TBxPosPrinter& p) {
         p.alinhamentoAtual_ = 1;
         return p.classe_->Cmd.AlinhaCentro;
       }},
      {"</ad>",
       [](TBxPosPrinter& p) {
         p.alinhamentoAtual_ = 2;
         return p.classe_->Cmd.AlinhaDireita;
       }},
      {"<mp>", [](TBxPosPrinter& p) { return p.classe_->Cmd.AtivaModoPagina; }},
      {"</mp>",
       [](TBxPosPrinter& p) {
         // The region is printed before page mode is left; the two commands must stay in this
         // order.
         return p.classe_->Cmd.ImprimeRegiaoPagina + p.classe_->Cmd.DesativaModoPagina;
       }},
      {"</mp_imprimir>", [](TBxPosPrinter& p) { return p.classe_->Cmd.ImprimeRegiaoPagina; }},
      {"</mp_configurar>", [](TBxPosPrinter& p) { return p.classe_->SeqRegiaoPagina(); }},
  };
  // A tag without an entry translates to nothing, so it disappears from the printed text.
  const auto traducao = kTags.find(tag);
  return traducao == kTags.end() ? std::string{} : traducao->second(*this);
}

// Tries the groups in turn: barcodes, settings, then the single tags. The content arrives with its
// inner tags already translated, so it can hold command bytes as well as text.
std::string TBxPosPrinter::TraduzirTagBlocoPadrao(const std::string& tag,
                                                  const std::string& conteudo) {
  // The barcode is built from the filtered code, not from the raw content. No value means that the
  // search goes on with the cases below.
  if (const auto codigo = FiltrarCodigoBarras(tag, conteudo)) {
    return classe_->SeqCodigoBarras(tag, *codigo);
  }
  // A settings tag ends here with empty text even if its value was refused, so the value is not
  // printed.
  if (AjustarConfiguracao(tag, conteudo)) return {};
  // These blocks align by padding to the column count of the current style, whereas the simple
  // tags </ae>, </ce> and </ad> send the printer's alignment commands.
  if (tag == "<ae>") return PreencheDireita(conteudo, ColunasAtuais());
  if (tag == "<ad>") return PreencheEsquerda(conteudo, ColunasAtuais());
  if (tag == "<ce>") return Centraliza(conteudo, ColunasAtuais());
  // Content that is not a number opens drawer 1, the same one as </abre_gaveta>.
  if (tag == "<abre_gaveta>") return classe_->SeqGaveta(comoInteiro(conteudo).value_or(1));
  if (tag == "<qrcode>") return classe_->SeqQRCode(conteudo);
  if (tag == "<bmp>") return TraduzirConteudoBmp(*classe_, conteudo);
  // A block tag that nothing above handles leaves its content as plain text.
  return conteudo;
}

// The settings tags print nothing; a value that does not convert keeps the
// setting as it was.
bool TBxPosPrinter::AjustarConfiguracao(const std::string& tag, const std::string& conteudo) {
  using Ajuste = void (*)(TBxPosPrinter&, int);
  // The QR values pass through setters that clamp them, the byte-sized ones through comoByte, and
  // the rest are stored as given, negative numbers included. A <qrcode_largura> of 20 is thus kept
  // as 16, while a <barra_altura> of 300 stays 300.
  static const std::unordered_map<std::string_view, Ajuste> kInteiros{
      {"<qrcode_tipo>", [](TBxPosPrinter& p, int v) { p.ConfigQRCode.SetTipo(v); }},
      {"<qrcode_largura>", [](TBxPosPrinter& p, int v) { p.ConfigQRCode.SetLarguraModulo(v); }},
      {"<qrcode_error>", [](TBxPosPrinter& p, int v) { p.ConfigQRCode.SetErrorLevel(v); }},
      {"<barra_largura>", [](TBxPosPrinter& p, int v) { p.ConfigBarras.LarguraLinha = v; }},
      {"<barra_altura>", [](TBxPosPrinter& p, int v) { p.ConfigBarras.Altura = v; }},
      {"<mp_esquerda>", [](TBxPosPrinter& p, int v) { p.ConfigModoPagina.Esquerda = v; }},
      {"<mp_topo>", [](TBxPosPrinter& p, int v) { p.ConfigModoPagina.Topo = v; }},
      {"<mp_largura>", [](TBxPosPrinter& p, int v) { p.ConfigModoPagina.Largura = v; }},
      {"<mp_altura>", [](TBxPosPrinter& p, int v) { p.ConfigModoPagina.Altura = v; }},
      {"<mp_espaco>",
       [](TBxPosPrinter& p, int v) { p.ConfigModoPagina.EspacoEntreLinhas = comoByte(v); }},
      {"<logo_kc1>", [](TBxPosPrinter& p, int v) { p.ConfigLogo.KeyCode1 = comoByte(v); }},
      {"<logo_kc2>", [](TBxPosPrinter& p, int v) { p.ConfigLogo.KeyCode2 = comoByte(v); }},
      {"<logo_fatorx>", [](TBxPosPrinter& p, int v) { p.ConfigLogo.FatorX = comoByte(v); }},
      {"<logo_fatory>", [](TBxPosPrinter& p, int v) { p.ConfigLogo.FatorY = comoByte(v); }},
  };
  if (const auto ajuste = kInteiros.find(tag); ajuste != kInteiros.end()) {
    // The result is true whether or not the value converted: it says that the tag is a setting,
    // not that the setting changed.
    if (const auto valor = comoInteiro(conteudo)) ajuste->second(*this, *valor);
    return true;
  }
  if (tag == "<barra_mostrar>") {
    if (const auto valor = comoBooleano(conteudo)) ConfigBarras.MostrarCodigo = *valor;
    return true;
  }
  if (tag == "<logo_imprimir>") {
    // The tag says whether to print and the field whether to skip, hence the negation: "1" stores
    // false.
    if (const auto valor = comoBooleano(conteudo)) ConfigLogo.IgnorarLogo = !*valor;
    return true;
  }
  if (tag == "<mp_direcao>") {
    ConfigModoPagina.Direcao = direcaoDe(conteudo);
    return true;
  }
  return false;
}

std::string TBxPosPrinter::AlterarFonte(AtributoFonte atributo, bool ligar) {
  // The model sees the style before the change (Epson builds one byte from it).
  std::string bytes = classe_->SeqFonte(atributo, ligar);
  // The style is updated even if the model gave no bytes for the attribute.
  estiloFonte_.set(atributo, ligar);
  return bytes;
}

// Clears every attribute but font B, which is read first because the assignment wipes it. Bold
// with font B on becomes afNormal with font B on; </fa> is the tag that switches font B off.
void TBxPosPrinter::VoltarFontePadrao() {
  const bool fonteB = estiloFonte_.contains(AtributoFonte::afFonteB);
  estiloFonte_ = TBxPosEstiloFonte{AtributoFonte::afNormal};
  estiloFonte_.set(AtributoFonte::afFonteB, fonteB);
}

// The paper is fed before the cut so that the last printed lines get past the blade. With
// CortaPapel off the feed still goes out, which leaves room to tear the paper by hand.
std::string TBxPosPrinter::Corte(bool total) {
  std::string bytes = classe_->SeqAvancoLinhas(LinhasEntreCupons);
  if (CortaPapel) bytes += total ? classe_->Cmd.CortaTotal : classe_->Cmd.CortaParcial;
  return bytes;
}

}  // namespace bobinix
