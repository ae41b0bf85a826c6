// The feet of the extrato reports: the SAT's number and date, the access
// key with its barcodes, the QR Code (with the consumer and the SAT's data
// beside it when lateral), the closing lines.

#include <algorithm>
#include <string_view>

#include "base/Ansi.h"
#include "dfe/BandasRelatorio.h"
#include "format/DocumentNumbers.h"
#include "format/Strings.h"
#include "report/Barcode.h"
#include "report/ImageBox.h"
#include "report/QRCodeImage.h"
#include "report/TextMetrics.h"
#include "sat/SATExtratoReport.h"
#include "sat/SATExtratoReportFr.h"

namespace bobinix {
namespace {

using report::Align;
using report::Font;
using report::TextAlign;

// The key is printed as two barcodes of this many digits.
constexpr size_t kMetadeChave = 22;
// Heights in report pixels at 96 per inch: 26 is about 7 mm and 135 about 36 mm.
constexpr double kAlturaBarras = 26;
constexpr double kAlturaQRCode = 135;

}  // namespace

// Takes ide as a parameter because the cancellation's foot calls it for the sale and for the
// cancellation. The label and value split 16 pixels left of the middle: a content width of 298
// splits at 133.
void TBxSATExtratoReportFr::PainelSAT(report::Container& banda,
                                      const TIdentificacaoCFe& ide) const {
  RotuloAntesDoValor(banda, ansi("SAT N°: "), SerieSATExtrato(ide.nserieSAT), largura_ / 2 - 16,
                     Font(9), Font(9, Font::Bold));
  LinhaTexto(banda, DataHoraExtrato(ide.DataHoraEmissao), Font(9), TextAlign::Center);
}

void TBxSATExtratoReportFr::ChaveDeAcesso(report::Container& banda, const std::string& id) const {
  LinhaTexto(banda, FormataChaveAcesso(id), Font(9), TextAlign::Center);
  const std::string_view chave(id);
  // The first and the last 22 characters, so a 44-digit key splits into 0 to 21 and 22 to 43 with
  // nothing lost or repeated. The min keeps the start from wrapping below zero on a shorter id,
  // which then yields the whole id twice. Code 128 C encodes digits in pairs, so the halves need
  // an even length.
  for (const std::string_view metade :
       {chave.substr(0, kMetadeChave),
        chave.substr(chave.size() - std::min(chave.size(), kMetadeChave))}) {
    auto& barras = banda.add<report::Barcode>(QRectF(0, 0, 0, kAlturaBarras), BarcodeType::Code128C,
                                              std::string(metade));
    barras.align = Align::Top;
    barras.symbolAlign = TextAlign::Center;
  }
}

void TBxSATExtratoReportFr::PainelQRCode(report::Container& banda, const std::string& conteudo,
                                         const TIdentificacaoCFe& ide, ColunaQRCode coluna) const {
  // The height is fixed, so the panel takes the same room with or without the image.
  auto& painel = banda.add<report::Panel>(QRectF(0, 0, 0, kAlturaQRCode));
  painel.align = Align::Top;
  if (extrato_.ImprimeQRCodeLateral) {
    auto& lado = painel.add<report::Panel>(QRectF(0, 0, largura_ / 2, kAlturaQRCode));
    lado.align = Align::Right;
    // The cancellation's code comes after the sale's in the same foot, whose column has already
    // named the consumer.
    if (coluna != ColunaQRCode::Cancelamento) {
      const std::string consumidor = ConsumidorAoLadoDoQRCode();
      // An empty text also drops the heading, which would otherwise stand over nothing.
      if (!consumidor.empty()) {
        LinhaTexto(lado, "Consumidor", Font(9, Font::Bold), TextAlign::Center);
        Paragrafo(lado, consumidor, Font(9), TextAlign::Center);
      }
    }
    RotuloAntesDoValor(lado, ansi("N° Série SAT "), SerieSATExtrato(ide.nserieSAT), largura_ / 4,
                       Font(9, Font::Bold), Font(9));
    LinhaTexto(lado, DataHoraExtrato(ide.DataHoraEmissao), Font(9), TextAlign::Center);
    // From the bottom up.
    if (coluna == ColunaQRCode::Venda)
      LinhaTexto(lado, "* Valor Aproximado dos Tributos dos Itens", Font(7)).align = Align::Bottom;
    if (coluna != ColunaQRCode::Cancelamento)
      Paragrafo(lado, extrato_.MsgAppQRCode, Font(7), TextAlign::Center).align = Align::Bottom;
  }
  // Placed after the side column on purpose: in lateral mode the consumer and the SAT's data still
  // print when the QR Code itself is switched off.
  if (!extrato_.ImprimeQRCode) return;
  auto& imgQRCode = painel.add<report::ImageBox>(
      QRectF(0, 0, 0, kAlturaQRCode), report::DesenhaQRCode(conteudo, QRCodeEncoding::Utf8));
  // Takes the room the side column leaves: about half the width in lateral mode, the full width
  // otherwise. Being proportional, the code stays square in either.
  imgQRCode.align = Align::Client;
  imgQRCode.stretch = imgQRCode.proportional = imgQRCode.center = true;
}

void TBxSATExtratoReportFr::Encerramento(report::Container& banda,
                                         const std::string& nomeEspacoFinal) const {
  Traco(banda, report::RuleStyle::Solid);
  // In lateral mode MsgAppQRCode is printed by PainelQRCode, so here it would appear twice.
  if (!extrato_.ImprimeQRCodeLateral)
    Paragrafo(banda, extrato_.MsgAppQRCode, Font(9), TextAlign::Center);
  // The line break goes in only when both Sistema and Site are filled, which avoids an empty first
  // line.
  std::string softwareHouse = extrato_.Sistema;
  if (!extrato_.Site.empty())
    softwareHouse += (softwareHouse.empty() ? "" : "\r\n") + extrato_.Site;
  Paragrafo(banda, softwareHouse, Font(8, Font::Regular, "Courier New"), TextAlign::Center);

  // The blank space asked for by EspacoFinal, closed by a dotted rule at its foot. The caller
  // names the panel, so each report has its own.
  auto& espacoFinal = banda.add<report::Panel>(QRectF(0, 0, 0, extrato_.EspacoFinal));
  espacoFinal.name = nomeEspacoFinal;
  espacoFinal.align = Align::Top;
  Traco(espacoFinal, report::RuleStyle::Dotted).align = Align::Bottom;
}

// Four outcomes: document and name joined by " - ", the document alone, the name alone, or, with
// neither, the "not identified" text if ImprimeCPFNaoInformado is on and an empty string if not.
std::string TBxSATExtratoReportFr::ConsumidorAoLadoDoQRCode() const {
  const TDest& dest = cfe_.dest;
  const bool semDocumento = trimView(dest.CNPJCPF).empty();
  std::string nome;
  if (!trimView(dest.xNome).empty()) {
    nome = trim(dest.xNome);
  } else if (extrato_.ImprimeCPFNaoInformado && semDocumento) {
    nome = ConsumidorNaoIdentificado();
  }
  // The document is formatted only past this point, so a blank one never reaches FormataCNPJouCPF.
  if (semDocumento) return nome;
  return FormataCNPJouCPF(dest.CNPJCPF) + (nome.empty() ? "" : " - " + nome);
}

// The cancellation's foot repeats this sequence once per document; here a single key and QR Code
// close the extrato.
void TBxSATExtratoReportFr::RodapeVenda() {
  report::Band& banda = Ajustada(rlVenda.addSummary(0), "rlbRodape");
  if (!extrato_.ImprimeQRCodeLateral) PainelSAT(banda, cfe_.ide);
  ChaveDeAcesso(banda, cfe_.infCFe.Id);
  Espaco(banda, 9);
  PainelQRCode(banda, TBxSATExtratoClass::ConteudoQRCode(cfe_), cfe_.ide, ColunaQRCode::Venda);
  Encerramento(banda, "pEspacoFinal");
}

}  // namespace bobinix
