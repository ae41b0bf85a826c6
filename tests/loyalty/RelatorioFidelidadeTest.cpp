// Requests dropped into the folder and taken by the monitor's text pass,
// printed through the loyalty layouts: the texts in band order as pdftotext
// reads them, the barcodes as zbar decodes them, the log, the work file and
// the answer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PastaFidelidade.h"
#include "base/Ansi.h"
#include "report/ReportTesting.h"

namespace bobinix {
namespace {

using test::ForaDeOrdem;
using test::PastaFidelidade;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The answer to a request that ran to its end, whether or not it printed anything.
constexpr const char* kRetorno = "   1Comando OK!\r\n";

// Drives a request the whole way: dropped as a file, taken by a timer fired by hand, laid out and
// handed to a printer that keeps the document. The work file RELATORIO.TMP exists while the
// request is open, so it tells a finished request from a refused one.
class RelatorioFidelidadeTest : public report::test::ReportTest {
 protected:
  // Printed, the request file gone and answered.
  void expectRespondido() const {
    // Guards the back() below, which is undefined on an empty list. A failed ASSERT leaves just
    // this method, and the calling test runs on.
    ASSERT_FALSE(pasta_.ambiente.trabalhos.empty());
    EXPECT_FALSE(pasta_.ambiente.trabalhos.back().Falhou())
        << pasta_.ambiente.trabalhos.back().erro;
    EXPECT_FALSE(pasta_.Existe("RELATORIO.TXT"));
    // A refused or failed request keeps its work file, so its absence is part of the proof that
    // this one was completed.
    EXPECT_FALSE(pasta_.Existe("RELATORIO.TMP"));
    EXPECT_EQ(pasta_.Ler("RETORNOECF.TXT"), kRetorno);
  }

