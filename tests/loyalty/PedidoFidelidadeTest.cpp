// Requests read key by key: what each kind takes, what it logs, the dialog
// rule, the product list and its errors, the footer tags, the barcode text.

#include "loyalty/PedidoFidelidade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RegistroTeste.h"
#include "base/Ansi.h"
#include "base/Errors.h"
#include "loyalty/ArquivoRelatorio.h"
#include "loyalty/FuncoesFidelidade.h"
#include "loyalty/ListaProdutos.h"
#include "loyalty/MarcacaoRodape.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using ::testing::ElementsAre;

// Items closed by ";º", as a point of sale writes them.
std::string pedido(std::initializer_list<std::pair<const char*, const char*>> itens) {
  // ansi() turns the UTF-8 literals into the single-byte text a request holds, where \xBA is the
  // one byte of º. The closing line break lies after the last separator, so it belongs to no key
  // and is what remains once the keys have been taken out.
  std::string texto;
  for (const auto& [chave, valor] : itens)
    texto += std::string(chave) + "=" + ansi(valor) + ";\xBA";
  return texto + "\r\n";
}

// Hands requests straight to the reader, with no monitor or printer: whether a printer is
// configured is a plain argument. Each test gets its own folder, log state and product table, so
// log positions can be checked by index.
class PedidoFidelidadeTest : public ::testing::Test {
 protected:
  PedidoFidelidade ler(const std::string& texto, bool impressoraConfigurada = true) {
    return LerPedidoFidelidade(texto, dados_, impressoraConfigurada);
  }
  // EntradasDoLog opens the file of 09/08/2024, so the clock given to dados_ has to stay on that
  // day.
  std::vector<std::string> log() const { return test::EntradasDoLog(pasta_.path()); }

  test::TempDir pasta_;
  LogState estado_;
  // Declared after the folder and the log state because its initialiser uses both, and members are
  // built in declaration order.
  TDados dados_{pasta_.path(), estado_, [] { return encodeDateTime({2024, 8, 9, 10, 0, 0, 0}); }};
};

TEST_F(PedidoFidelidadeTest, ACouponLogsEveryKeyInItsOrder) {
  const std::string texto = pedido({{"TP_RELATORIO", "cupomcgp"},
                                    {"IN_LOG", "t"},
                                    {"IN_PREVIEW", "F"},
                                    {"IN_MOSTRADIALOG", "S"},
                                    {"NR_CUPOM", " 42"},
                                    {"CD_OPERADOR", "7"},
                                    {"DS_CAMPANHA", "VERÃO"},
                                    {"DS_CLIENTE", "ANA"},
                                    {"IN_REIMPRIME", "T"},
                                    {"DS_DOCUMENTO", "123"},
                                    {"DS_CIDADE", "CAMPINAS"}});
  const PedidoFidelidade lido = ler(texto);

  EXPECT_TRUE(lido.mostraDialogo);
  const auto& cupom = std::get<PedidoCupom>(lido.documento);
  EXPECT_EQ(cupom.NR_CUPOM, 42);
  EXPECT_TRUE(cupom.reimpressao);
  EXPECT_EQ(cupom.DS_CAMPANHA, ansi("VERÃO"));
  // A lower case "t" is enough to switch the log on, and it is kept as "T".
  EXPECT_EQ(estado_.logSwitch(), "T");
  std::string semLog = texto;
  // Ten bytes are the whole pair, "IN_LOG=t" with its two-byte separator. The entry viParams holds
  // the request without that pair but with its final line break.
  semLog.erase(texto.find("IN_LOG"), 10);
  // The type is logged in upper case, the number without its leading space and a true IN_REIMPRIME
  // as -1. Keys the coupon can do without, such as DS_EMPRESA, are logged empty when the request
  // lacks them.
  EXPECT_THAT(log(), ElementsAre("viParams=" + semLog, "TIPO_RELATORIO=CUPOMCGP", "IN_PREVIEW=F",
                                 "MOSTRA_DIALOG=S", "NR_CUPOM=42", "CD_OPERADOR=7",
                                 ansi("DS_CAMPANHA=VERÃO"), "DS_CLIENTE=ANA", "IN_REIMPRIME=-1",
                                 "DS_DOCUMENTO=123", "DS_EMPRESA=", "DS_ENDERECOEMP=",
                                 "TP_MODELOIMPRESSAO=", "DS_RODAPE=", "DS_RODAPE2=", "DS_ENDERECO=",
                                 "DS_CIDADE=CAMPINAS", "DS_EMAIL=", "DS_TELEFONE="));
}

