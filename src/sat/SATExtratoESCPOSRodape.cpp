// Foot of the ESC/POS extrato: SAT number, access key with its barcode, the
// QR Code (beside the consumer texts when the printer has page mode), the
// cancellation's own data and the closing lines.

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

// A key longer than this is printed as two barcodes.
constexpr size_t kMetadeChave = 22;

std::string CodigoDeBarras(std::string_view tipo, std::string_view dados) {
  const std::string nome(tipo);
  return "<" + nome + ">" + TextoLiteral(dados) + "</" + nome + ">";
}

}  // namespace

// The data of CFe, in the sale form or, from the cancellation extrato, in the
// cancellation form.
void BlocosExtratoESCPOS::Rodape() {
  const bool formaVenda = !Cancelamento();
  if (qrLateral_) {
    Adiciona(" ");
  } else {
    if (formaVenda) Adiciona("</fn></linha_simples>");
    SerieEData("</ce></fn>", cfe_.ide);
  }
  ChaveDeAcesso("</ce><c>", cfe_.infCFe.Id, true);
  if (!extrato_.ImprimeQRCode) return;

  const std::string qr = TBxSATExtratoClass::ConteudoQRCode(cfe_);
  if (qrLateral_) {
    QRCodeAoLadoDoConsumidor(qr, formaVenda);
  } else {
    Adiciona(TagQRCode(qr));
    if (formaVenda) MensagemAplicativo();
  }
}

void BlocosExtratoESCPOS::RodapeCancelamento() {
  const TCFeCanc& canc = *extrato_.CFeCanc();
  Adiciona("</fn></linha_simples>");
  Adiciona(ansi("</ce><n>DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO</n>"));
  if (!qrLateral_) SerieEData("", canc.ide);
  ChaveDeAcesso("<c>", canc.infCFe.Id, false);
  if (!extrato_.ImprimeQRCode) return;

  const std::string qr = TBxSATExtratoClass::ConteudoQRCode(canc);
  if (qrLateral_) {
    const std::string texto = TBxDFeReport::DestacaTexto(
        QuebraTexto(RotuloSerieSAT() + SerieSATExtrato(canc.ide.nserieSAT) + "\r\n" +
                        DataHoraExtrato(canc.ide.DataHoraEmissao),
                    C() / 2),
        RotuloSerieSAT(), "<n>");
    const int alturaQR = driver_.AlturaSimboloQRCode(qr);
    QRCodeAoLado(qr, alturaQR, alturaQR, texto);
  } else {
    Adiciona(TagQRCode(qr));
    MensagemAplicativo();
  }
}

void BlocosExtratoESCPOS::Encerramento() {
  const std::string& sistema = extrato_.Sistema;
  const std::string& site = extrato_.Site;
  if (!sistema.empty() || !site.empty()) {
    Adiciona("</linha_simples>");
    std::string texto = trim(sistema);
    if (!site.empty()) texto += (texto.empty() ? "" : " - ") + site;
    Adiciona("</ce><c>" + QuebraTexto(texto, C()));
  }
  Adiciona(driver_.CortaPapel ? "</corte>" : "</pular_linhas>");
}

void BlocosExtratoESCPOS::SerieEData(std::string_view prefixo, const TIdentificacaoCFe& ide) {
  Adiciona(std::string(prefixo) + "SAT No. <n>" + SerieSATExtrato(ide.nserieSAT) + "</n>");
  Adiciona(DataHoraExtrato(ide.DataHoraEmissao));
}

