// bobinix-cli's report route, run as a user runs it without a display: the
// page printer's layouts into PDF, HTML and PNG files and through a real
// CUPS queue.

#include <gmock/gmock.h>

#include <QImage>
#include <chrono>
#include <cstdlib>

#include "cli/ExecucaoCli.h"
#include "platform/Files.h"
#include "posprinter/device/LoopbackListener.h"
#include "report/CupsQueue.h"
#include "report/ReportTesting.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using namespace std::chrono_literals;
using test::Execucao;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;

// Quoted for the command line, ready to be joined to a subcommand and its options.
std::string amostra(const std::string& relativo) {
  return "\"" + test::fixturePath(relativo).string() + "\"";
}

// Fixture paths are known once the test runs (BX_FIXTURES).
std::string venda() {
  return amostra("sat/cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml");
}
std::string nfce() {
  return amostra("nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml");
}
std::string offline() {
  return amostra("nfce/nfce-4.00-hom-tpemis9-offline-sem-protocolo.xml");
}

class RotaRelatorio : public ::testing::Test {
 protected:
  // As a server or a script runs it: no display to draw on.
  void SetUp() override {
    // Removed from the test's own environment, which each run of the tool inherits. Without
    // QT_QPA_PLATFORM the tool gets no hint from outside on how to draw with no display.
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      ::unsetenv(variavel);
  }

  Execucao executar(const std::string& argumentos) const {
    return test::executarCli(pasta_, argumentos);
  }
  std::string arquivo(const std::string& nome) const { return (pasta_ / nome).string(); }
  // The PDF helpers take a QByteArray, so the file is read whole and converted, binary bytes
  // included.
  QByteArray lido(const std::string& nome) const {
    return QByteArray::fromStdString(readFile(arquivo(nome)));
  }

  // GoogleTest builds a new fixture object for each test, so the folder is shared by the runs of
  // one test and not between tests.
  test::TempDir pasta_;
};

// Every sample, full, summary and cancelled, in each file format: what a
// person finds in it.
TEST_F(RotaRelatorio, EverySampleGoesToPDFHTMLAndPNG) {
  struct Caso {
    std::string argumentos;
    std::string texto;    // in the PDF and the HTML
    std::string simbolo;  // read from the picture
  };
  // The bar after the 44 digits makes the match cover the complete key and not merely its
  // beginning.
  const std::string qrVenda = "QR-Code:35150808723218000186599000040190000241114257|";
  // The symbol is compared as a prefix. A bare "QR-Code:" therefore accepts any QR Code, while the
  // CODE-128 case asks for the first 22 digits of a key.
  for (const Caso& caso : {
           Caso{"cfe " + venda(), "TOTAL R$ 1.528,00", qrVenda},
           Caso{"cfe " + venda() + " --summary", "Troco R$ 442,00", qrVenda},
           Caso{"cfe " + venda() + " --cancel " +
                    amostra("sat/cfecanc-0.06-hom-da-venda-31itens.xml"),
                "CANCELAMENTO", "CODE-128:3515080872321800018659"},
           Caso{"nfce " + nfce(), "VALOR A PAGAR R$ 92,00", "QR-Code:"},
           Caso{"nfce " + nfce() + " --summary", "FORMA DE PAGAMENTO Valor Pago", "QR-Code:"},
           Caso{"nfce " +
                    amostra("nfce/nfce-4.00-tpemis9-protocolo-com-retevento-cancelamento.xml") +
                    " --cancel",
                "DOCUMENTO CANCELADO", "QR-Code:"},
       }) {
    const Execucao execucao = executar(caso.argumentos + " --pdf \"" + arquivo("d.pdf") + "\"");
    // Fatal because each case writes to the same names: after a failed run, d.pdf could still be
    // the one from the case before, and the text check would read the wrong document.
    ASSERT_EQ(execucao.status, 0) << caso.argumentos << "\n" << execucao.erros;
    // The PDF text is reduced to single spaces first, so the distance between a label and its
    // value in the layout does not matter.
    EXPECT_THAT(report::test::singleSpaced(report::test::pdfToText(lido("d.pdf"))),
                HasSubstr(caso.texto))
        << caso.argumentos;

    ASSERT_EQ(executar(caso.argumentos + " --html \"" + arquivo("d.html") + "\"").status, 0);
    // The HTML is searched as it is, tags included, so only the first eight characters are asked
    // for, such as "TOTAL R$" from "TOTAL R$ 1.528,00"; markup further along may split the rest.
    EXPECT_THAT(readFile(arquivo("d.html")), HasSubstr(caso.texto.substr(0, 8))) << caso.argumentos;

    ASSERT_EQ(executar(caso.argumentos + " --png \"" + arquivo("d.png") + "\"").status, 0);
    // A picture that cannot be loaded gives a null image, with no symbols to find, and any_of on
    // an empty list is false, so the case fails.
    const QImage imagem(QString::fromStdString(arquivo("d.png")));
    const std::vector<std::string> simbolos = report::test::decodeSymbols(imagem);
    EXPECT_TRUE(std::ranges::any_of(simbolos, [&](const std::string& lido) {
      return lido.starts_with(caso.simbolo);
    })) << caso.argumentos;
  }
}