TEST_F(PedidoFidelidadeTest, AFailedCheckLogsItsTextAndEndsTheRequest) {
  const PedidoFidelidade lido = ler(pedido({{"IN_LOG", "T"},
                                            {"TP_RELATORIO", "CUPOMCGP"},
                                            {"NR_CUPOM", "12"},
                                            {"CD_OPERADOR", "x"},
                                            {"DS_CAMPANHA", "VERAO"}}));
  // A text that is not a number counts as a missing operator. std::get throws if the request was
  // accepted, which fails the test as well.
  EXPECT_EQ(std::get<PedidoRecusado>(lido.documento).erro, ansi("ERRO=Operador não informado"));
  const auto entradas = log();
  // Five entries are the request, the type, the dialog, the coupon number and the error. Neither
  // the bad operator nor the campaign after it is logged.
  ASSERT_EQ(entradas.size(), 5u);
  EXPECT_EQ(entradas[3], "NR_CUPOM=12");
  EXPECT_EQ(entradas[4], ansi("ERRO=Operador não informado"));
}

TEST_F(PedidoFidelidadeTest, TheDialogShowsUnlessAskedOffWithAPrinterNamed) {
  struct Caso {
    const char* valor;
    bool impressora;
    bool dialogo;
  };
  // Hiding the dialog takes two things: the value is "F" or empty, and a printer is configured.
  // The comparison is by case, so "f" shows the dialog.
  for (const Caso& caso : {Caso{"F", true, false}, Caso{"", true, false}, Caso{"S", true, true},
                           Caso{"f", true, true}, Caso{"F", false, true}, Caso{"", false, true}}) {
    // The type is none that the other tests print, so nothing beyond the common keys has to be
    // supplied.
    const std::string texto = pedido({{"TP_RELATORIO", "XYZ"}, {"IN_MOSTRADIALOG", caso.valor}});
    EXPECT_EQ(ler(texto, caso.impressora).mostraDialogo, caso.dialogo)
        << caso.valor << " " << caso.impressora;
  }
}

TEST_F(PedidoFidelidadeTest, EveryRequestSetsTheLogSwitchForWhatFollowsIt) {
  ler(pedido({{"TP_RELATORIO", "XYZ"}, {"IN_LOG", "T"}}));
  PreencheProdutos("CD_PRODUTO=1|DS_PRODUTO=A|QT_PONTO=1", dados_);
  const size_t comLog = log().size();
  EXPECT_EQ(log().back(), "QT_PONTO=1");

  // A request without IN_LOG switches the log off again instead of keeping the earlier setting.
  // The product list filled next would add its lines if the switch had stayed on, so an unchanged
  // count proves it is off.
  ler(pedido({{"TP_RELATORIO", "XYZ"}}));
  PreencheProdutos("CD_PRODUTO=1|DS_PRODUTO=A|QT_PONTO=1", dados_);
  EXPECT_EQ(log().size(), comLog);
}

// The keys the reader knows are cut out of the text and the remainder becomes the list, up to the
// first \xBA;\xBA. In the first case the key is there twice and both go, leaving just the item; in
// the third the unknown VL=1 stays in front of it.
TEST_F(PedidoFidelidadeTest, ARedemptionTakesTheListFromWhatIsLeft) {
  struct Caso {
    std::string cauda;  // after the keys the handler reads
    bool reimpressao;
    std::string lista;
  };
  const std::string item = "CD_PRODUTO=1|DS_PRODUTO=A|QT_PONTO=1";
  for (const Caso& caso : {
           Caso{"DS_LSTPRODUTOS=DS_LSTPRODUTOS=" + item + "\xBA;\xBA\xBA;\xBA", false, item},
           // Without the key the request's line break is the list.
           Caso{"", false, "\r\n"},
           Caso{"VL=1;\xBA"
                "DS_LSTPRODUTOS=" +
                    item + "\xBA;\xBA",
                true, "VL=1;\xBA" + item},
           // An empty first item takes the default, the bare key.
           Caso{"\xBA;\xBA", false, "DS_LSTPRODUTOS"},
       }) {
    // A reprint comes without balances and is accepted all the same, with QT_SALDOANT left empty.
    // Otherwise the spaces around 100 are trimmed.
    const std::string saldos =
        caso.reimpressao ? "" : "QT_SALDOANT= 100 ;\xBAQT_SALDOATUAL=90;\xBA";
    // The literals break after \xBA because a hex escape swallows the hex digits that follow it:
    // the C and D of CD_OPERADOR would become part of the escape. Before QT_SALDOATUAL no break is
    // needed, as Q is not a hex digit.
    const std::string texto =
        "TP_RELATORIO=RESGATECGP;\xBA"
        "CD_OPERADOR=7;\xBA"
        "DS_CAMPANHA=C;\xBA"
        "DS_CLIENTE=A;\xBA"
        "DS_DOCUMENTO=1;\xBA" +
        std::string(caso.reimpressao ? "IN_REIMPRIME=T;\xBA" : "") + saldos + caso.cauda + "\r\n";
    const PedidoFidelidade lido = ler(texto);
    const auto& resgate = std::get<PedidoResgate>(lido.documento);
    EXPECT_EQ(resgate.listaProdutos, caso.lista) << caso.cauda;
    EXPECT_EQ(resgate.QT_SALDOANT, caso.reimpressao ? "" : "100");
  }
}

