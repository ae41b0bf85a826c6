// The window's report printers and the fiscal jobs' page routes: what the
// settings and the jobs give them shows on what they print.

#include "monitor/RelatoriosMonitor.h"

#include <gmock/gmock.h>

#include <vector>

#include "base/Ansi.h"
#include "monitor/ComponentesMonitor.h"
#include "platform/Files.h"
#include "posprinter/raster/ImageException.h"
#include "report/PdfExport.h"
#include "report/ReportTesting.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using report::PreparedReport;
using report::test::readAsPdf;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kOffline = "nfce/nfce-4.00-hom-tpemis9-offline-sem-protocolo.xml";
constexpr const char* kComProtocolo = "nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml";
constexpr const char* kVenda = "sat/cfe-0.07-prod-desconto-item-debito.xml";

// Both printers hand their finished documents to one vector, in print order, so a test reads two
// copies at indexes 0 and 1 and the latest print at back(). No real printer is needed while
// DestinoPreparado is set.
class PaginasMonitor : public report::test::ReportTest {
 protected:
  PaginasMonitor() {
    // The callback holds this, so it may run only while the fixture lives.
    const auto guarda = [this](PreparedReport documento) {
      documentos_.push_back(std::move(documento));
    };
    relatorios_.BxSATExtratoReport1.DestinoPreparado = guarda;
    relatorios_.BxNFeDANFCeReport1.DestinoPreparado = guarda;
  }

  TBxNFe& carregaNFCe(const char* fixture) {
    TBxNFe& componente = componentes_.BxNFe1;
    // The same component serves repeated loads in a test, so it is emptied first and the next
    // print sees just this file's note.
    componente.NotasFiscais.Clear();
    componente.NotasFiscais.CarregaArquivo(ansiPath(test::fixturePath(fixture)));
    return componente;
  }
  TBxSAT& carregaCFe() {
    componentes_.BxSAT1.CFe().CarregaXML(ansiPath(test::fixturePath(kVenda)));
    return componentes_.BxSAT1;
  }
  double larguraMm(const PreparedReport& documento) const { return documento.pages.at(0).widthMm; }

  ComponentesMonitor componentes_;
  RelatoriosMonitor relatorios_;
  std::vector<PreparedReport> documentos_;
};

TEST_F(PaginasMonitor, AnOfflineNFCeWithoutProtocolPrintsBothCopiesWithTheSettingsGeometry) {
  TBxNFe& componente = carregaNFCe(kOffline);
  PedidoDANFe pedido;
  pedido.duasVias = true;
  // A width of 230 in the settings comes out as a 61 mm page; 302 in the CFe test below gives 80
  // mm.
  pedido.geometria.LarguraBobina = 230;
  relatorios_.ImprimirDANFe(componente, pedido, "");
  ASSERT_EQ(documentos_.size(), 2u);
  EXPECT_THAT(readAsPdf(documentos_[0]), HasSubstr("Via Consumidor"));
  EXPECT_THAT(readAsPdf(documentos_[1]), HasSubstr("Via Empresa"));
  EXPECT_EQ(larguraMm(documentos_[1]), 61);
  // Printing the company copy must not leave the printer set to it: the flag is at consumer again
  // for the next job.
  EXPECT_TRUE(relatorios_.BxNFeDANFCeReport1.CopiaConsumidor);

  // One copy, on the printer's own geometry: the geometry stays.
  relatorios_.BxNFeDANFCeReport1.ImprimeEmUmaLinha = true;
  // The empty request carries no width, yet the page is 61 mm and not the 80 mm of an untouched
  // printer, because the earlier job's width remains on the printer object.
  relatorios_.ImprimirDANFe(carregaNFCe(kComProtocolo), {}, "");
  ASSERT_EQ(documentos_.size(), 3u);
  EXPECT_EQ(larguraMm(documentos_[2]), 61);
  // Items on two lines: the description alone on the first.
  EXPECT_THAT(readAsPdf(documentos_[2]),
              HasSubstr("001 1173 Abraçadeira de testea com o nome bem grande 1000 UN X"));
}

