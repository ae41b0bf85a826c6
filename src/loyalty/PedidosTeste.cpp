/*
 * Builds sample loyalty requests as KEY=value text and writes them to the drop folder. Each
 * builder asks its questions first and then chains fields onto a string that only grows, so the
 * order of the calls is the order of the fields. The Testar functions pair a builder with one
 * shared writer that replaces the file, so a second test overwrites a request still waiting there.
 * Apart from the answers, the logo size and the date, the content is fixed.
 */
#include "loyalty/PedidosTeste.h"

#include "base/Ansi.h"
#include "format/DateFormat.h"
#include "loyalty/ListaProdutos.h"
#include "monitor/Parametros.h"
#include "platform/Files.h"
#include "platform/OutputFile.h"

namespace bobinix {
namespace {

constexpr const char* kPedido = "RELATORIO.TXT";

// Items in the order they are added, each closed by ";º".
class Pedido {
 public:
  // Returns the object itself so that calls chain. The value goes in unescaped: one that held the
  // separator would end its item early. Item("NR_CUPOM", "98765") appends "NR_CUPOM=98765" and the
  // separator.
  Pedido& Item(std::string_view chave, std::string_view valor) {
    texto_.append(chave).append("=").append(valor).append(kSeparadorItem);
    return *this;
  }
  Pedido& Flag(std::string_view chave, bool valor) { return Item(chave, valor ? "T" : "F"); }
  const std::string& Texto() const { return texto_; }