TEST_F(PedidoFidelidadeTest, ABenefitLogsOnlyTheKeysItFound) {
  const PedidoFidelidade lido = ler(pedido({{"IN_LOG", "T"},
                                            {"TP_RELATORIO", "BENEFICIOCGS"},
                                            {"DS_BENEFICIO", "Refeicao"},
                                            {"NM_EMPRESA", "SHOPPING"}}));
  // The missing date ends the request before NM_EMPRESA is looked at, although the request has it.
  EXPECT_EQ(std::get<PedidoRecusado>(lido.documento).erro,
            "ERRO=Data de Validade " + ansi("não informada"));
  // Entry 3 follows the request, the type and the dialog. The error comes right after it: the
  // missing date leaves no empty DT_VALIDADE line.
  EXPECT_EQ(log().at(3), "DS_BENEFICIO=Refeicao");
  EXPECT_EQ(log().at(4), ansi("ERRO=Data de Validade não informada"));
}

TEST_F(PedidoFidelidadeTest, TheProductListStopsAtItsFirstBadItem) {
  struct Caso {
    std::string lista;
    std::vector<int32_t> codigos;
    std::string ultimoLog;
  };
  const std::string fim = "\xBA;\xBA";
  // The items are read in list order but the rows come back by code: 3 and 1 give {1, 3}, while
  // the last line logged is the 10 points of item 1. In the second case item 5 is kept, item 6 has
  // no points and item 7 is never reached. An empty first item already ends the list, so the good
  // one behind it is lost.
  for (const Caso& caso : {
           Caso{"DS_LSTPRODUTOS=CD_PRODUTO=3|DS_PRODUTO=C|QT_PONTO=30;\xBA"
                "CD_PRODUTO=1|DS_PRODUTO=A|QT_PONTO=10" +
                    fim,
                {1, 3},
                "QT_PONTO=10"},
           Caso{"CD_PRODUTO=5|DS_PRODUTO=A|QT_PONTO=5;\xBA"
                "CD_PRODUTO=6|DS_PRODUTO=B;\xBA"
                "CD_PRODUTO=7|DS_PRODUTO=C|QT_PONTO=7",
                {5},
                ansi("ERRO=Numero de pontos do produto não informado")},
           Caso{"CD_PRODUTO=5|DS_PRODUTO=|QT_PONTO=5",
                {},
                ansi("ERRO=Nome do produto não informado")},
           Caso{"\r\n", {}, ansi("ERRO=Codigo do produto não informado")},
           Caso{";\xBA"
                "CD_PRODUTO=5|DS_PRODUTO=A|QT_PONTO=5",
                {},
                ansi("ERRO=Codigo do produto não informado")},
       }) {
    // No request is read here, so the switch has to be set by hand for the errors to reach the
    // log.
    estado_.setLogSwitch("T");
    PreencheProdutos(caso.lista, dados_);
    std::vector<int32_t> codigos;
    // The cases share one table. That the second gives {5} and not {1, 3, 5} shows that each fill
    // starts from an empty table.
    for (const ProdutoResgate& produto : dados_.cdsProdutos.Linhas())
      codigos.push_back(produto.CD_PRODUTO);
    EXPECT_EQ(codigos, caso.codigos) << caso.lista;
    EXPECT_EQ(log().back(), caso.ultimoLog) << caso.lista;
  }
}

