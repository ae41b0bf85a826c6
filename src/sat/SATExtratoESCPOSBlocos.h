#pragma once

// The blocks of the ESC/POS extrato, in print order: each adds its lines of
// tag-language text to the driver's Buffer. One object serves one print;
// widths are read from the driver as each line is built.

#include <string>
#include <string_view>

#include "format/Currency.h"
#include "format/DateTime.h"
#include "posprinter/PosPrinter.h"
#include "sat/CFe.h"
#include "sat/CFeCanc.h"
#include "sat/SATExtratoESCPOS.h"

namespace bobinix {

class BlocosExtratoESCPOS {
 public:
  // The extrato's documents and kind must already be set.
  BlocosExtratoESCPOS(const TBxSATExtratoESCPOS& extrato, TBxPosPrinter& driver);

  // Every block of the extrato's kind, in order.
  void Monta();

 private:
  // Blocks.
  void Cabecalho();
  void Itens();
  void Totais();
  void Pagamentos();
  void MensagensFiscais();
  void Entrega();
  void Observacoes();
  void Rodape();
  void RodapeCancelamento();
  void Encerramento();

  // Pieces of the header.
  void EmitenteAoLadoDoLogo();
  void EmitenteSobOLogo();
  std::string EnderecoEmitente() const;
  std::string NumeroExtrato() const;
  void Homologacao();
  void Consumidor();

  // Pieces of the items.
  void Item(const TDetCollectionItem& item, bool ultimo);
  std::string Quantidade(Currency quantidade) const;
  std::string ValorUnitario(const TProd& prod) const;
  bool DetalhesDoItem(const TDetCollectionItem& item);

  // Pieces of the footers.
  void SerieEData(std::string_view prefixo, const TIdentificacaoCFe& ide);
  void ChaveDeAcesso(std::string_view prefixo, const std::string& id, bool limitaLargura);
  void QRCodeAoLadoDoConsumidor(const std::string& qr, bool formaVenda);
  std::string ConsumidorAoLado() const;
  void QRCodeAoLado(const std::string& qr, int alturaQR, int altura, const std::string& texto);
  void MensagemAplicativo();

  // Widths: normal, condensed and expanded font.
  int N() const { return driver_.ColunasFonteNormal; }
  int C() const { return driver_.ColunasCondensado(); }
  int E() const { return driver_.ColunasExpandido(); }
  bool Cancelamento() const;
  bool Homologado() const;

  void Adiciona(std::string linha);
  std::string Regiao(int esquerda, int topo, int largura, int altura) const;

  const TBxSATExtratoESCPOS& extrato_;
  TBxPosPrinter& driver_;
  const TCFe& cfe_;
  const bool qrLateral_;
  const bool logoLateral_;
};

// Texts and sizes shared by the blocks.
namespace extrato_escpos {

// Page-mode regions, in dots: the picture (logo or QR Code) at the left, the
// texts beside it.
inline constexpr int kLarguraRegiaoImagem = 290;
inline constexpr int kLarguraRegiaoTexto = 325;

std::string RotuloSerieSAT();
std::string TributosDoItem();

// "A|B" justified to the width. Unlike DistribuiEspacos alone, a text longer
// than the width is never cut: the value at its end would be lost.
std::string Justifica(std::string_view texto, int largura);
// FormataNumeroBR of the amount; the default mask is ",0.00".
std::string Valor(Currency valor, std::string_view mascara = "");
// The QR Code of a content taken from the document, which prints literally.
std::string TagQRCode(std::string_view conteudo);
// The lines of a text broken at CR LF, LF or CR, each followed by CR LF.
std::string LinhasComQuebra(std::string_view texto);
int ContaLinhas(std::string_view texto);
bool EmBranco(std::string_view texto);
// The driver's model prints this tag ("<mp>", "<code128c>").
bool Suporta(const TBxPosPrinter& driver, std::string_view tag);

}  // namespace extrato_escpos

}  // namespace bobinix
