/*
 * Sets the print order of the extrato and holds the text helpers its blocks share. The constructor
 * decides once whether the logo and the QR Code go beside text, and header and footer test the
 * same flags, so they agree on where the consumer is printed. Monta then runs the blocks, which
 * append their lines to the driver's Buffer through Adiciona.
 */
#include "sat/SATExtratoESCPOSBlocos.h"

#include <algorithm>

#include "base/Ansi.h"
#include "format/DateFormat.h"
#include "format/NumberFormat.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "posprinter/TextoLiteral.h"

namespace bobinix {

namespace extrato_escpos {

std::string RotuloSerieSAT() {
  return ansi("No.Série do SAT:");
}

std::string TributosDoItem() {
  return "*Valor aproximado dos tributos do item";
}

std::string Justifica(std::string_view texto, int largura) {
  // A text of 50 characters on 48 columns is laid out in 50, so nothing is dropped but the line
  // exceeds the width.
  return DistribuiEspacos(texto, std::max(largura, static_cast<int>(texto.size())));
}

std::string Valor(Currency valor, std::string_view mascara) {
  return FormataNumeroBR(valor.toDouble(), mascara);
}

std::string TagQRCode(std::string_view conteudo) {
  return "<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode>" +
         TextoLiteral(conteudo) + "</qrcode>";
}

namespace {

// Calls linha for each line, as a string list reads a text: CR LF, LF and a
// lone CR end a line; a break at the very end opens no further line.
template <class F>
void ParaCadaLinha(std::string_view texto, F linha) {
  size_t inicio = 0;
  while (inicio < texto.size()) {
    const size_t fim = texto.find_first_of("\r\n", inicio);
    if (fim == std::string_view::npos) {
      linha(texto.substr(inicio));
      return;
    }
    linha(texto.substr(inicio, fim - inicio));
    inicio = fim + 1;
    // CR LF counts as one break: "A\r\n\r\nB" gives A, an empty line and B. Without this skip it
    // would give five lines.
    if (texto[fim] == '\r' && inicio < texto.size() && texto[inicio] == '\n') ++inicio;
  }
}

}  // namespace

std::string LinhasComQuebra(std::string_view texto) {
  std::string resultado;
  resultado.reserve(texto.size() + 2);
  ParaCadaLinha(texto, [&resultado](std::string_view linha) {
    resultado.append(linha);
    resultado += "\r\n";
  });
  return resultado;
}

int ContaLinhas(std::string_view texto) {
  int linhas = 0;
  ParaCadaLinha(texto, [&linhas](std::string_view) { ++linhas; });
  return linhas;
}

bool EmBranco(std::string_view texto) {
  return trimView(texto).empty();
}

bool Suporta(const TBxPosPrinter& driver, std::string_view tag) {
  // Support means absence from the driver's list of unsupported tags, so a misspelt tag counts as
  // supported.
  const auto& semSuporte = driver.TagsSemSuporte();
  return std::find(semSuporte.begin(), semSuporte.end(), tag) == semSuporte.end();
}

}  // namespace extrato_escpos

using extrato_escpos::Suporta;

BlocosExtratoESCPOS::BlocosExtratoESCPOS(const TBxSATExtratoESCPOS& extrato, TBxPosPrinter& driver)
    : extrato_(extrato),
      driver_(driver),
      cfe_(*extrato.CFe()),
      qrLateral_(extrato.ImprimeQRCode && extrato.ImprimeQRCodeLateral && Suporta(driver, "<mp>")),
      logoLateral_(!driver.ConfigLogo.IgnorarLogo && extrato.ImprimeLogoLateral &&
                   Suporta(driver, "<mp>")) {}

void BlocosExtratoESCPOS::Monta() {
  Cabecalho();
  if (Cancelamento()) {
    // The cancelled sale's total and footer come first, then the cancellation's own data. Items,
    // payments and messages are left out.
    Totais();
    Rodape();
    RodapeCancelamento();
  } else {
    if (extrato_.TipoExtrato() == TTipoExtrato::teVenda) Itens();
    Totais();
    Pagamentos();
    MensagensFiscais();
    Entrega();
    Observacoes();
    Rodape();
  }
  Encerramento();
}

bool BlocosExtratoESCPOS::Cancelamento() const {
  return extrato_.TipoExtrato() == TTipoExtrato::teCancelamento;
}

bool BlocosExtratoESCPOS::Homologado() const {
  return cfe_.ide.tpAmb == TpcnTipoAmbiente::taHomologacao;
}

void BlocosExtratoESCPOS::Adiciona(std::string linha) {
  driver_.Buffer().Add(std::move(linha));
}

std::string BlocosExtratoESCPOS::Regiao(int esquerda, int topo, int largura, int altura) const {
  // The driver takes height before width, the reverse of this method's own parameters.
  return driver_.TagsRegiaoModoPagina(esquerda, topo, altura, largura);
}

}  // namespace bobinix
