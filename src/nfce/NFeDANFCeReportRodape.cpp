// The sale DANFE's closing bands: where to look the key up, the consumer
// and the document's identification, the fiscal messages, the QR Code
// (under them, or beside them when lateral), the observations, the tax line
// and the software house.

#include "base/Ansi.h"
#include "dfe/BandasRelatorio.h"
#include "format/DocumentNumbers.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/NFe.h"
#include "nfce/NFeDANFCeReportFr.h"

namespace bobinix {
namespace {

using report::Align;
using report::Font;
using report::TextAlign;

// Size of the panel at the left of the lateral band; the texts beside the code get the width it
// leaves.
constexpr double kLarguraQRCodeLateral = 144;
constexpr double kAlturaQRCodeLateral = 137;
constexpr double kMargemChave = 1;  // mm

// A foreign identity wins over CNPJCPF. Otherwise the trimmed length decides, counted in
// characters: 11 give a CPF and 14 a CNPJ, so the field is expected without punctuation. An empty
// CNPJCPF would fall into the CPF case, which is why Textos calls this just for an identified
// consumer.
std::string IdentificacaoConsumidor(const nfe::TDest& dest) {
  if (!dest.idEstrangeiro.empty()) return "CONSUMIDOR Id. Estrangeiro: " + dest.idEstrangeiro;
  if (trim(dest.CNPJCPF).size() < 12) return "CONSUMIDOR CPF: " + FormataCPF(dest.CNPJCPF);
  return "CONSUMIDOR CNPJ: " + FormataCNPJ(dest.CNPJCPF);
}

// One text with the taxpayer's notes first and infCpl after them; it stays empty when there are
// neither. A ";" inside a part also breaks the line: a note A with "x;y" and an infCpl of "z" give
// three lines, "A: x", "y" and "z".
std::string Observacoes(const nfe::TInfAdic& infAdic) {
  std::string texto;
  const auto linha = [&texto](const std::string& parte) {
    // The break goes before each part but the first, so the text neither starts nor ends with a
    // blank line of its own.
    if (!texto.empty()) texto += "\r\n";
    texto += replaceAll(parte, ";", "\r\n");
  };
  for (const nfe::TObservacao& obs : infAdic.obsCont) linha(obs.xCampo + ": " + obs.xTexto);
  if (!infAdic.infCpl.empty()) linha(infAdic.infCpl);
  return texto;
}

}  // namespace

// Gathers the texts once for both layouts, so that Consumidor and QRCodeAoLado can't drift apart.
// A field that doesn't apply to the document stays an empty string.
TBxNFeDANFCeReportFr::TextosConsumidor TBxNFeDANFCeReportFr::Textos() const {
  TextosConsumidor textos;
  const nfe::TDest& dest = nfe_.Dest;
  if (ConsumidorIdentificado()) {
    textos.consumidor = IdentificacaoConsumidor(dest);
    // A name made of blanks counts as no name; any other is kept as it came, untrimmed.
    if (!trimView(dest.xNome).empty()) textos.nome = dest.xNome;
  } else {
    textos.consumidor = ansi("CONSUMIDOR NÃO IDENTIFICADO");
  }
  textos.endereco = EnderecoConsumidor();

  const nfe::TIde& ide = nfe_.Ide;
  const nfe::TProcNFe& protocolo = nfe_.procNFe;
  const bool semProtocolo = trimView(protocolo.nProt).empty();
  // The copy is named just while there is no protocol. The text brings its own leading blank
  // because it is appended straight after the date.
  const std::string via =
      semProtocolo ? std::string(" Via ") + (danfe_.CopiaConsumidor ? "Consumidor" : "Empresa")
                   : "";
  // Number 123 of series 1 reads "NFC-e nº 000000123 Série 001", then the emission date and time.
  textos.numeroSerie = ansi("NFC-e nº ") + ZerosEsquerda(ide.nNF, 9) + " " + ansi("Série ") +
                       ZerosEsquerda(ide.serie, 3) + " " + DataHoraDANFe(ide.dhEmi) + via;
  if (!semProtocolo) {
    textos.protocolo = ansi("Protocolo de Autorização: ") + protocolo.nProt;
    // Zero stands for a date that was not filled in, so the authorization line is left empty
    // rather than showing a meaningless date.
    if (protocolo.dhRecbto != 0)
      textos.dataAutorizacao = ansi("Data de Autorização ") + DataHoraDANFe(protocolo.dhRecbto);
  }
  if (ContingenciaSemProtocolo())
    textos.contingencia = ansi("EMITIDA EM CONTINGÊNCIA\r\nPendente de Autorização");
  if (Homologacao())
    textos.mensagemFiscal = ansi("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO\r\nSEM VALOR FISCAL");
  return textos;
}

// The address is fitted to the contents' width less the padding of both sides; measured against
// the whole of largura_, it could be judged to fit and still overrun the padded band.
void TBxNFeDANFCeReportFr::ChaveDeAcesso() {
  report::Band& banda = Ajustada(rlVenda.addSummary(0), "rlbChaveDeAcesso");
  banda.padding = {kMargemChave, kMargemChave, kMargemChave, kMargemChave};
  LinhaTexto(banda, "Consulte pela Chave de Acesso em", Font(9, Font::Bold), TextAlign::Center);
  URLConsulta(banda, danfe_.URLConsultaNFCe(nfe_), Font(13),
              largura_ - 2 * report::mmToPx(kMargemChave));
  ChaveDeAcessoOuNaoEnviada(banda);
}

// Built in both layouts but shown just when the QR Code goes below; when it is lateral,
// QRCodeAoLado prints the same texts. A text added to one of the two has to be added to the other.
void TBxNFeDANFCeReportFr::Consumidor() {
  report::Band& banda = Ajustada(rlVenda.addSummary(0), "rlbConsumidor");
  banda.visible = !danfe_.ImprimeQRCodeLateral;
  const TextosConsumidor textos = Textos();
  const Font negrito(9, Font::Bold);
  Paragrafo(banda, textos.consumidor, negrito, TextAlign::Center).name = "lConsumidor";
  Paragrafo(banda, textos.nome, Font(9), TextAlign::Center).name = "lNomeConsumidor";
  Paragrafo(banda, textos.endereco, Font(9), TextAlign::Center).name = "lEnderecoConsumidor";
  Paragrafo(banda, textos.numeroSerie, negrito, TextAlign::Center).name = "lNumeroSerie";
  Paragrafo(banda, textos.protocolo, Font(9), TextAlign::Center).name = "lProtocolo";
  Paragrafo(banda, textos.dataAutorizacao, Font(9), TextAlign::Center).name = "lDataAutorizacao";
  Paragrafo(banda, textos.contingencia, negrito, TextAlign::Center);
}

// This band is used in both layouts, since the cancellation notice is printed here even when the
// QR Code is lateral. The homologation message moves to the side panel in that case, and adding it
// here too would print it twice.
void TBxNFeDANFCeReportFr::MensagemFiscal() {
  report::Band& banda = Ajustada(rlVenda.addSummary(0), "rlbMensagemFiscal");
  report::Label& lCancelada =
      LinhaTexto(banda, "NFC-e CANCELADA", Font(9, Font::Bold), TextAlign::Center);
  lCancelada.name = "lCancelada";
  lCancelada.visible = danfe_.EmCancelamento;
  // Beside the QR Code when that is lateral.
  if (!danfe_.ImprimeQRCodeLateral)
    Paragrafo(banda, Textos().mensagemFiscal, Font(9), TextAlign::Center);
}

// Counterpart of QRCodeAoLado: both read ImprimeQRCodeLateral, with opposite sense, so one of the
// two bands is visible.
void TBxNFeDANFCeReportFr::QRCodeAbaixo() {
  report::Band& banda = Ajustada(rlVenda.addSummary(0), "rlbQRCode");
  banda.visible = !danfe_.ImprimeQRCodeLateral;
  QRCode(banda, "imgQRCode");
}

void TBxNFeDANFCeReportFr::QRCodeAoLado() {
  report::Band& banda = Ajustada(rlVenda.addSummary(0), "rlbQRLateral");
  banda.visible = danfe_.ImprimeQRCodeLateral;
  // With the code below there is nothing to lay out here, so the panels and the second image are
  // not created.
  if (!banda.visible) return;
  auto& imagem =
      banda.add<report::Panel>(QRectF(0, 0, kLarguraQRCodeLateral, kAlturaQRCodeLateral));
  imagem.align = Align::Left;
  QRCodeEm(imagem, "imgQRCodeLateral");
  // The Client panel takes what the Left one leaves, so the two alignments belong together.
  auto& lado = banda.add<report::Panel>();
  lado.align = Align::Client;
  const TextosConsumidor textos = Textos();
  const Font negrito(8, Font::Bold);
  // Unlike Consumidor, which prints the name, the protocol and its date in regular type, the
  // narrower column has them in bold, one point smaller.
  for (const std::string* texto : {&textos.consumidor, &textos.nome})
    Paragrafo(lado, *texto, negrito, TextAlign::Center);
  Paragrafo(lado, textos.endereco, Font(8), TextAlign::Center);
  for (const std::string* texto :
       {&textos.numeroSerie, &textos.protocolo, &textos.dataAutorizacao, &textos.contingencia})
    Paragrafo(lado, *texto, negrito, TextAlign::Center);
  Paragrafo(lado, textos.mensagemFiscal, Font(8), TextAlign::Center);
}

void TBxNFeDANFCeReportFr::Rodape() {
  report::Band& banda = Ajustada(rlVenda.addSummary(0), "rlbRodape");
  Paragrafo(banda, Observacoes(nfe_.InfAdic), Font(9));
  Paragrafo(banda, danfe_.TextoTributos(nfe_), Font(9), TextAlign::Center);
  LinhaTexto(banda, LinhaSistema(), Font(8, Font::Bold | Font::Italic), TextAlign::Right).name =
      "lSistema";
  // Added last, so that the blank space comes after the software house's line, at the end of the
  // receipt.
  Espaco(banda, danfe_.EspacoFinal);
}

}  // namespace bobinix