// The key's text, then its barcode: on one line when asked, or when the
// printer has Code 128 C and (if limitaLargura) the key fits the paper.
void BlocosExtratoESCPOS::ChaveDeAcesso(std::string_view prefixo, const std::string& id,
                                        bool limitaLargura) {
  std::string chave = FormataChaveAcesso(id);
  if (C() < static_cast<int>(chave.size())) chave = ApenasDigitos(chave);
  Adiciona(std::string(prefixo) + TextoLiteral(chave));

  const bool code128c = Suporta(driver_, "<code128c>");
  const std::string_view tipo = code128c ? "code128c" : "code128";
  const auto opcao = extrato_.ImprimeChaveEmUmaLinha;
  const bool cabe = !limitaLargura || static_cast<int>(id.size()) <= N() - 2;
  if (opcao == TAutoSimNao::rSim || (opcao == TAutoSimNao::rAuto && code128c && cabe)) {
    Adiciona(CodigoDeBarras(tipo, id));
    return;
  }
  const std::string_view chaveInteira(id);
  const size_t metade = std::min(kMetadeChave, chaveInteira.size());
  Adiciona(CodigoDeBarras(tipo, chaveInteira.substr(0, metade)));
  Adiciona(CodigoDeBarras(tipo, chaveInteira.substr(metade, kMetadeChave)));
}

void BlocosExtratoESCPOS::QRCodeAoLadoDoConsumidor(const std::string& qr, bool formaVenda) {
  std::string texto;
  if (const std::string consumidor = ConsumidorAoLado(); !consumidor.empty()) {
    texto = "Consumidor: " + consumidor + "\r\n";
  }
  texto += RotuloSerieSAT() + SerieSATExtrato(cfe_.ide.nserieSAT) + "\r\n" +
           DataHoraExtrato(cfe_.ide.DataHoraEmissao) + "\r\n";
  if (!extrato_.MsgAppQRCode.empty()) texto += "\r\n" + extrato_.MsgAppQRCode + "\r\n";
  if (formaVenda) texto += "\r\n" + TributosDoItem();

  texto = QuebraTexto(texto, C() / 2 - 2);
  texto = TBxDFeReport::DestacaTexto(texto, "Consumidor:", "<n>");
  texto = TBxDFeReport::DestacaTexto(texto, RotuloSerieSAT(), "<n>");
  const int alturaQR = driver_.AlturaSimboloQRCode(qr);
  const int altura = std::max(driver_.AlturaLinhasTexto(ContaLinhas(texto)), alturaQR);
  QRCodeAoLado(qr, alturaQR, altura, LinhasComQuebra(texto));
}

// The CPF or CNPJ with the name after it, or either alone. A consumer is
// "not identified" only without both.
std::string BlocosExtratoESCPOS::ConsumidorAoLado() const {
  const TDest& dest = cfe_.dest;
  const bool identificado = !EmBranco(dest.CNPJCPF);
  std::string nome;
  if (!EmBranco(dest.xNome)) {
    nome = TextoLiteral(trim(dest.xNome));
  } else if (extrato_.ImprimeCPFNaoInformado && !identificado) {
    nome = ConsumidorNaoIdentificado();
  }
  if (!identificado) return nome;
  return TextoLiteral(FormataCNPJouCPF(dest.CNPJCPF)) + (nome.empty() ? "" : " - " + nome);
}

// The symbol centred in its region, the texts in the region to its right.
void BlocosExtratoESCPOS::QRCodeAoLado(const std::string& qr, int alturaQR, int altura,
                                       const std::string& texto) {
  const int esquerda = std::max(0, kLarguraRegiaoImagem - alturaQR / 2) / 2;
  Adiciona("<mp>" + Regiao(esquerda, 0, kLarguraRegiaoImagem - esquerda, altura) + TagQRCode(qr));
  Adiciona(Regiao(kLarguraRegiaoImagem, 0, kLarguraRegiaoTexto, altura) + "</ce><c>" + texto +
           "</mp>");
}

void BlocosExtratoESCPOS::MensagemAplicativo() {
  if (extrato_.MsgAppQRCode.empty()) return;
  Adiciona("</ce><c>" + QuebraTexto(extrato_.MsgAppQRCode, C()));
}

}  // namespace bobinix