 private:
  std::string texto_;
};

bool reimpressao(const Pergunta& perguntar) {
  return perguntar(ansi("Deseja simular reimpressão?"));
}

bool escolherImpressora(const Pergunta& perguntar) {
  return perguntar(ansi("Deseja escolher a impressora?"));
}

// The customer both coupon and redemption tests print.
Pedido& Cliente(Pedido& pedido) {
  // Hands back the same object it was given, so the caller's chain goes on after the shared
  // customer fields.
  return pedido.Item("DS_CAMPANHA", "CAMPANHA DO DIA DOS PAIS")
      .Item("DS_CLIENTE", "CLIENTE DO TESTE")
      .Item("DS_DOCUMENTO", "12.345.678.0001-95");
}

// Four products of 10, 20, 30 and 400 points, the list itself starting with
// its key and its last item closed by "º;º", as point-of-sale systems send it.
std::string ListaTeste() {
  // The points add up to 460, the gap between the balances 9936 and 9476 that PedidoTesteResgate
  // sends. Change them together to keep the sample consistent.
  constexpr int kPontos[] = {10, 20, 30, 400};
  std::string lista(kItemListaProdutos);
  for (int i = 0; i < 4; ++i) {
    // For i = 0 this gives code 12345, name ending in 01 and 10 points; for i = 3 code 12348, 04
    // and 400 points. Fields inside a product are parted by "|", since the item separator parts
    // whole products.
    lista += "CD_PRODUTO=" + std::to_string(12345 + i) +
             "|DS_PRODUTO=TESTE DE PRODUTO DE RESGATE 0" + std::to_string(i + 1) +
             "|QT_PONTO=" + std::to_string(kPontos[i]);
    lista += i < 3 ? kSeparadorItem : kFimListaProdutos;
  }
  return lista + std::string(kFimListaProdutos);
}

void gravar(const PastaTrabalhos& pasta, const std::string& pedido) {
  platform::OutputFile arquivo(ansiPath(pasta.Arquivo(kPedido)),
                               platform::OutputFileMode::truncate);
  // This CR LF ends the request, but it need not be the only one: the coupon's DS_RODAPE2 value
  // starts with a line break of its own.
  arquivo.write(pedido + "\r\n");
  arquivo.close();
}

}  // namespace

std::string PedidoTesteCupom(const Pergunta& perguntar, const Configuracao& configuracao) {
  // The answers are taken in separate statements so that the prompts appear in a fixed order,
  // before any text is built.
  const bool reimprime = reimpressao(perguntar);
  const bool dialogo = escolherImpressora(perguntar);
  // The question is about model 1, so a No is what selects model 2.
  const bool modelo2 = !perguntar(ansi("Deseja imprimir o modelo 1?"));
  Pedido pedido;
  pedido.Item("TP_RELATORIO", "CUPOMCGP");
  Cliente(pedido)
      .Item("NR_CUPOM", "98765")
      .Item("CD_OPERADOR", "999998")
      .Item("IN_LOG", "T")
      .Flag("IN_REIMPRIME", reimprime)
      .Flag("IN_MOSTRADIALOG", dialogo)
      .Item("DS_ENDERECO", ansi("RUA DAS FLORES, 123 - APTO 45"))
      .Item("DS_EMPRESA", "EMPRESA PROMOTORA DE TESTE LTDA")
      .Item("DS_ENDERECOEMP", ansi("AV. DAS NAÇÕES, 1000 - LOJA 10"))
      .Item("DS_CIDADE", ansi("SÃO PAULO - SP"))
      .Item("DS_EMAIL", "cliente@teste.com.br")
      .Item("DS_TELEFONE", "(11) 5555-1234");
  // One filled value alone sends neither key. Each value goes out with a trailing blank: a height
  // of "30" is sent as "VL_ALTURA=30 ".
  if (!configuracao.edtImgFidelAlt.empty() && !configuracao.edtImgFidelComp.empty()) {
    pedido.Item("VL_ALTURA", configuracao.edtImgFidelAlt + " ")
        .Item("VL_COMPRIMENTO", configuracao.edtImgFidelComp + " ");
  }
  // Model 1 is requested by leaving the key out.
  if (modelo2) pedido.Item("TP_MODELOIMPRESSAO", "2");
  pedido.Item("DS_RODAPE", ansi("De 0 a 10, qual nota você dá para a nossa campanha?"))
      .Item("DS_RODAPE2",
            ansi("\r\n[JUS][FONTE07/]Promoção válida de 01/08 a 31/08. Certificado de "
                 "Autorização SEAE/MF nº 01/0000/2024. Consulte o regulamento completo no "
                 "balcão de trocas."));
  return pedido.Texto();
}

std::string PedidoTesteResgate(const Pergunta& perguntar) {
  const bool reimprime = reimpressao(perguntar);
  const bool dialogo = escolherImpressora(perguntar);
  Pedido pedido;
  // On a reprint both balances are sent as "###" instead of numbers, so a reader of these fields
  // must accept text.
  pedido.Item("TP_RELATORIO", "RESGATECGP");
  Cliente(pedido)
      .Item("CD_OPERADOR", "999998")
      .Item("IN_LOG", "T")
      .Flag("IN_REIMPRIME", reimprime)
      .Flag("IN_MOSTRADIALOG", dialogo)
      .Item("QT_SALDOANT", reimprime ? "###" : "9936")
      .Item("QT_SALDOATUAL", reimprime ? "###" : "9476");
  // The list carries its own closing "º;º" instead of the item separator.
  return pedido.Texto() + std::string(kItemListaProdutos) + ListaTeste();
}

std::string PedidoTesteBeneficio(const Pergunta& perguntar, DateTime hoje) {
  const bool dialogo = escolherImpressora(perguntar);
  // Texto() returns a reference into this temporary object. Returning std::string by value copies
  // the text before the temporary is gone; a reference return type would dangle.
  return Pedido()
      .Item("TP_RELATORIO", "BENEFICIOCGS")
      .Item("DS_BENEFICIO", "Refeicao")
      .Item("DT_VALIDADE", FormataDataHoraBR(hoje, "DD/MM/YYYY"))
      .Item("NM_GUIA", "GUIA DE TESTE")
      .Item("NM_EMPRESA", "EMPRESA DE TESTE")
      .Item("NM_CLIENTE", "CLIENTE DE TESTE")
      .Item("NM_AUTORIZADOR", "AUTORIZADOR")
      .Item("IN_LOG", "T")
      .Flag("IN_MOSTRADIALOG", dialogo)
      .Item("DS_CODIGOBARRA", "987654")
      .Texto();
}

void TestarCupom(const PastaTrabalhos& pasta, const Configuracao& configuracao,
                 const Pergunta& perguntar) {
  gravar(pasta, PedidoTesteCupom(perguntar, configuracao));
}

void TestarResgate(const PastaTrabalhos& pasta, const Pergunta& perguntar) {
  gravar(pasta, PedidoTesteResgate(perguntar));
}

void TestarBeneficio(const PastaTrabalhos& pasta, const Pergunta& perguntar) {
  // The clock is read here and not in the builder, so the builder's text depends only on its
  // arguments.
  gravar(pasta, PedidoTesteBeneficio(perguntar, now()));
}

}  // namespace bobinix
