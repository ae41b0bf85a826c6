// Header of the ESC/POS extrato: emitter (beside the logo when the printer
// has page mode), documents, title, test banner and consumer.

#include <algorithm>

#include "base/Ansi.h"
#include "format/DocumentNumbers.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "posprinter/TextoLiteral.h"
#include "sat/SATExtratoESCPOSBlocos.h"

namespace bobinix {

using namespace extrato_escpos;

namespace {

// Dots: the logo's region is never lower than this.
constexpr int kAlturaMinimaLogo = 230;

}  // namespace

void BlocosExtratoESCPOS::Cabecalho() {
  if (logoLateral_) {
    EmitenteAoLadoDoLogo();
  } else {
    EmitenteSobOLogo();
  }
  const TEmit& emit = cfe_.emit;
  std::string documentos =
      "</ce><c>CNPJ:" + TextoLiteral(FormataCNPJ(emit.CNPJ)) + " IE:" + TextoLiteral(trim(emit.IE));
  const std::string im = trim(emit.IM);
  // An IM of "0" is treated like an empty one and left out.
  if (!im.empty() && im != "0") documentos += " IM:" + TextoLiteral(im);
  Adiciona(std::move(documentos));

  Adiciona("</ce><c><n>EXTRATO No. <e>" + NumeroExtrato() + "</e>" +
           ansi(" do CUPOM FISCAL ELETRÔNICO - SAT</n>"));
  if (Cancelamento()) {
    Adiciona("</ce></fn><n>CANCELAMENTO</n>");
    // The blocks from here through Rodape show the cancelled sale, although the extrato number
    // above is the cancellation's own.
    Adiciona(ansi("<c><n>DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO</n>"));
  }
  if (Homologado()) Homologacao();
  // With the QR Code at the side, the consumer goes beside it.
  if (!qrLateral_) Consumidor();
}

void BlocosExtratoESCPOS::EmitenteAoLadoDoLogo() {
  const TEmit& emit = cfe_.emit;
  const bool semFantasia = EmBranco(emit.xFant);
  const std::string fantasia = TextoLiteral(emit.xFant);
  const std::string nome = TextoLiteral(emit.xNome);
  std::string texto =
      (semFantasia ? std::string() : fantasia + "\r\n") + nome + "\r\n" + EnderecoEmitente();
  // The text is wrapped to half the condensed columns because it shares the paper with the logo.
  // The highlight is added after wrapping, so its tags take no columns. It falls on xFant, or on
  // xNome when xFant is blank.
  texto =
      TBxDFeReport::DestacaTexto(QuebraTexto(texto, C() / 2), semFantasia ? nome : fantasia, "<n>");
  // Lines are counted after wrapping, since the region must be as tall as the text that is really
  // printed.
  const int linhas = ContaLinhas(texto);
  const int altura = std::max(driver_.AlturaLinhasTexto(linhas), kAlturaMinimaLogo);
  // The line feeds give the logo's region its height.
  Adiciona("</zera><mp>" + Regiao(0, 0, kLarguraRegiaoImagem, altura) +
           std::string(static_cast<size_t>(linhas), '\n') + "</logo>");
  Adiciona(Regiao(kLarguraRegiaoImagem, 0, kLarguraRegiaoTexto, altura) + "</ae><c>" + texto +
           "</mp>");
}

void BlocosExtratoESCPOS::EmitenteSobOLogo() {
  Adiciona("</zera></ce></logo>");
  Adiciona("<n>" + TextoLiteral(cfe_.emit.xFant) + "</n>");
  Adiciona("<c>" + TextoLiteral(cfe_.emit.xNome));
  // Here the address has the whole paper width, not half of it as beside the logo.
  Adiciona(QuebraTexto(EnderecoEmitente(), C()));
}

std::string BlocosExtratoESCPOS::EnderecoEmitente() const {
  const TenderEmit& endereco = cfe_.emit.enderEmit;
  std::string texto = trim(endereco.xLgr);
  // Empty parts are skipped together with their separators: "Rua A", "10", no complement, "Centro"
  // and "Campinas" give "Rua A, 10 Centro Campinas".
  if (const std::string nro = trim(endereco.nro); !nro.empty()) texto += ", " + nro;
  texto += ' ';
  if (const std::string xCpl = trim(endereco.xCpl); !xCpl.empty()) texto += xCpl + ' ';
  if (const std::string xBairro = trim(endereco.xBairro); !xBairro.empty()) {
    texto += xBairro + ' ';
  }
  // Only the document's free text goes through TextoLiteral. The state comes from ide.cUF, not
  // from the address, and is added afterwards with the CEP.
  return TextoLiteral(texto + trim(endereco.xMun)) + '-' + UFDoCodigo(cfe_.ide.cUF) + ' ' +
         FormataCEP(endereco.CEP);
}

std::string BlocosExtratoESCPOS::NumeroExtrato() const {
  // The test environment hides the real number, for sales and cancellations alike. Otherwise the
  // number is padded to six digits, so 123 prints as 000123.
  if (Homologado()) return "000000";
  return ZerosEsquerda(Cancelamento() ? extrato_.CFeCanc()->ide.nCFe : cfe_.ide.nCFe, 6);
}

void BlocosExtratoESCPOS::Homologacao() {
  Adiciona("</ce></fn>");
  Adiciona(" = T E S T E =");
  Adiciona(" ");
  for (int linha = 0; linha < 3; ++linha) Adiciona(PreencheDireita("", N(), '>'));
  Adiciona(" ");
}

void BlocosExtratoESCPOS::Consumidor() {
  const TDest& dest = cfe_.dest;
  const bool identificado = !EmBranco(dest.CNPJCPF);
  bool adicionou = false;
  // With the option off, a consumer without CPF/CNPJ gets no such line, but a name that is present
  // still prints below.
  if (extrato_.ImprimeCPFNaoInformado || identificado) {
    Adiciona("</ae><c></linha_simples>");
    Adiciona("CPF/CNPJ do Consumidor: " + (identificado
                                               ? TextoLiteral(FormataCNPJouCPF(dest.CNPJCPF))
                                               : ConsumidorNaoIdentificado()));
    adicionou = true;
  }
  if (!EmBranco(dest.xNome)) {
    Adiciona(ansi("Razão Social/Nome: ") + TextoLiteral(dest.xNome));
    adicionou = true;
  }
  // The closing rule is drawn only if something was added. In a cancellation it is omitted, and
  // the total follows directly.
  if (adicionou && !Cancelamento()) Adiciona("</linha_simples>");
}

}  // namespace bobinix
