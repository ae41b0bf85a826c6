// The report form's frame and what both its reports print at the top: the
// logo and the emitter, the title and the test banner.

#include "sat/SATExtratoReportFr.h"

#include <filesystem>

#include "base/Ansi.h"
#include "dfe/BandasRelatorio.h"
#include "dfe/ImagemFigura.h"
#include "dfe/SaidaRelatorio.h"
#include "format/DocumentNumbers.h"
#include "format/Strings.h"
#include "platform/Files.h"
#include "report/ImageBox.h"
#include "report/TextMetrics.h"
#include "sat/SATExtratoReport.h"

namespace bobinix {
namespace {

using report::Align;
using report::Font;
using report::TextAlign;

// Titles shrink no further than this, in points.
constexpr int kMenorFonte = 6;

// A file that cannot be read only hides the logo.
QImage CarregaLogo(const TBxSATExtratoReport& extrato) {
  // A null image stands for "no logo": Emitente then adds no logo box at all.
  if (!extrato.LogoVisible) return {};
  // The file named by Logo wins over PictureLogo. The picture is used only when Logo is empty or
  // names no regular file; a file that exists but fails to load does not fall back to it.
  if (!extrato.Logo.empty() && std::filesystem::is_regular_file(nativePath(extrato.Logo))) {
    try {
      return ImagemDaFigura(loadPictureFile(extrato.Logo));
    } catch (const Exception&) {
      return {};
    }
  }
  return ImagemDaFigura(extrato.PictureLogo);
}

// Two lines: street, number and complement, then district, city and CEP. Empty parts are skipped
// together with their separator, and a CEP of 0 counts as absent. For example, "Rua A", "10", no
// complement, "Centro", "Santos" and CEP 0 give "Rua A, 10", a line break and "Centro - Santos".
std::string Endereco(const TenderEmit& endereco) {
  std::string texto = endereco.xLgr;
  if (!endereco.nro.empty()) texto += ", " + endereco.nro;
  if (!endereco.xCpl.empty()) texto += " - " + endereco.xCpl;
  texto += "\r\n";
  if (!endereco.xBairro.empty()) texto += endereco.xBairro;
  if (!endereco.xMun.empty()) texto += " - " + endereco.xMun;
  if (endereco.CEP != 0) texto += " - " + FormataCEP(endereco.CEP);
  return texto;
}

// The CNPJ goes in as stored, with no punctuation added; IE and IM follow only when filled.
std::string Identificacao(const TEmit& emit) {
  std::string texto = "CNPJ:" + emit.CNPJ;
  if (!emit.IE.empty()) texto += " IE:" + emit.IE;
  if (!emit.IM.empty()) texto += " IM:" + emit.IM;
  return texto;
}

}  // namespace

// The whole layout is done here, so logo_ and resumido_ are initialized before either Monta method
// reads them. The form keeps references to the printer and its sale, and the beforePrint callbacks
// keep its this pointer, so printer, sale and form must all outlive the printing.
TBxSATExtratoReportFr::TBxSATExtratoReportFr(const TBxSATExtratoReport& extrato)
    : extrato_(extrato),
      cfe_(*extrato.CFe()),
      resumido_(extrato.TipoExtrato() == TTipoExtrato::teResumido),
      logo_(CarregaLogo(extrato)) {
  if (extrato.TipoExtrato() == TTipoExtrato::teCancelamento) {
    MontaCancelamento();
  } else {
    MontaVenda();
  }
}

// Asks the printer for its type again, so TipoExtrato must not change after construction;
// otherwise this would return the report that was never laid out.
report::Report& TBxSATExtratoReportFr::Relatorio() {
  return extrato_.TipoExtrato() == TTipoExtrato::teCancelamento ? rlCancelamento : rlVenda;
}

// The content width is known only after DefineBobina has applied the paper width and margins,
// hence the order. Until this runs largura_ is 0, and every width or font fitted to it would be
// wrong.
void TBxSATExtratoReportFr::Geometria(report::Report& relatorio) {
  DefineBobina(relatorio, extrato_.LarguraBobina, extrato_);
  largura_ = relatorio.contentWidth();
}

// With the lateral logo the texts fill the room at its right; otherwise they
// go under it. The identification line spans the band below both.
void TBxSATExtratoReportFr::Emitente(report::Container& banda) const {
  auto& cabecalho = banda.add<report::Panel>();
  cabecalho.align = Align::Top;
  cabecalho.autoSize = true;
  // The lateral layout needs an actual logo. Without one the texts are stacked from the top, as in
  // the ordinary layout.
  const bool lateral = extrato_.ImprimeLogoLateral && !logo_.isNull();
  if (!logo_.isNull()) {
    const QRectF caixa(0, 0, extrato_.LogoWidth, extrato_.LogoHeigth);
    auto& pLogo = cabecalho.add<report::Panel>(caixa);
    pLogo.name = "pLogo";
    pLogo.align = lateral ? Align::Left : Align::Top;
    auto& imgLogo = pLogo.add<report::ImageBox>(caixa, logo_);
    imgLogo.align = lateral ? Align::Client : Align::Top;
    // In lateral mode the image fills its LogoWidth by LogoHeigth box through Align::Client, so
    // LogoAutoSize is ignored there.
    imgLogo.autoSize = !lateral && extrato_.LogoAutoSize;
    imgLogo.stretch = extrato_.LogoStretch;
    imgLogo.center = extrato_.LogoCenter;
  }
  auto& textos = cabecalho.add<report::Panel>();
  textos.align = lateral ? Align::Client : Align::Top;
  textos.autoSize = true;
  const TEmit& emit = cfe_.emit;
  Paragrafo(textos, emit.xFant, Font(16, Font::Bold), TextAlign::Center);
  Paragrafo(textos, emit.xNome, Font(9), TextAlign::Center);
  Paragrafo(textos, Endereco(emit.enderEmit), Font(9), TextAlign::Center);

  const std::string identificacao = Identificacao(emit);
  // The font is measured on the very string that is printed: it starts at 11 points and shrinks
  // until the line fits largura_ or reaches kMenorFonte.
  LinhaTexto(banda, identificacao,
             report::shrinkToFit(Font(11), identificacao, largura_, kMenorFonte),
             TextAlign::Center);
}

// The number arrives ready to print: the callers choose the padding, or "000000" in the test
// environment.
void TBxSATExtratoReportFr::Titulo(report::Container& banda, const std::string& numero) const {
  const std::string titulo =
      ansi("EXTRATO N° ") + numero + ansi(" do CUPOM FISCAL ELETRÔNICO - SAT");
  Espaco(banda, 7);
  LinhaTexto(banda, titulo, report::shrinkToFit(Font(9, Font::Bold), titulo, largura_, kMenorFonte),
             TextAlign::Center);
  Espaco(banda, 7);
}

void TBxSATExtratoReportFr::Teste(report::Report& relatorio) const {
  report::Band& banda = Ajustada(relatorio.addTitle(0), "rlbTeste");
  // The banner is always laid out but shown only in taHomologacao, the same condition under which
  // the title's number becomes zeros.
  banda.visible = cfe_.ide.tpAmb == TpcnTipoAmbiente::taHomologacao;
  LinhaTexto(banda, "= T E S T E =", Font(9), TextAlign::Center);
  Espaco(banda, 9);
  for (int linha = 0; linha < 3; ++linha)
    LinhaTexto(banda, std::string(45, '>'), Font(9), TextAlign::Center);
  Espaco(banda, 9);
}

bool TBxSATExtratoReportFr::ConsumidorImpresso() const {
  // In lateral mode the answer is always false, since ConsumidorAoLadoDoQRCode supplies the
  // consumer there. Otherwise a filled document is enough, and a blank one prints only with
  // ImprimeCPFNaoInformado.
  return !extrato_.ImprimeQRCodeLateral &&
         (!trimView(cfe_.dest.CNPJCPF).empty() || extrato_.ImprimeCPFNaoInformado);
}

std::string TBxSATExtratoReportFr::ConsumidorIdentificado() const {
  // A document made only of spaces counts as missing, matching the test in ConsumidorImpresso.
  if (trimView(cfe_.dest.CNPJCPF).empty()) return ansi("CONSUMIDOR NÃO IDENTIFICADO");
  return FormataCNPJouCPF(cfe_.dest.CNPJCPF);
}

}  // namespace bobinix
