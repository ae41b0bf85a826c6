// The cancellation DANFE (rlCancelamento): the emitter, the title of a
// cancelled document, the taxpayer's message, the consumer, the
// identification and key, the QR Code with the protocol.

#include "base/Ansi.h"
#include "dfe/BandasRelatorio.h"
#include "format/DocumentNumbers.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/NFe.h"
#include "nfce/NFeDANFCeReportFr.h"

namespace bobinix {
namespace {

using report::Font;
using report::TextAlign;

void Regua(report::Container& banda) {
  Traco(banda, report::RuleStyle::Solid);
}

}  // namespace

// Geometria has to come first because it sets largura_, the width the consultation address is
// fitted to. The other calls each add bands to the same report, so their order is the order of the
// sections on the paper.
void TBxNFeDANFCeReportFr::MontaCancelamento() {
  Geometria(rlCancelamento);
  EmitenteCancelamento();
  MensagemContribuinte();
  ConsumidorCancelamento();
  MensagemFiscalCancelamento();
  RodapeCancelamento();
}

void TBxNFeDANFCeReportFr::EmitenteCancelamento() {
  report::Band& emitente = Ajustada(rlCancelamento.addTitle(0), "rlbEmitenteCanc");
  const nfe::TEmit& emit = nfe_.Emit;
  Paragrafo(emitente, emit.xFant, Font(15, Font::Bold), TextAlign::Center).name =
      "lNomeFantasiaCanc";
  Paragrafo(emitente, emit.xNome, Font(9), TextAlign::Center).name = "lRazaoSocialCanc";
  Paragrafo(emitente, DocumentosEmitente(), Font(9), TextAlign::Center).name =
      "lEmitCNPJ_IE_IM_Camc";
  Paragrafo(emitente, EnderecoEmitente(), Font(9), TextAlign::Center).name = "lEnderecoCanc";
  Traco(emitente, report::RuleStyle::Solid).penWidth = 2;

  report::Band& titulo = Ajustada(rlCancelamento.addTitle(0), "rlbTituloCanc");
  const Font fonte(11, Font::Bold);
  LinhaTexto(titulo, "DANFE NFC-e - Documento Auxiliar", fonte, TextAlign::Center);
  LinhaTexto(titulo, ansi("da Nota Fiscal Eletrônica para Consumidor Final"), fonte,
             TextAlign::Center);
  // Printed on every cancellation DANFE, whatever the value of EmCancelamento.
  LinhaTexto(titulo, "DOCUMENTO CANCELADO", fonte, TextAlign::Center);
}

void TBxNFeDANFCeReportFr::MensagemContribuinte() {
  const std::string& infCpl = nfe_.InfAdic.infCpl;
  report::Band& banda = Ajustada(rlCancelamento.addSummary(0), "rlbMensagemContribuinteCanc");
  // Without a message the whole band is hidden, its rule and heading included. The controls are
  // still added, so the lines below need no test of their own.
  banda.visible = !infCpl.empty();
  Regua(banda);
  LinhaTexto(banda, "AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE", Font(8, Font::Bold),
             TextAlign::Center);
  // A semicolon in infCpl marks a line break: "Pedido 12;Mesa 4" prints on two lines.
  Paragrafo(banda, replaceAll(infCpl, ";", "\r\n"), Font(9), TextAlign::Center);
}

void TBxNFeDANFCeReportFr::ConsumidorCancelamento() {
  report::Band& banda = Ajustada(rlCancelamento.addSummary(0), "rlbConsumidorCanc");
  Regua(banda);
  LinhaTexto(banda, "CONSUMIDOR", Font(9, Font::Bold), TextAlign::Center);
  const nfe::TDest& dest = nfe_.Dest;
  std::string identificacao = ansi("CONSUMIDOR NÃO IDENTIFICADO");
  // The foreign id is tested first and so wins when both are filled. With neither, the default
  // text stays and xNome is not printed, even if the document has one.
  if (!dest.idEstrangeiro.empty()) {
    identificacao = "CONSUMIDOR ID Estrangeiro: " + dest.idEstrangeiro + " " + dest.xNome;
  } else if (!dest.CNPJCPF.empty()) {
    // The length tells the two apart: a CPF has 11 digits and a CNPJ 14, so anything under 12
    // characters is formatted as a CPF. The test expects bare digits, because punctuation would
    // count towards the length.
    identificacao =
        (trim(dest.CNPJCPF).size() < 12 ? "CONSUMIDOR CPF: " + FormataCPF(dest.CNPJCPF)
                                        : "CONSUMIDOR CNPJ: " + FormataCNPJ(dest.CNPJCPF)) +
        " " + dest.xNome;
  }
  Paragrafo(banda, identificacao, Font(9), TextAlign::Center);
  Paragrafo(banda, EnderecoConsumidor(), Font(9), TextAlign::Center);
}

void TBxNFeDANFCeReportFr::MensagemFiscalCancelamento() {
  report::Band& banda = Ajustada(rlCancelamento.addSummary(0), "rlbMensagemFiscalCanc");
  Regua(banda);
  std::string mensagem;
  // The test environment takes precedence, so a document issued there in contingency shows only
  // the first message. With normal emission in production the message stays empty and the
  // paragraph is added without text.
  if (Homologacao()) {
    mensagem = ansi("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
  } else if (nfe_.Ide.tpEmis != TpcnTipoEmissao::teNormal) {
    mensagem = ansi("EMITIDA EM CONTINGÊNCIA");
  }
  Paragrafo(banda, mensagem, Font(8, Font::Bold), TextAlign::Center);
  const nfe::TIde& ide = nfe_.Ide;
  // Number 123 of series 1 prints as "Número 000000123 - Série 001".
  LinhaTexto(banda,
             ansi("Número ") + ZerosEsquerda(ide.nNF, 9) + " - " + ansi("Série ") +
                 ZerosEsquerda(ide.serie, 3),
             Font(9), TextAlign::Center);
  LinhaTexto(banda,
             ansi("Emissão ") + DataHoraDANFe(ide.dhEmi) + " - " + "Via " +
                 (danfe_.CopiaConsumidor ? "Consumidor" : "Estabelecimento"),
             Font(9), TextAlign::Center);
  Regua(banda);
  URLConsulta(banda, "Consulte pela Chave de Acesso em " + danfe_.URLConsultaNFCe(nfe_), Font(9),
              largura_);
  LinhaTexto(banda, "CHAVE DE ACESSO", Font(9), TextAlign::Center);
  ChaveDeAcessoOuNaoEnviada(banda);
  // The line is added in either case and only its visibility follows EmCancelamento. The flag is
  // read while the form is being built, so it has to be set before the print call.
  LinhaTexto(banda, "NFC-e CANCELADA", Font(9, Font::Bold), TextAlign::Center).visible =
      danfe_.EmCancelamento;
}

void TBxNFeDANFCeReportFr::RodapeCancelamento() {
  report::Band& banda = Ajustada(rlCancelamento.addSummary(0), "rlbRodapeCanc");
  Regua(banda);
  LinhaTexto(banda, "Consulta via leitor de QR Code", Font(9), TextAlign::Center);
  // Draws the content the constructor stored in qrCode_, which is why that member must be ready
  // before any band is laid out.
  QRCode(banda, "imgQRCodeCanc");
  const nfe::TProcNFe& protocolo = nfe_.procNFe;
  // For a document without a protocol, nProt is empty and a dhRecbto of 0 gives no text, so the
  // label prints alone.
  Paragrafo(banda,
            ansi("Protocolo de Autorização: ") + protocolo.nProt + " " +
                DataHoraDANFe(protocolo.dhRecbto),
            Font(8, Font::Bold), TextAlign::Center)
      .name = "lProtocoloCanc";
  LinhaTexto(banda, LinhaSistema(), Font(8, Font::Bold | Font::Italic), TextAlign::Right).name =
      "lSistemaCanc";
  // Has to stay the last thing added to the last band, as it is the blank strip that follows the
  // printed text.
  Espaco(banda, danfe_.EspacoFinal);
}

}  // namespace bobinix
