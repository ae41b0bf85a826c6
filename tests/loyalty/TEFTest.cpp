// TEF vouchers dropped into the folder and taken by the monitor's text pass
// on the page-printer routes: the plain-text page printer into PDF files, a
// document per cut; the list layout with its barcodes, a list per piece; the
// work files and the answer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PastaFidelidade.h"
#include "format/Strings.h"
#include "loyalty/TesteCodigoBarras.h"
#include "platform/Files.h"
#include "report/ImageExport.h"
#include "report/PdfExport.h"
#include "report/ReportTesting.h"
#include "textprinter/InsCaPrinter.h"

namespace bobinix {
namespace {

using test::PastaFidelidade;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

constexpr const char* kRetorno = "   1Comando OK!\r\n";

class TEFTest : public report::test::ReportTest {
 protected:
  void SetUp() override {
    pasta_.impressora.InsPrinter1().Canvas().SetArquivoPdf(saida_ / "tef.pdf");
  }

  void Soltar(const std::string& voucher) {
    pasta_.pasta.write("TEF.TXT", voucher);
    // A file under a name just seen waits one pass.
    pasta_.ambiente.timerAtivo().Disparar();
    pasta_.ambiente.timerAtivo().Disparar();
    ASSERT_FALSE(pasta_.ambiente.trabalhos.empty());
  }
  const RegistroTrabalho& Trabalho() const { return pasta_.ambiente.trabalhos.back(); }

  void ExpectRespondido() const {
    EXPECT_FALSE(Trabalho().Falhou()) << Trabalho().erro;
    for (const char* nome : {"TEF.TXT", "TEF.TMP", "CONTEUDO.TMP"})
      EXPECT_FALSE(pasta_.Existe(nome)) << nome;
    EXPECT_EQ(pasta_.Ler("RETORNOECF.TXT"), kRetorno);
  }

  // The texts of the page route's documents, one per PDF file.
  std::vector<std::string> Documentos() const {
    std::vector<std::string> textos;
    for (int documento = 1;; ++documento) {
      const std::filesystem::path pdf = ArquivoDoDocumento(saida_ / "tef.pdf", documento);
      if (!std::filesystem::exists(pdf)) return textos;
      textos.push_back(trim(report::test::singleSpaced(
          report::test::pdfToText(QByteArray::fromStdString(readFile(pdf.string()))))));
    }
  }
  std::string Lista(size_t indice) const {
    return trim(report::test::singleSpaced(
        report::test::pdfToText(report::renderPdf(pasta_.impressos.at(indice).documento))));
  }