  PastaFidelidade pasta_;
};

TEST_F(RelatorioFidelidadeTest, TheCouponTestRequestPrintsModelOne) {
  pasta_.SoltarFixture("loyalty/TesteCupom.txt");
  expectRespondido();
  const test::DocumentoImpresso& impresso = pasta_.Impresso();
  EXPECT_EQ(impresso.opcoes.printerName, PastaFidelidade::kImpressora);
  EXPECT_FALSE(impresso.opcoes.showDialog);

  const std::string texto = pasta_.Texto();
  // ForaDeOrdem gives back the first piece it misses, so an empty result means that all are there
  // and in this order. The piece 00987657 is the text of the barcode: coupon 98765 filled to seven
  // digits, plus the check digit 7.
  EXPECT_EQ(
      ForaDeOrdem(texto, {"Campanha:", "CAMPANHA DO DIA DOS PAIS", "Cliente:", "CLIENTE DO TESTE",
                          "12.345.678/0001-95", "RUA DAS FLORES, 123 - APTO 45", "SÃO PAULO - SP",
                          "cliente@teste.com.br", "(11) 5555-1234", "Cupom:", "98765", "00987657",
                          "De 0 a 10, qual nota você dá para a nossa", "campanha?",
                          "Impresso em: 09/08/2024 as 14:35", "Operador: 999998"}),
      "")
      << texto;
  // Model 1 prints neither the company nor the second footer.
  EXPECT_THAT(texto, ::testing::Not(HasSubstr("REIMPRESSÃO")));
  EXPECT_THAT(texto, ::testing::Not(HasSubstr("EMPRESA PROMOTORA")));
  // The text tools see just the digits, so the bars are read from the drawn page, at the
  // resolution of a receipt printer.
  EXPECT_THAT(report::test::decodeSymbols(pasta_.Imagem()), ElementsAre("I2/5:00987657"));
}

TEST_F(RelatorioFidelidadeTest, ModelTwoReprintAsksForThePrinter) {
  pasta_.SoltarFixture("loyalty/TesteCupom-reimpressao-impressora-modelo2.txt");
  expectRespondido();
  // The request was built with a yes to choosing the printer. That shows the dialog even though
  // the fixture has a printer configured.
  EXPECT_TRUE(pasta_.Impresso().opcoes.showDialog);
  const std::string texto = pasta_.Texto();
  // The campaign's label and value are one piece here, so model 2 must set them on one line. The
  // company and the second footer, which model 1 leaves out, have to appear as well.
  EXPECT_EQ(
      ForaDeOrdem(texto, {"Campanha: CAMPANHA DO DIA DOS PAIS", "EMPRESA PROMOTORA DE TESTE LTDA",
                          "AV. DAS NAÇÕES, 1000 - LOJA 10", "Cliente:", "CLIENTE DO TESTE",
                          "12.345.678/0001-95", "(11) 5555-1234", "REIMPRESSÃO", "Cupom:", "98765",
                          "00987657", "De 0 a 10", "Promoção válida de 01/08 a 31/08.",
                          "Operador: 999998"}),
      "")
      << texto;
  // The alignment tag of the footer must have been taken as formatting and not printed.
  EXPECT_THAT(texto, ::testing::Not(HasSubstr("[JUS]")));
  EXPECT_THAT(report::test::decodeSymbols(pasta_.Imagem()), ElementsAre("I2/5:00987657"));
}

TEST_F(RelatorioFidelidadeTest, TheRedemptionTestRequestListsFourProductsAndTheirTotal) {
  pasta_.SoltarFixture("loyalty/TesteResgate.txt");
  expectRespondido();
  const std::string texto = pasta_.Texto();
  // The total is the sum of the four products, 10 + 20 + 30 + 400 = 460, and it accounts for the
  // balances: 9936 - 460 = 9476. The row of underscores is the line above the client's name at the
  // foot.
  EXPECT_EQ(ForaDeOrdem(texto, {"Campanha:",
                                "CAMPANHA DO DIA DOS PAIS",
                                "Cliente:",
                                "CLIENTE DO TESTE",
                                "12.345.678/0001-95",
                                "Data Resgate:",
                                "Saldo pontos anterior",
                                "9936",
                                "Código",
                                "Produto",
                                "pontos",
                                "12345",
                                "TESTE DE PRODUTO DE RESGATE 01",
                                "10",
                                "12346",
                                "TESTE DE PRODUTO DE RESGATE 02",
                                "20",
                                "12347",
                                "12348",
                                "TESTE DE PRODUTO DE RESGATE 04",
                                "400",
                                "Saldo atual:",
                                "9476",
                                "Total:",
                                "460",
                                std::string(40, '_'),
                                "CLIENTE DO TESTE",
                                "Impresso em: 09/08/2024 as 14:35",
                                "Operador: 999998"}),
            "")
      << texto;
  EXPECT_THAT(texto, ::testing::Not(HasSubstr("REIMPRESSÃO")));
  // The list is logged as one entry, without its key name and without the mark that closes it, but
  // with the separators between the items.
  EXPECT_THAT(pasta_.Log(),
              ::testing::Contains("Lista de Produtos=CD_PRODUTO=12345|DS_PRODUTO=TESTE "
                                  "DE PRODUTO DE RESGATE 01|QT_PONTO=10;\xBA"
                                  "CD_PRODUTO=12346|DS_PRODUTO=TESTE DE PRODUTO DE "
                                  "RESGATE 02|QT_PONTO=20;\xBA"
                                  "CD_PRODUTO=12347|DS_PRODUTO=TESTE DE PRODUTO DE "
                                  "RESGATE 03|QT_PONTO=30;\xBA"
                                  "CD_PRODUTO=12348|DS_PRODUTO=TESTE DE PRODUTO DE "
                                  "RESGATE 04|QT_PONTO=400"));
}

TEST_F(RelatorioFidelidadeTest, ARedemptionReprintHidesTheBalances) {
  pasta_.SoltarFixture("loyalty/TesteResgate-reimpressao.txt");
  expectRespondido();
  // Both balances print as ####, while the total is still there because it comes from the products
  // and not from a balance.
  EXPECT_EQ(ForaDeOrdem(pasta_.Texto(), {"Saldo pontos anterior", "####", "Saldo atual:", "####",
                                         "Total:", "460", "REIMPRESSÃO"}),
            "");
}

TEST_F(RelatorioFidelidadeTest, TheBenefitTestRequestPrintsItsNumberUnderTheTitleAndAsBars) {
  pasta_.SoltarFixture("loyalty/TesteBeneficio.txt");
  expectRespondido();
  const std::string texto = pasta_.Texto();
  // The number is listed twice because it prints twice, under the title and with the bars. The
  // request holds 987654; filled to 0987654 it sums to 27 + 8 + 21 + 6 + 15 + 4 = 81, so the check
  // digit is 9.
  EXPECT_EQ(
      ForaDeOrdem(texto, {"Shopping:", "EMPRESA DE TESTE", "Benefício:", "1", "Refeicao",
                          "(O consumo de outros itens serão cobrados à parte)",
                          "Válido somente para o dia:", "09/08/2024", "Guia:", "GUIA DE TESTE",
                          "Cliente:", "CLIENTE DE TESTE", "Autorizado por:", "AUTORIZADOR",
                          "09876549", "09876549", "Impresso em: 09/08/2024 as 14:35"}),
      "")
      << texto;
  // A benefit names who authorised it and has no operator line, unlike the coupon and the
  // redemption.
  EXPECT_THAT(texto, ::testing::Not(HasSubstr("Operador")));
  EXPECT_THAT(report::test::decodeSymbols(pasta_.Imagem()), ElementsAre("I2/5:09876549"));
}

TEST_F(RelatorioFidelidadeTest, EveryKeyIsLoggedForAPrintedRequest) {
  pasta_.SoltarFixture("loyalty/TesteBeneficio.txt");
  const std::string pedido = test::readFixture("loyalty/TesteBeneficio.txt");
  std::string semLog = pedido;
  // Ten bytes take out the pair IN_LOG with its one-letter value and its two-byte separator, as
  // the logged request lacks it.
  semLog.erase(pedido.find("IN_LOG"), 10);
  // ElementsAre allows no further entries, so printing itself must add nothing to the log.
  EXPECT_THAT(pasta_.Log(), ElementsAre("viParams=" + semLog, "TIPO_RELATORIO=BENEFICIOCGS",
                                        "MOSTRA_DIALOG=F", "DS_BENEFICIO=Refeicao",
                                        "DT_VALIDADE=09/08/2024", "NM_EMPRESA=EMPRESA DE TESTE",
                                        "NM_GUIA=GUIA DE TESTE", "NM_CLIENTE=CLIENTE DE TESTE",
                                        "NM_AUTORIZADOR=AUTORIZADOR", "DS_CODIGOBARRA=987654"));
}

// Each request fails one check: nothing printed, the work file kept, no
// answer, the log's last line the check's text.
using RelatorioFidelidadeRecusado = report::test::ReportTest;

TEST_F(RelatorioFidelidadeRecusado, AFailedCheckPrintsNothingAndLeavesTheRequestUnanswered) {
  // The texts are compared to the letter, and they differ between kinds of request: "erro=" or
  // "ERRO=", a final full stop, "informado" or "informada". A coupon number that is not numeric
  // gives the same text as a missing one.
  const std::pair<const char*, const char*> casos[] = {
      {"SemTipoDeRelatorio", "ERRO=Tipo de Relatório não informado"},
      {"CupomSemNumero", "ERRO=Numero do Cupom não informado"},
      {"CupomComNumeroNaoNumerico", "ERRO=Numero do Cupom não informado"},
      {"CupomSemOperador", "ERRO=Operador não informado"},
      {"CupomSemCampanha", "erro=Nome da Campanha não informada"},
      {"CupomSemCliente", "ERRO=Cliente não informado"},
      {"CupomSemDocumento", "erro=Numero do documento não informado"},
      {"ResgateSemOperador", "ERRO=Operador não informado."},
      {"ResgateSemCampanha", "ERRO=Nome da Campanha não informado"},
      {"ResgateSemCliente", "ERRO=Cliente não informado"},
      {"ResgateSemDocumento", "ERRO=Numero do documento não informado"},
      {"ResgateComSaldoAnteriorEmBranco", "ERRO=Qtde de Pontos anterior não informado"},
      {"ResgateSemSaldoAtual", "ERRO=Qtde de Pontos Atual não informado"},
      {"ResgateComListaVazia", "ERRO=Lista de produtos não informada"},
      {"BeneficioSemNome", "erro=Nome do beneficio não informado"},
      {"BeneficioSemValidade", "ERRO=Data de Validade não informada"},
      {"BeneficioSemEmpresa", "erro=Nome da empresa nao informado"},
      {"BeneficioSemGuia", "erro=Nome do guia nao informado"},
      {"BeneficioSemCliente", "erro=Nome do cliente nao informado"},
      {"BeneficioSemAutorizador", "erro=Nome do autorizador nao informado"},
      {"BeneficioSemCodigoDeBarras", "erro=Codigo de barras nao informado"},
  };
  for (const auto& [nome, erro] : casos) {
    SCOPED_TRACE(nome);
    // A new folder for each case, since the work file, the log and the list of unattended requests
    // would otherwise carry over from the case before.
    PastaFidelidade pasta;
    const std::string fixture = std::string("loyalty/recusados/") + nome + ".txt";
    pasta.SoltarFixture(fixture);
    EXPECT_TRUE(pasta.impressos.empty());
    // The work file must hold the request byte for byte, as it was dropped.
    EXPECT_EQ(pasta.Ler("RELATORIO.TMP"), test::readFixture(fixture));
    EXPECT_FALSE(pasta.Existe("RETORNOECF.TXT"));
    ASSERT_FALSE(pasta.Log().empty());
    EXPECT_EQ(pasta.Log().back(), ansi(erro));
    // Guards the index below. An ASSERT that fails here ends the whole test, so the cases after it
    // do not run.
    ASSERT_EQ(pasta.naoAtendidos.size(), 1u);
    // Recusado stands for a check that failed while the request was read, Erro for an exception
    // while printing. For a refusal the message is the very text that went to the log.
    EXPECT_EQ(pasta.naoAtendidos[0].motivo, PedidoNaoAtendido::Motivo::Recusado);
    EXPECT_EQ(pasta.naoAtendidos[0].mensagem, ansi(erro));
    // Not a failure of the job: the text pass goes on.
    EXPECT_TRUE(pasta.ambiente.timerAtivo().Enabled());
  }
}

TEST_F(RelatorioFidelidadeTest, ALowerCaseTypeIsAcceptedAndALowerCaseTIsNoReprint) {
  pasta_.SoltarFixture("loyalty/CupomEmMinusculas.txt");
  expectRespondido();
  const std::string texto = pasta_.Texto();
  // Coupon 123 becomes 0000123, whose weighted sum is 10, so its check digit is 0.
  EXPECT_EQ(ForaDeOrdem(texto, {"MARIA DA SILVA", "123.456.789-09", "RUA DAS FLORES, 10",
                                "CAMPINAS - SP", "123", "00001230"}),
            "")
      << texto;
  EXPECT_THAT(texto, ::testing::Not(HasSubstr("REIMPRESSÃO")));
  // Just the upper case T means a reprint, and false is logged as 0 where true is -1. The type, in
  // contrast, is taken in either case.
  EXPECT_THAT(pasta_.Log(), ::testing::Contains("IN_REIMPRIME=0"));
}

TEST_F(RelatorioFidelidadeTest, AnUnknownTypeIsAnsweredWithoutPrinting) {
  pasta_.SoltarFixture("loyalty/TipoDesconhecido.txt");
  expectRespondido();
  // The caller gets the usual answer for a type nobody prints, so the answer alone does not prove
  // that a document came out.
  EXPECT_TRUE(pasta_.impressos.empty());
  // The dialog key is the last of the common ones; with no handler for the type, no further key is
  // read or logged.
  EXPECT_EQ(pasta_.Log().back(), "MOSTRA_DIALOG=");
}

TEST_F(RelatorioFidelidadeTest, AnAnswerNotYetTakenIsLeftAsItIs) {
  // An answer that the caller has yet to collect. The new request is printed and its work file
  // removed, but the waiting answer is not overwritten, so expectRespondido does not fit here.
  pasta_.pasta.write("RETORNOECF.TXT", "ainda nao lido");
  pasta_.SoltarFixture("loyalty/TesteBeneficio.txt");
  EXPECT_EQ(pasta_.impressos.size(), 1u);
  EXPECT_FALSE(pasta_.Existe("RELATORIO.TMP"));
  EXPECT_EQ(pasta_.Ler("RETORNOECF.TXT"), "ainda nao lido");
}

TEST_F(RelatorioFidelidadeTest, TheRequestAfterAFailedOneIsReadFromItsOwnFile) {
  pasta_.SoltarFixture("loyalty/recusados/CupomSemCliente.txt");
  // Makes sure that the second request really meets a work file left behind by the first.
  ASSERT_TRUE(pasta_.Existe("RELATORIO.TMP"));
  pasta_.SoltarFixture("loyalty/TesteBeneficio.txt");
  // The old work file must neither block the new request nor be read in its place. The refused
  // coupon printed nothing, so the text below comes from the one document there is.
  expectRespondido();
  EXPECT_THAT(pasta_.Texto(), HasSubstr("GUIA DE TESTE"));
}

TEST_F(RelatorioFidelidadeTest, AnErrorWhilePrintingIsShownAndLeavesTheRequestUnanswered) {
  // The letter gets past the checks on reading, which let the barcode text through. It fails
  // later, when the check digit is worked out for the page, and so before anything reaches the
  // printer.
  pasta_.SoltarFixture("loyalty/BeneficioComLetraNoNumero.txt");
  EXPECT_TRUE(pasta_.impressos.empty());
  ASSERT_EQ(pasta_.naoAtendidos.size(), 1u);
  // Reported as Erro and not as Recusado, with the conversion message wrapped in the text for the
  // screen. As with a refusal, the work file stays and no answer is written.
  EXPECT_EQ(pasta_.naoAtendidos[0].motivo, PedidoNaoAtendido::Motivo::Erro);
  // The check digit needs seven digits.
  EXPECT_EQ(pasta_.naoAtendidos[0].mensagem,
            ansi("Erro ao tentar exibir a tela!\r\nErro:'A' não é um valor inteiro válido"));
  EXPECT_EQ(pasta_.Ler("RELATORIO.TMP"),
            test::readFixture("loyalty/BeneficioComLetraNoNumero.txt"));
  EXPECT_FALSE(pasta_.Existe("RETORNOECF.TXT"));
  // The request ended; the job did not fail: vouchers keep printing.
  ASSERT_FALSE(pasta_.ambiente.trabalhos.empty());
  EXPECT_FALSE(pasta_.ambiente.trabalhos.back().Falhou());
  EXPECT_TRUE(pasta_.ambiente.timerAtivo().Enabled());
}

TEST_F(RelatorioFidelidadeTest, ProductsPrintInCodeOrderWithTheirDescriptionsCut) {
  pasta_.SoltarFixture("loyalty/ResgateForaDeOrdem.txt");
  expectRespondido();
  const std::string texto = pasta_.Texto();
  // Sixty characters: the first 45 end with the space after "DE", so the cut drops "UM LITRO E
  // MEIO".
  const std::string descricao = "CAFETEIRA ELETRICA INOX COM JARRA TERMICA DE UM LITRO E MEIO";
  EXPECT_EQ(ForaDeOrdem(texto, {"CAFETEIRA ELETRICA", "10", "SEGUNDO", "20", "TERCEIRO", "30",
                                "Total:", "60"}),
            "")
      << texto;
  // The table keeps 45 characters; the column shows what fits of them.
  EXPECT_THAT(report::test::textsOf(pasta_.Impresso().documento),
              ::testing::Contains(descricao.substr(0, 45)));
  EXPECT_THAT(texto, ::testing::Not(HasSubstr(descricao.substr(45))));
}

// A bad item does not refuse the request, unlike a list that is empty: the products before it are
// printed and totalled, and the caller gets its answer.
TEST_F(RelatorioFidelidadeTest, ABadProductEndsTheListAndTheReceiptStillPrints) {
  struct Caso {
    const char* fixture;
    std::vector<std::string> trechos;
    std::string erro;
  };
  // With one good item the total is its 50 points. Without the list key, the line break at the end
  // of the request is taken as the list, so the check for an empty list passes and the first item
  // has no code. An unknown key in front of the list has the same effect, and both totals are 0.
  for (const Caso& caso : {
           Caso{"ResgateItemSemPontos",
                {"PRIMEIRO", "50", "Total:", "50"},
                "ERRO=Numero de pontos do produto não informado"},
           Caso{"ResgateSemLista",
                {"pontos", "Saldo atual:", "40", "Total:", "0"},
                "ERRO=Codigo do produto não informado"},
           Caso{"ResgateComChaveDesconhecida",
                {"pontos", "Total:", "0"},
                "ERRO=Codigo do produto não informado"},
       }) {
    SCOPED_TRACE(caso.fixture);
    PastaFidelidade pasta;
    pasta.SoltarFixture(std::string("loyalty/") + caso.fixture + ".txt");
    // expectRespondido looks at the fixture's own folder, so the answer in this local one is
    // checked directly.
    EXPECT_EQ(pasta.Ler("RETORNOECF.TXT"), kRetorno);
    const std::string texto = pasta.Texto();
    EXPECT_EQ(ForaDeOrdem(texto, caso.trechos), "") << texto;
    EXPECT_THAT(texto, ::testing::Not(HasSubstr("SEGUNDO")));
    // The error remains the last entry although the receipt was printed, so nothing is logged
    // after the list.
    EXPECT_EQ(pasta.Log().back(), ansi(caso.erro));
  }
}

// The unknown pair is not cut out with the known keys and becomes the first item,
// VL_DESCONHECIDO=1. It has no product code, so the list ends there and the CANECA behind it is
// not printed, as the test above shows by its total of 0.
TEST_F(RelatorioFidelidadeTest, AKeyBeforeTheListStartsIt) {
  pasta_.SoltarFixture("loyalty/ResgateComChaveDesconhecida.txt");
  EXPECT_THAT(pasta_.Log(), ::testing::Contains("Lista de Produtos=VL_DESCONHECIDO=1;\xBA"
                                                "CD_PRODUTO=1|DS_PRODUTO=CANECA|QT_PONTO=10"));
}

TEST_F(RelatorioFidelidadeTest, ModelTwoFootersLoseTheirTagsAndLongCouponsKeepSevenDigits) {
  pasta_.SoltarFixture("loyalty/CupomModelo2ComMarcacao.txt");
  expectRespondido();
  const std::string texto = pasta_.Texto();
  // The coupon number prints in full, but the bars hold its last seven digits, 3456789. Their
  // weighted sum is 3 + 12 + 5 + 18 + 7 + 24 + 9 = 78, so the check digit is 2. The text [/NEG]
  // stays in the footer because it is not a tag.
  EXPECT_EQ(ForaDeOrdem(texto, {"Campanha: CAMPANHA DE VERAO", "PROMOTORA LTDA", "AV. CENTRAL, 500",
                                "12.345.678/0001-95", "Cupom:", "123456789", "34567892",
                                "REGULAMENTO", "Consulte o regulamento[/NEG]"}),
            "")
      << texto;
  EXPECT_THAT(texto, ::testing::Not(HasSubstr("[CEN]")));
  // The symbol has to carry the shortened number, the same that is printed as text.
  EXPECT_THAT(report::test::decodeSymbols(pasta_.Imagem()), ElementsAre("I2/5:34567892"));
}

}  // namespace
}  // namespace bobinix