TEST(MarcacaoRodape, TagsSetTheWholeFooter) {
  struct Caso {
    std::string texto;
    std::string resultado;
    AlinhamentoRodape alinhamento;
    bool negrito;
    bool italico;
    int pontos;
  };
  using A = AlinhamentoRodape;
  // Tags act on the footer as a whole, wherever they stand, and are cut from the text. When
  // alignments compete, JUS wins over CEN and ESQ over DIR. There are no closing tags, so [/NEG]
  // prints as text. A size of 0 points means that no size was set, and one too large is brought
  // down to kMaiorFonteRodape.
  for (const Caso& caso : {
           Caso{"[CEN][NEG][FONTE08/]REGULAMENTO", "REGULAMENTO", A::Centro, true, false, 8},
           Caso{"[ESQ][DIR]texto", "texto", A::Esquerda, false, false,
                0},  // ESQ is tested after DIR
           Caso{"[JUS]a[CEN]b[ITA]", "ab", A::Justificado, false, true, 0},
           Caso{"[NEG]a[/NEG]", "a[/NEG]", A::Esquerda, true, false, 0},
           Caso{"[FONTE10/]a[FONTE10/]b", "ab", A::Esquerda, false, false, 10},
           // Not a size: the tag stays as written.
           Caso{"[FONTEab/]a", "[FONTEab/]a", A::Esquerda, false, false, 0},
           Caso{"/][FONTE09/]a", "/][FONTE09/]a", A::Esquerda, false, false, 0},
           Caso{"[FONTE0/]a", "[FONTE0/]a", A::Esquerda, false, false, 0},
           Caso{"[FONTE99999/]a", "a", A::Esquerda, false, false, kMaiorFonteRodape},
           Caso{"sem tags", "sem tags", A::Esquerda, false, false, 0},
       }) {
    const Rodape rodape = InterpretaRodape(caso.texto);
    EXPECT_EQ(rodape.texto, caso.resultado) << caso.texto;
    EXPECT_EQ(rodape.alinhamento, caso.alinhamento) << caso.texto;
    EXPECT_EQ(rodape.negrito, caso.negrito) << caso.texto;
    EXPECT_EQ(rodape.italico, caso.italico) << caso.texto;
    EXPECT_EQ(rodape.pontos, caso.pontos) << caso.texto;
  }
}

// The results agree with weights 1, 3, 1, 3 and so on from the left over the seven digits, the
// check digit filling the sum up to a multiple of ten. 0098765 gives 9 + 24 + 7 + 18 + 5 = 63, so
// 7; 0000123 gives 10, so 0. Interleaved 2 of 5 codes digits in pairs, hence the even length of
// eight.
TEST(FuncoesFidelidade, BarcodeTextIsSevenDigitsAndTheCheckDigit) {
  EXPECT_EQ(CodigoBarrasFidelidade("98765"), "00987657");
  EXPECT_EQ(CodigoBarrasFidelidade("123"), "00001230");
  EXPECT_EQ(CodigoBarrasFidelidade("987654"), "09876549");
  EXPECT_EQ(CodigoBarrasFidelidade("123456789"), "34567892");  // the last seven
  EXPECT_THROW(CodigoBarrasFidelidade("98765A"), EConvertError);
  EXPECT_THROW(CodigoBarrasFidelidade("-5"), EConvertError);
}

TEST(FuncoesFidelidade, PrintedLinesAndPaper) {
  // The 59 seconds show that the time is cut to the minute and not rounded up to 14:36.
  const DateTime agora = encodeDateTime({2024, 8, 9, 14, 35, 59, 0});
  EXPECT_EQ(ImpressoEm(agora), "Impresso em: 09/08/2024 as 14:35");
  EXPECT_EQ(ImpressoEmOperador(agora, 7),
            "Impresso em: 09/08/2024 as 14:35" + std::string(29, ' ') + "Operador: 7");
  // The reckoning used for 400 would give 53.33, cut to 53, plus 20 = 73 here, so 100 is the least
  // height.
  EXPECT_EQ(AlturaPapelMm(200), 100);
  EXPECT_EQ(AlturaPapelMm(400), 126);  // 106.67 truncated, plus 20
}

// CR LF counts as one break, a lone CR or LF as one each, and LF CR therefore as two. The last
// line gets its break if it lacks one, but empty text stays empty.
TEST(ArquivoRelatorio, TheRequestIsReadAsLinesEachClosedByCrLf) {
  EXPECT_EQ(TextoEmLinhas(""), "");
  EXPECT_EQ(TextoEmLinhas("a"), "a\r\n");
  EXPECT_EQ(TextoEmLinhas("a\r\n"), "a\r\n");
  EXPECT_EQ(TextoEmLinhas("a\nb\rc"), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(TextoEmLinhas("a\r\n\r\nb"), "a\r\n\r\nb\r\n");
  EXPECT_EQ(TextoEmLinhas("a\n\rb"), "a\r\n\r\nb\r\n");
}

}  // namespace
}  // namespace bobinix