// In a file the two copies are two pages of one document, the consumer's first.
// PrintingByNameReachesTheCUPSQueue checks the same note on a printer, where they are separate
// jobs.
TEST_F(RotaRelatorio, AnOfflineNFCeWithoutProtocolGivesBothCopiesInOneFile) {
  ASSERT_EQ(executar("nfce " + offline() + " --pdf \"" + arquivo("vias.pdf") + "\"").status, 0);
  EXPECT_EQ(report::test::pdfInfoField(lido("vias.pdf"), "Pages"), "2");
  report::test::expectInOrder(report::test::singleSpaced(report::test::pdfToText(lido("vias.pdf"))),
                              {"Via Consumidor", "Via Empresa"});
}

TEST_F(RotaRelatorio, ThePaperWidthCanBeAskedFor) {
  ASSERT_EQ(
      executar("cfe " + venda() + " --paper-width 230 --pdf \"" + arquivo("e.pdf") + "\"").status,
      0);
  // The option does not count in millimetres: 230 gives a page 61 mm wide. The second run, without
  // the option, gives the receipt's 80 mm. The tolerance of 0.2 leaves room for rounding in the
  // PDF's page size.
  EXPECT_NEAR(report::test::pdfPageSizeMm(lido("e.pdf")).first, 61, 0.2);
  ASSERT_EQ(executar("nfce " + nfce() + " --pdf \"" + arquivo("d.pdf") + "\"").status, 0);
  EXPECT_NEAR(report::test::pdfPageSizeMm(lido("d.pdf")).first, 80, 0.2);
}

TEST_F(RotaRelatorio, PrintingByNameReachesTheCUPSQueue) {
  report::test::CupsQueue::expectScheduler();
  // The queue is built on this listener, which plays the printer, so it is declared first and
  // outlives the queue.
  test::LoopbackListener impressora;
  const report::test::CupsQueue fila(impressora);
  ASSERT_EQ(executar("cfe " + venda() + " --printer " + fila.name()).status, 0);
  // The tool may return before CUPS has delivered the job, so the test waits up to 30 seconds for
  // job 0. The check of the first five bytes shows that the queue received a PDF, and it must hold
  // before the text is extracted.
  const std::string extrato = impressora.received(0, 30s);
  ASSERT_EQ(extrato.substr(0, 5), "%PDF-");
  EXPECT_THAT(report::test::pdfToText(QByteArray::fromStdString(extrato)),
              HasSubstr("TANCA INFORMATICA EIRELI"));

  // The monitor's two copies of an offline NFC-e: two jobs.
  ASSERT_EQ(executar("nfce " + offline() + " --printer " + fila.name()).status, 0);
  const auto texto = [&](size_t trabalho) {
    return report::test::singleSpaced(
        report::test::pdfToText(QByteArray::fromStdString(impressora.received(trabalho, 30s))));
  };
  // Jobs are numbered from the start of the listener: the sale above was 0, so the two copies are
  // 1 and 2, in that order.
  EXPECT_THAT(texto(1), HasSubstr("Via Consumidor"));
  EXPECT_THAT(texto(2), HasSubstr("Via Empresa"));
}

TEST_F(RotaRelatorio, MistakesAreReportedInPortuguese) {
  struct Caso {
    std::string argumentos;
    std::string mensagem;
  };
  // The first two cases choose two outputs, the third gives a page option without a page output,
  // and the last names a queue that should not exist on the computer.
  for (const Caso& caso : {
           Caso{"cfe " + venda() + " --pdf a.pdf --html a.html",
                "Use --pdf ou --html, não os dois"},
           Caso{"nfce " + nfce() + " --port FILE:x.prn --png a.png",
                "Use --port ou --png, não os dois"},
           Caso{"nfce " + nfce() + " --paper-width 230",
                "--paper-width vale só com --pdf, --html, --png ou --printer"},
           Caso{"nfce " + nfce() + " --printer BOBINIX_SEM_FILA",
                "Impressora não encontrada [BOBINIX_SEM_FILA]"},
       }) {
    const Execucao execucao = executar(caso.argumentos);
    EXPECT_NE(execucao.status, 0) << caso.argumentos;
    // The program's name is joined to the expected text, so the sentence must come directly after
    // the prefix; what follows it is left free.
    EXPECT_THAT(execucao.erros, HasSubstr("bobinix-cli: " + caso.mensagem)) << caso.argumentos;
  }
}

}  // namespace
}  // namespace bobinix