  test::TempDir saida_;
  PastaFidelidade pasta_;
};

TEST_F(TEFTest, ThePageRouteMakesADocumentPerCut) {
  struct Caso {
    std::string voucher;
    std::vector<std::string> documentos;
  };
  const Caso casos[] = {
      {"VIA DO CLIENTE\r\nVALOR R$ 10,00\r\n[CORTE]\r\nVIA DA LOJA\r\n",
       {"VIA DO CLIENTE VALOR R$ 10,00", "VIA DA LOJA"}},
      // The second cut starts a document before it ends one.
      {"A\r\n[CORTE]\r\n[CORTE]\r\nB\r\n", {"A", "", "B"}},
      // Empty lines after a cut open nothing; a last cut leaves nothing open.
      {"A\r\n[CORTE]\r\n\r\n\r\nB\r\n[CORTE]\r\n", {"A", "B"}},
      {"", {""}},
      {"[NEG]TOTAL[/NEG]\r\n", {"[NEG]TOTAL[/NEG]"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.voucher);
    for (const auto& arquivo : std::filesystem::directory_iterator(saida_.path()))
      std::filesystem::remove(arquivo.path());
    std::filesystem::remove(pasta_.pasta / "RETORNOECF.TXT");
    pasta_.impressora.InsPrinter1().Canvas().SetArquivoPdf(saida_ / "tef.pdf");
    Soltar(caso.voucher);
    ExpectRespondido();
    EXPECT_EQ(Documentos(), caso.documentos);
  }
}

TEST_F(TEFTest, AnAnswerNotYetTakenStaysAsItWas) {
  pasta_.pasta.write("RETORNOECF.TXT", "antes");
  Soltar("A\r\n");
  EXPECT_FALSE(Trabalho().Falhou()) << Trabalho().erro;
  EXPECT_EQ(Documentos(), std::vector<std::string>{"A"});
  EXPECT_EQ(pasta_.Ler("RETORNOECF.TXT"), "antes");
}

TEST_F(TEFTest, APageThatCannotPrintKeepsTheVoucherUnanswered) {
  pasta_.impressora.InsPrinter1().Canvas().SetArquivoPdf(saida_ / "sem-pasta" / "tef.pdf");
  Soltar("A\r\n");
  EXPECT_THAT(Trabalho().erro, HasSubstr("iniciar a impress"));
  EXPECT_EQ(pasta_.Ler("TEF.TMP"), "A\r\n");
  EXPECT_FALSE(pasta_.Existe("RETORNOECF.TXT"));
}

class TEFCodigoBarrasTest : public TEFTest {
 protected:
  void SetUp() override { pasta_.ambiente.configuracao.chkCodigoBarra = true; }
};

TEST_F(TEFCodigoBarrasTest, EachPieceIsAListOnTheDefaultPrinter) {
  Soltar("[NEG]VIA DO CLIENTE\r\n[CORTE]\r\nVIA DA LOJA\r\n");
  ExpectRespondido();
  ASSERT_EQ(pasta_.impressos.size(), 2u);
  EXPECT_EQ(Lista(0), "VIA DO CLIENTE");
  EXPECT_EQ(Lista(1), "VIA DA LOJA");
  // BOBINIX_TESTE is not installed: the system's default printer.
  EXPECT_EQ(pasta_.impressos[0].opcoes.printerName, "");
  EXPECT_FALSE(pasta_.impressos[0].opcoes.showDialog);

  // A last cut prints one more, empty, list.
  std::filesystem::remove(pasta_.pasta / "RETORNOECF.TXT");
  Soltar("A\r\n[CORTE]\r\n");
  ExpectRespondido();
  ASSERT_EQ(pasta_.impressos.size(), 4u);
  EXPECT_EQ(Lista(2), "A");
  EXPECT_EQ(Lista(3), "");
}

const report::TextItem& TextoImpresso(const report::PreparedReport& documento,
                                      const std::string& texto) {
  for (const report::PreparedPage& pagina : documento.pages)
    for (const report::PreparedBand& banda : pagina.bands)
      for (const report::PageItem& item : banda.items)
        if (const auto* achado = std::get_if<report::TextItem>(&item);
            achado != nullptr && achado->text.toStdString() == texto)
          return *achado;
  throw std::runtime_error("sem o texto " + texto);
}

TEST_F(TEFCodigoBarrasTest, TheTestVoucherShowsEveryTagAndItsBarcodes) {
  Soltar(ComprovanteTesteCodigoBarras());
  ExpectRespondido();
  ASSERT_EQ(pasta_.impressos.size(), 1u);
  const report::PreparedReport& documento = pasta_.impressos[0].documento;

  // Code 128 C takes digits in pairs: the 25 digits get a zero on the left.
  EXPECT_THAT(report::test::decodeSymbols(report::renderImage(documento, 203)),
              UnorderedElementsAre(
                  "CODE-128:01234567890123456789012345", "CODE-128:09876543210987654321098765",
                  "CODE-128:01111122222333334444455555", "CODE-128:05555544444333332222211111"));
  const std::string texto = Lista(0);
  EXPECT_THAT(texto, HasSubstr("RECIBO TROCA INDIVIDUAL ==="));
  EXPECT_THAT(texto, HasSubstr("01234567890123456789012345"));  // the digits under the bars
  EXPECT_THAT(texto, Not(HasSubstr("[")));

  struct Estilo {
    std::string texto;
    bool negrito;
    bool italico;
    report::TextAlign alinhamento;
  };
  using report::TextAlign;
  for (const Estilo& estilo : {
           Estilo{"RECIBO TROCA INDIVIDUAL", true, false, TextAlign::Left},
           Estilo{"TEXTO EM NEGRITO E ITALICO", true, true, TextAlign::Left},
           Estilo{"TEXTO EM ITALICO", false, true, TextAlign::Left},
           Estilo{"TEXTO CENTRALIZADO", false, false, TextAlign::Center},
           Estilo{"TEXTO A DIREITA", false, false, TextAlign::Right},
           Estilo{"TEXTO A ESQUERDA", false, false, TextAlign::Left},
           Estilo{"ESQUERDA", false, false, TextAlign::Left},
       }) {
    const report::TextItem& item = TextoImpresso(documento, estilo.texto);
    EXPECT_EQ(item.font.bold(), estilo.negrito) << estilo.texto;
    EXPECT_EQ(item.font.italic(), estilo.italico) << estilo.texto;
    EXPECT_EQ(item.align, estilo.alinhamento) << estilo.texto;
  }
}

// A list that fails to print leaves the voucher for the pass after the
// error, and no answer says it printed.
TEST_F(TEFCodigoBarrasTest, AListThatFailsKeepsTheVoucherUnanswered) {
  pasta_.pasta.write("logo.png", "isto nao e uma figura");
  pasta_.ambiente.configuracao.edtLogoFidel = "logo.png";
  Soltar("A\r\n[CORTE]\r\nB\r\n");
  ASSERT_TRUE(Trabalho().Falhou());
  EXPECT_THAT(Trabalho().erro, HasSubstr("Erro ao tentar exibir a tela!\r\nErro:"));
  EXPECT_TRUE(pasta_.impressos.empty());
  EXPECT_EQ(pasta_.Ler("TEF.TXT"), "A\r\n[CORTE]\r\nB\r\n");
  for (const char* nome : {"TEF.TMP", "CONTEUDO.TMP", "RETORNOECF.TXT"})
    EXPECT_FALSE(pasta_.Existe(nome)) << nome;
}

// When a later piece fails, what printed stays printed: that piece and the
// ones after it wait as the voucher, unanswered.
TEST_F(TEFCodigoBarrasTest, APieceThatFailsGoesBackWithTheOnesAfterIt) {
  pasta_.falhaNoDocumento = 2;
  Soltar("A\r\n[CORTE]\r\nB\r\n[CORTE]\r\nC\r\n");
  ASSERT_TRUE(Trabalho().Falhou());
  EXPECT_THAT(Trabalho().erro, HasSubstr("impressora desligada"));
  ASSERT_EQ(pasta_.impressos.size(), 1u);
  EXPECT_EQ(Lista(0), "A");
  EXPECT_EQ(pasta_.Ler("TEF.TXT"), "B\r\n[CORTE]\r\nC\r\n");
  for (const char* nome : {"TEF.TMP", "CONTEUDO.TMP", "RETORNOECF.TXT"})
    EXPECT_FALSE(pasta_.Existe(nome)) << nome;
}

}  // namespace
}  // namespace bobinix