TEST_F(PaginasMonitor, TheWindowsPrintersPrintWithTheirDesignValues) {
  // An empty geometry leaves the design width in force: 74 mm for the extrato, and 80 mm for the
  // DANFE with an empty request.
  relatorios_.ImprimirExtratoCFe(carregaCFe(), TipoExtratoCFe::Venda, {});
  // This reference points into documentos_ and must not be used after the next print, whose
  // push_back may move the elements.
  const PreparedReport& extrato = documentos_.back();
  EXPECT_EQ(larguraMm(extrato), 74);
  EXPECT_THAT(readAsPdf(extrato), HasSubstr("Projeto Bobinix - www.bobinix.com.br"));

  relatorios_.ImprimirDANFe(carregaNFCe(kComProtocolo), {}, "");
  const std::string danfe = readAsPdf(documentos_.back());
  EXPECT_THAT(danfe, HasSubstr("Empresa teste CNPJ: 10.845.180/0001-66"));
  EXPECT_THAT(danfe, HasSubstr("Marevolt by Quendar co."));
  EXPECT_EQ(larguraMm(documentos_.back()), 80);

  relatorios_.ImprimirDANFeCancelada(carregaNFCe(kComProtocolo));
  EXPECT_THAT(readAsPdf(documentos_.back()), HasSubstr("DOCUMENTO CANCELADO"));
}

TEST_F(PaginasMonitor, TheCFeRouteTakesTheJobsGeometryAndTwoLineItems) {
  GeometriaRelatorio geometria;
  geometria.LarguraBobina = 302;
  geometria.MargemEsquerda = 4;
  // Resumo leaves out the items, so the product code must be absent; the same sale printed as
  // Venda shows it.
  relatorios_.ImprimirExtratoCFe(carregaCFe(), TipoExtratoCFe::Resumo, geometria);
  EXPECT_EQ(larguraMm(documentos_.back()), 80);
  EXPECT_THAT(readAsPdf(documentos_.back()), Not(HasSubstr("SUCO4233")));

  relatorios_.ImprimirExtratoCFe(carregaCFe(), TipoExtratoCFe::Venda, {});
  EXPECT_THAT(readAsPdf(documentos_.back()),
              HasSubstr("SUCO4233 Suco de Tangerina Integral Mitto 1L 1 UND X 16,50"));
}

TEST_F(PaginasMonitor, TheSettingsLogoGoesInTheNFCeBoxAndOnTheExtrato) {
  const std::string logo = ansiPath(test::fixturePath("raster/Rgb10x2.png"));
  // Finds the first picture in the named band of the latest document's first page. With none it
  // returns an empty QRectF, whose 0 by 0 size fails the comparison with 10 by 2.
  const auto figura = [this](const char* banda) {
    for (const report::PageItem& item :
         report::test::bandNamed(documentos_.back().pages.at(0), banda).items)
      if (const auto* imagem = std::get_if<report::PictureItem>(&item)) return imagem->rect;
    return QRectF();
  };
  relatorios_.ImprimirDANFe(carregaNFCe(kComProtocolo), {}, logo);
  EXPECT_EQ(figura("rlbDadosCliche").size(), QSizeF(10, 2));

  // The DANFE takes its logo as an argument of the print call; the extrato call has no such
  // argument and relies on the settings applied beforehand.
  relatorios_.AplicarConfiguracao({}, logo);
  relatorios_.ImprimirExtratoCFe(carregaCFe(), TipoExtratoCFe::Venda, {});
  EXPECT_EQ(figura("rlbCabecalho").size(), QSizeF(10, 2));
}

// Off screen no preview can be shown: with it asked for, the document goes
// to the settings' printer (here one that does not exist).
TEST_F(PaginasMonitor, TheSettingsNameThePrinterAndAPreviewOffScreenPrintsDirectly) {
  // Without a destination the reports go on to the printer, which is the path this test needs.
  relatorios_.BxSATExtratoReport1.DestinoPreparado = nullptr;
  relatorios_.BxNFeDANFCeReport1.DestinoPreparado = nullptr;
  Configuracao configuracao;
  configuracao.CheckPreview = true;
  configuracao.edtImpressora = "BOBINIX_SEM_FILA";
  const test::TempDir pasta;
  const std::string logoRuim = ansiPath(pasta.write("logo.jpg", "não é uma figura"));
  // The picture's error comes after everything else is set.
  EXPECT_THROW(relatorios_.AplicarConfiguracao(configuracao, logoRuim), EBxImage);

  // Both messages name the queue, which shows that the printer name was stored before
  // AplicarConfiguracao threw.
  const std::string semFila = ansi("Impressora não encontrada [BOBINIX_SEM_FILA]");
  EXPECT_EQ(test::errorMessage(
                [&] { relatorios_.ImprimirExtratoCFe(carregaCFe(), TipoExtratoCFe::Venda, {}); }),
            semFila);
  // The logo is emptied so that the error expected next is the printer's and not the picture's.
  relatorios_.BxNFeDANFCeReport1.Logo.clear();
  EXPECT_EQ(
      test::errorMessage([&] { relatorios_.ImprimirDANFe(carregaNFCe(kComProtocolo), {}, ""); }),
      semFila);
}

}  // namespace
}  // namespace bobinix
