// The sections of the full and summary DANFE between the emitter and the
// footer.

#include "base/Ansi.h"
#include "dfe/LinhaItemRecibo.h"
#include "format/DocumentNumbers.h"
#include "format/NumberFormat.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/NFe.h"
#include "nfce/NFeDANFeESCPOS.h"
#include "nfce/NFeDANFeESCPOSBlocos.h"
#include "posprinter/TextoLiteral.h"

namespace bobinix {
namespace {

// Strictly greater than zero: zero and negative amounts both fail, which is how the sections below
// leave out lines for amounts the sale does not have.
bool Positivo(Currency valor) {
  return valor > Currency();
}

// The parts of an item line around its description.
struct PartesItem {
  // Ends with a space so that the description can be appended directly, and its length is also the
  // indent ItemUmaLinha uses for continuation text.
  std::string inicio;  // number and code
  std::string quantidade;
  std::string unidade;
  std::string valorUnitario;
  std::string valorItem;
};

PartesItem PartesDoItem(const TBxNFeDANFeESCPOS& danfe, const nfe::TProd& prod) {
  return {ZerosEsquerda(prod.nItem, 3) + " " +
              TextoLiteral(danfe.CodigoExibido(prod.cEAN, prod.cProd)) + " ",
          danfe.QuantidadeFormatada(prod.qCom.toDouble()), TextoLiteral(trim(prod.uCom)),
          danfe.ValorUnitarioFormatado(prod.vUnCom), ValorBR(prod.vProd)};
}

}  // namespace

void BlocosDANFeESCPOS::Cancelada() {
  Adiciona("</ce></fn><n>NFC-e CANCELADA</n>");
}

void BlocosDANFeESCPOS::Titulo(const TNFe& nfe) {
  Adiciona("</ce><c><n>" +
           QuebraTexto(ansi("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"), W_) +
           "</n>");
  // Passing a fill character asks for the version centred across the full width. The emptiness
  // test avoids a blank line when no warning applies.
  const std::string mensagem = MensagemFiscal(nfe, '=');
  if (!Vazio(mensagem)) Adiciona(mensagem);
}

void BlocosDANFeESCPOS::Itens(const TNFe& nfe) {
  // The bars separate the columns that DistribuiEspacos spreads over W_. The alignment and font
  // tags stay outside the call so that they are not counted as printed width.
  Adiciona("</ae><c>" +
           DistribuiEspacos(ansi("#|Código|Descrição|Qtde|Un|Valor unit.|Valor total"), W_));
  for (int indice = 0; indice < nfe.Det.Count(); ++indice) Item(nfe, indice);
}

void BlocosDANFeESCPOS::Item(const TNFe& nfe, int indice) {
  if (danfe_.ImprimeEmUmaLinha) {
    ItemUmaLinha(nfe, indice);
  } else {
    ItemDuasLinhas(nfe, indice);
  }
  if (danfe_.ImprimeDescAcrescItem) DescontoAcrescimoItem(nfe, indice);
  const std::string& infAdProd = nfe.Det[static_cast<size_t>(indice)].infAdProd;
  if (danfe_.ExibeInforAdicProduto == TpcnInformacoesDeProduto::infSeparadamente &&
      !Vazio(infAdProd)) {
    Adiciona("<c>" + TextoLiteral(infAdProd));
  }
}

// The description takes what the values leave of the line; what follows its
// first line break (the item's additional information) goes below it.
void BlocosDANFeESCPOS::ItemUmaLinha(const TNFe& nfe, int indice) {
  const PartesItem partes = PartesDoItem(danfe_, nfe.Det[static_cast<size_t>(indice)].Prod);
  std::string descricao = TextoLiteral(danfe_.DescricaoItem(nfe, indice));
  std::string resto;
  if (const size_t quebra = descricao.find("\r\n"); quebra != std::string::npos) {
    resto = descricao.substr(quebra + 2);
    descricao.resize(quebra);
  }
  std::string linha = LinhaItemUmaLinha(partes.inicio, descricao,
                                        " " + partes.quantidade + " " + partes.unidade + " X " +
                                            partes.valorUnitario + " " + partes.valorItem,
                                        W_);
  if (!resto.empty()) linha += "\r\n" + Espacos(static_cast<int>(partes.inicio.size())) + resto;
  Adiciona("</ae><c>" + linha);
}

void BlocosDANFeESCPOS::ItemDuasLinhas(const TNFe& nfe, int indice) {
  const PartesItem partes = PartesDoItem(danfe_, nfe.Det[static_cast<size_t>(indice)].Prod);
  Adiciona("</ae><c>" + partes.inicio + TextoLiteral(danfe_.DescricaoItem(nfe, indice)));
  Adiciona("</ae><c>" + ValoresItemDuasLinhas(partes.quantidade, partes.unidade,
                                              partes.valorUnitario, partes.valorItem, W_));
}

// Freight, insurance and other charges are merged into one addition. With 2 units at 10.00,
// charges of 1.50 and a discount of 3.00, the net is 18.50: the discount line omits it and the
// addition line shows it. Without charges the net is 17.00 and goes on the discount line. With
// neither, nothing is printed.
void BlocosDANFeESCPOS::DescontoAcrescimoItem(const TNFe& nfe, int indice) {
  const nfe::TProd& prod = nfe.Det[static_cast<size_t>(indice)].Prod;
  const Currency acrescimo = prod.vFrete + prod.vSeg + prod.vOutro;
  const std::string liquido = FormataNumeroBR(prod.qCom.toDouble() * prod.vUnCom +
                                              acrescimo.toDouble() - prod.vDesc.toDouble());
  if (Positivo(prod.vDesc)) {
    // With an addition the net value goes on the addition's line only.
    Adiciona("</ae><c>" +
             DistribuiEspacos("desconto " + PreencheEsquerda(ValorBR(prod.vDesc, "-,0.00"), 15) +
                                  (acrescimo.isZero() ? "|" + liquido : ""),
                              W_));
  }
  if (Positivo(acrescimo)) {
    Adiciona("</ae><c>" + DistribuiEspacos(ansi("acréscimo ") +
                                               PreencheEsquerda(ValorBR(acrescimo, "+,0.00"), 15) +
                                               "|" + liquido,
                                           W_));
  }
}

void BlocosDANFeESCPOS::Totais(const TNFe& nfe) {
  const nfe::TICMSTot& total = nfe.Total.ICMSTot;
  const auto linha = [this](const std::string& texto) {
    Adiciona("<c>" + DistribuiEspacos(texto, W_));
  };
  linha("Qtde. Total de Itens|" + ZerosEsquerda(nfe.Det.Count(), 3));
  // Goods and services are totalled in separate groups of the document, so both are added to get
  // the gross value.
  linha("Valor Total R$|" + ValorBR(total.vProd + nfe.Total.ISSQNtot.vServ));
  if (Positivo(total.vDesc)) linha("Descontos|" + ValorBR(total.vDesc, "-,0.00"));
  // Insurance and other charges share this line, while freight has its own below; the payable test
  // must therefore add all three.
  if (Positivo(total.vOutro + total.vSeg)) {
    linha(ansi("Acréscimos|") + ValorBR(total.vOutro + total.vSeg, "+,0.00"));
  }
  if (Positivo(total.vFrete)) linha("Frete|" + ValorBR(total.vFrete, "+,0.00"));
  // Without a discount or charge the payable line is left out, and the gross total above stands
  // alone.
  if (Positivo(total.vDesc) || Positivo(total.vOutro + total.vFrete + total.vSeg)) {
    // Expanded characters take two columns, so the text is laid out in half the width: 24
    // characters when W_ is 48.
    Adiciona("</ae><e>" + DistribuiEspacos("Valor a Pagar R$|" + ValorBR(total.vNF), W_ / 2) +
             "</e>");
  }
}

void BlocosDANFeESCPOS::Pagamentos(const TNFe& nfe) {
  const auto linha = [this](const std::string& texto) {
    Adiciona("<c>" + DistribuiEspacos(texto, W_));
  };
  linha("FORMA DE PAGAMENTO | VALOR PAGO R$");
  for (const nfe::TpagCollectionItem& pagamento : nfe.pag) {
    linha(TextoLiteral(danfe_.DescricaoPagamento(pagamento)) + "|" + ValorBR(pagamento.vPag));
  }
  const Currency troco = Positivo(nfe.pag.vTroco) ? nfe.pag.vTroco : danfe_.vTrocoPadrao;
  if (Positivo(troco)) linha("Troco R$|" + ValorBR(troco));
}

void BlocosDANFeESCPOS::ChaveAcesso(const TNFe& nfe, const std::string& urlConsulta) {
  Adiciona("</ce><c><n>Consulte pela Chave de Acesso em</n>");
  Adiciona("</ce><c>" + TextoLiteral(urlConsulta));
  Adiciona("</ce><c>" + FormataChaveAcesso(ApenasDigitos(nfe.infNFe.ID)));
}

void BlocosDANFeESCPOS::Observacoes(const TNFe& nfe) {
  if (!Vazio(nfe.InfAdic.infCpl)) {
    Adiciona("<c>" + replaceAll(TextoLiteral(nfe.InfAdic.infCpl), ";", "\r\n"));
  }
}

void BlocosDANFeESCPOS::Tributos(const TNFe& nfe) {
  const std::string tributos = danfe_.TextoTributos(nfe);
  if (!tributos.empty()) Adiciona("<c>" + QuebraTexto(tributos, W_));
}

}  // namespace bobinix
