// The NFC-e DANFE report as a person reads it: the PDF's text in band
// order, the QR Code read back from the picture, the bands each rule prints
// or leaves out, the files and errors of the print operations.

#include "nfce/NFeDANFCeReport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/Ansi.h"
#include "format/DocumentNumbers.h"
#include "format/TextShaping.h"
#include "nfce/BxNFe.h"
#include "nfce/NFe.h"
#include "nfce/NFeDANFCeReportFr.h"
#include "nfce/NFeTestSupport.h"
#include "platform/Files.h"
#include "posprinter/raster/ImageException.h"
#include "report/ImageExport.h"
#include "report/PdfExport.h"
#include "report/ReportTesting.h"
#include "report/TextMetrics.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

using report::PreparedReport;
using report::test::expectInOrder;
using report::test::hasBand;
using report::test::readAsPdf;
using ::testing::HasSubstr;
using ::testing::Not;

// Drives the report object through its print operations and checks what comes out at three levels:
// the bands and items of the prepared document, the text of the PDF made from it, and the rendered
// picture. A test loads an XML into componente_, changes the note or the report's settings in
// place and prints with nullptr, which makes the report take the loaded note. While
// DestinoPreparado is set, the prepared document lands in documentos_, whose last entry is the
// print just made. The tests of PDF files and of failures clear that callback so that the
// operation goes on to its real destination.
constexpr const char* kCompleta = "nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml";
constexpr const char* kOffline = "nfce-4.00-hom-tpemis9-offline-sem-protocolo.xml";
constexpr const char* kCancelada = "nfce-4.00-tpemis9-protocolo-com-retevento-cancelamento.xml";
constexpr const char* kProducao = "nfce-3.10-prod-protocolo-5itens-debito-linhaunica.xml";
constexpr const char* kNaoEnviada = "itens-nitem-1-2-5-sem-dest.xml";

// Shares one component, one report bound to it and the list of captured documents among the
// helpers. The members are destroyed in reverse order, so danfe_ goes before the componente_ it
// was given. The setup is built anew for each test, so settings changed in one do not reach
// another.
class DANFCeReport : public report::test::ReportTest {
 protected:
  DANFCeReport() {
    danfe_.SetBxNFe(&componente_);
    // The document arrives by value and is moved into the list, so it outlives the print call. The
    // lambda holds this, which is sound because the report and the list belong to the same object.
    danfe_.DestinoPreparado = [this](PreparedReport documento) {
      documentos_.push_back(std::move(documento));
    };
  }

  // Clears the list first so that Items(0) is the file just loaded. The reference points into the
  // component: edits made through it show in the next print, and a later carrega leaves it
  // dangling.
  TNFe& carrega(const char* fixture) {
    componente_.NotasFiscais.Clear();
    test::carregaNFe(componente_, fixture);
    return componente_.NotasFiscais.Items(0).NFe;
  }
  // Needs DestinoPreparado set, since back() on an empty list is undefined. The reference is good
  // until the next print, when push_back may move the vector's storage.
  const PreparedReport& danfe() {
    danfe_.ImprimirDANFE(nullptr);
    return documentos_.back();
  }
  // The same capture for the cancellation, into the same list, so a cancellation also replaces
  // what back() gives.
  const PreparedReport& cancelamento() {
    danfe_.ImprimirCancelamentoNFCe(nullptr);
    return documentos_.back();
  }

  TBxNFe componente_;
  TBxNFeDANFCeReport danfe_;
  std::vector<PreparedReport> documentos_;
};

// Looks on the first page only, in band order and then item order, and returns the first text that
// begins with inicio, upper and lower case told apart. The pointer leads into documento and must
// not outlive it; nullptr means no such text. A document without pages makes at(0) throw.
const report::TextItem* textoDesenhado(const PreparedReport& documento, const QString& inicio) {
  for (const report::PreparedBand& banda : documento.pages.at(0).bands)
    for (const report::PageItem& item : banda.items)
      if (const auto* texto = std::get_if<report::TextItem>(&item))
        if (texto->text.startsWith(inicio)) return texto;
  return nullptr;
}

TEST_F(DANFCeReport, TheSaleReadsBandByBand) {
  carrega(kCompleta);
  // Brings the trade name line expected on top, above the line that starts with the CNPJ.
  danfe_.ImprimeNomeFantasia = true;
  const std::string lido = readAsPdf(danfe());
  // The amounts hang together: 10.000,00 less 0,98 gives the net 9.999,02, and 104,00 less 12,00
  // gives the 92,00 to pay. The list goes from item 001 straight to 004, so it does not pin the
  // items between. The homologation notice stands twice because it is expected both above the
  // items and below the protocol.
  expectInOrder(lido, {
                          "Empresa teste",
                          "CNPJ: 10.845.180/0001-66 Empresa teste",
                          "R GEREMIAS EUGENIO DA SILVA, 85 SERRARIA - BRACO DO TROMBUDO - SC "
                          "88113-160 Fone: (48)3257-9854 I.E.: 255.916.191",
                          "DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA",
                          "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO SEM VALOR FISCAL",
                          "# Cód Descrição Qtd Un Vl Unit. Vl Total",
                          "001 1173 Abraçadeira de testea com o nome bem grande",
                          "1000 UN X 10.000,00 10.000,00",
                          "Desconto -0,98",
                          "Valor Líquido 9.999,02",
                          "004 1173 Abraçadeira",
                          "QTD. TOTAL DE ITENS 004",
                          "VALOR TOTAL R$ 104,00",
                          "Descontos R$ -12,00",
                          "VALOR A PAGAR R$ 92,00",
                          "FORMA DE PAGAMENTO Valor Pago",
                          "Crédito Loja 20,67",
                          "Cheque 15,00",
                          "Consulte pela Chave de Acesso em",
                          "www.sefaz.am.gov.br/nfce/consulta",
                          "4220 0310 8451 8000 0166 5500 1000 0016 2911 8291 0233",
                          "CONSUMIDOR CNPJ: 18.191.228/0001-71",
                          "John Doe",
                          "Rua Tijucas 99 dwdwa Centro TIJUCAS",
                          "NFC-e nº 000001629 Série 001 24/03/2020 13:33:20",
                          "Protocolo de Autorização: 342200000151784",
                          "Data de Autorização 24/03/2020 15:36:14",
                          "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO SEM VALOR FISCAL",
                          "DOCUMENTO EMITIDO POR ME OU EPP",
                          "Projeto Bobinix",
                      });
  // This sale carries a protocol, has no change and is not being cancelled, so the copy name, the
  // change line and the cancelled mark must all be missing.
  EXPECT_THAT(lido, Not(HasSubstr("Via ")));
  EXPECT_THAT(lido, Not(HasSubstr("Troco")));
  EXPECT_THAT(lido, Not(HasSubstr("NFC-e CANCELADA")));
}

TEST_F(DANFCeReport, TheSummaryLeavesOutTheLegendAndTheItems) {
  carrega(kCompleta);
  danfe_.ImprimirDANFEResumido(nullptr);
  // Refers to the last list entry, so all checks on the summary come before the next danfe() call.
  const PreparedReport& resumido = documentos_.back();
  // Checked by band name as well as by text, because a band left in place without text would still
  // take up paper.
  for (const char* banda : {"rlbLegenda", "rlbDetItem", "rlbDescItem", "rlbGap"})
    EXPECT_FALSE(hasBand(resumido, banda)) << banda;
  const std::string lido = readAsPdf(resumido);
  EXPECT_THAT(lido, Not(HasSubstr("Abraçadeira")));
  // The count still says 004 although no item is printed: the totals come from the document, not
  // from the bands shown.
  expectInOrder(lido,
                {"DOCUMENTO AUXILIAR", "QTD. TOTAL DE ITENS 004", "VALOR A PAGAR R$ 92,00",
                 "FORMA DE PAGAMENTO", "Consulte pela Chave de Acesso em", "CONSUMIDOR CNPJ"});

  // ImprimeItens off makes every DANFE a summary.
  danfe_.ImprimeItens = false;
  EXPECT_FALSE(hasBand(danfe(), "rlbDetItem"));
}

TEST_F(DANFCeReport, TheQRCodeIsTheDocumentsOwnOrOneBuiltFromItsData) {
  TNFe& nfe = carrega(kCompleta);
  // The bytes of the UTF-8 byte order mark, which the decoded QR Code is expected to carry before
  // its content.
  const std::string bom = "\xEF\xBB\xBF";
  // Reads the code back from a picture at 203 dots per inch, a usual density of receipt printers,
  // so the test fails if the modules become too small to decode.
  EXPECT_EQ(report::test::readQRCode(report::renderImage(danfe(), 203)).bytes,
            bom + nfe.infNFeSupl.qrCode);

  // Loading again empties the component's list, so nfe from above must not be used from here on.
  TNFe& semQRCode = carrega(kProducao);
  // Empties the whole supplement, both the QR Code and the consultation address, so that the
  // report has to work out the two of them.
  semQRCode.infNFeSupl = {};
  const std::string construido = danfe_.ConteudoQRCodeNFCe(semQRCode);
  // Without this check an empty result would still match below, as a code holding just the byte
  // order mark.
  EXPECT_NE(construido, "");
  EXPECT_EQ(report::test::readQRCode(report::renderImage(danfe(), 203)).bytes, bom + construido);
  // Reads the document printed in the line above instead of printing a third time.
  EXPECT_THAT(readAsPdf(documentos_.back()), HasSubstr(danfe_.URLConsultaNFCe(semQRCode)));
}

TEST_F(DANFCeReport, OfflineWithoutProtocolShowsTheContingencyAndTheCopy) {
  carrega(kOffline);
  const PreparedReport& empresa = danfe();
  // Looks the band up by name; the text further down shows the notice twice, and this is the band
  // whose background matters.
  const report::PreparedBand& faixa =
      report::test::bandNamed(empresa.pages.at(0), "rlbMsgContingencia");
  // Stops the test here if the band has no items, as front() on an empty list is undefined.
  ASSERT_FALSE(faixa.items.empty());
  // The fill has to be the band's first item. get_if gives nullptr for another kind of item, which
  // the next assertion turns into a failure instead of a crash.
  const auto* fundo = std::get_if<report::FillItem>(&faixa.items.front());
  ASSERT_NE(fundo, nullptr);
  EXPECT_EQ(fundo->color, QColor(0xC0, 0xC0, 0xC0));
  // The contingency notice is expected once before and once after the line with the number, and
  // that line ends in the name of the copy, "Via Empresa" by default.
  expectInOrder(readAsPdf(empresa), {"EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO SEM VALOR FISCAL",
                                     "EMITIDA EM CONTINGÊNCIA Pendente de Autorização",
                                     "NFC-e nº 000165439 Série 001 01/10/2018 07:28:14 Via Empresa",
                                     "EMITIDA EM CONTINGÊNCIA Pendente de Autorização"});

  // The same note printed again: just the name of the copy changes.
  danfe_.CopiaConsumidor = true;
  EXPECT_THAT(readAsPdf(danfe()), HasSubstr("01/10/2018 07:28:14 Via Consumidor"));
}

TEST_F(DANFCeReport, AnUnsentNoteShowsItInRedInPlaceOfTheKey) {
  carrega(kNaoEnviada);
  const PreparedReport& documento = danfe();
  // The prefix stops before the first accented letter, and its capital E keeps it from matching a
  // line that starts with "NFC-e nº".
  const report::TextItem* aviso = textoDesenhado(documento, "NFC-E N");
  ASSERT_NE(aviso, nullptr);
  EXPECT_EQ(aviso->text, QString::fromUtf8("NFC-E NÃO ENVIADA PARA SEFAZ"));
  // The colour is read from the prepared item, since the text taken from the PDF does not show it.
  EXPECT_EQ(aviso->font.color, QColor(Qt::red));
  EXPECT_THAT(readAsPdf(documento), HasSubstr("CONSUMIDOR NÃO IDENTIFICADO"));
}

// Both identifying fields are set in each case, so nothing of the fixture's own consumer document
// is left to decide the outcome.
TEST_F(DANFCeReport, TheConsumerIsNamedByTheDocumentItCarries) {
  struct Caso {
    const char* cnpjCpf;
    const char* estrangeiro;
    std::string linha;
    bool nome;  // the consumer's name under it
  };
  // The length tells the two Brazilian documents apart: 12345678909 has 11 digits and is printed
  // as a CPF, 18191228000171 has 14 and is printed as a CNPJ. The foreign id is used when that
  // field is empty.
  for (const Caso& caso : {
           Caso{"12345678909", "", "CONSUMIDOR CPF: 123.456.789-09", true},
           Caso{"18191228000171", "", "CONSUMIDOR CNPJ: 18.191.228/0001-71", true},
           Caso{"", "AB123", "CONSUMIDOR Id. Estrangeiro: AB123", true},
           Caso{"", "", "CONSUMIDOR NÃO IDENTIFICADO", false},
       }) {
    // Loads the file again in each turn, which undoes the changes of the case before.
    TNFe& nfe = carrega(kCompleta);
    nfe.Dest.CNPJCPF = caso.cnpjCpf;
    nfe.Dest.idEstrangeiro = caso.estrangeiro;
    const std::string lido = readAsPdf(danfe());
    EXPECT_THAT(lido, HasSubstr(caso.linha));
    // The name stays in the loaded note in all four cases, as just the two ids are replaced. In
    // the last case it must therefore be left out although the document has it.
    EXPECT_EQ(lido.find("John Doe") != std::string::npos, caso.nome) << caso.linha;
  }
}

TEST_F(DANFCeReport, ItemDiscountsAndAdditionsHaveTheirBands) {
  TNFe& nfe = carrega(kProducao);
  nfe::TProd& soDesconto = nfe.Det[0].Prod;
  // The first item gets a discount and no addition set here, the second an addition and no
  // discount set here, to try the two halves of the band apart.
  soDesconto.vDesc = Currency::fromDouble(1);
  nfe::TProd& soAcrescimo = nfe.Det[1].Prod;
  soAcrescimo.vOutro = Currency::fromDouble(2);
  const PreparedReport& documento = danfe();
  // Collects the heights in item order. Two entries are expected although the sale goes on to item
  // 003, so an item with neither value gets no band.
  std::vector<double> alturas;
  for (const report::PreparedBand& banda : documento.pages.at(0).bands)
    if (banda.name == "rlbDescItem") alturas.push_back(banda.rect.height());
  EXPECT_EQ(alturas, (std::vector<double>{24, 12}));
  // The expected net values are worked out from the loaded items, so they follow the fixture.
  // ValorBR gives the program's own encoding, hence the conversion to UTF-8 before comparing with
  // the PDF's text.
  const std::string liquido = ValorBR(soDesconto.vProd - soDesconto.vDesc);
  // The second item shows "Desconto -0,00" above its addition: once the band exists, the discount
  // line is printed even at zero.
  expectInOrder(
      readAsPdf(documento),
      {"Desconto -1,00", "Valor Líquido " + ansiToUtf8(liquido), "002", "Desconto -0,00",
       "Acréscimo +2,00",
       "Valor Líquido " + ansiToUtf8(ValorBR(soAcrescimo.vProd + soAcrescimo.vOutro)), "003"});

  // The values are still in the note; the setting alone takes the bands away.
  danfe_.ImprimeDescAcrescItem = false;
  EXPECT_FALSE(hasBand(danfe(), "rlbDescItem"));
}

TEST_F(DANFCeReport, TheChangeIsTheDocumentsOrTheDefault) {
  struct Caso {
    double troco;
    double padrao;
    const char* linha;  // none: no change band
  };
  // A change in the document wins over the default: 0 with default 5 prints 5,00, 3 with default 5
  // prints 3,00, and 0 with 0 prints no band.
  for (const Caso& caso :
       {Caso{0, 5, "Troco R$ 5,00"}, Caso{3, 5, "Troco R$ 3,00"}, Caso{0, 0, nullptr}}) {
    TNFe& nfe = carrega(kCompleta);
    nfe.pag.vTroco = Currency::fromDouble(caso.troco);
    danfe_.vTrocoPadrao = Currency::fromDouble(caso.padrao);
    const PreparedReport& documento = danfe();
    EXPECT_EQ(hasBand(documento, "rlbTroco"), caso.linha != nullptr) << caso.troco;
    // HasSubstr cannot be built from a null pointer, so the text is checked just where a line is
    // expected.
    if (caso.linha) {
      EXPECT_THAT(readAsPdf(documento), HasSubstr(caso.linha));
    }
  }
}

TEST_F(DANFCeReport, WithTheQRCodeBesideItTheConsumerGoesThereToo) {
  carrega(kOffline);
  danfe_.ImprimeQRCodeLateral = true;
  const PreparedReport& documento = danfe();
  // The two bands used in the stacked layout must be gone, or the consumer and the code would be
  // printed twice.
  EXPECT_FALSE(hasBand(documento, "rlbConsumidor"));
  EXPECT_FALSE(hasBand(documento, "rlbQRCode"));
  const report::PreparedBand& lateral =
      report::test::bandNamed(documento.pages.at(0), "rlbQRLateral");
  // Joins the texts of this one band, in item order, so that a match elsewhere on the page cannot
  // satisfy the check.
  std::string lado;
  for (const report::PageItem& item : lateral.items)
    if (const auto* texto = std::get_if<report::TextItem>(&item))
      lado += texto->text.toStdString() + " ";
  // The notices come in shorter pieces than in the stacked layout, "EMITIDA EM" and "CONTINGÊNCIA"
  // apart, as the column beside the code is narrower.
  expectInOrder(lado, {"CONSUMIDOR", "NFC-e nº 000165439", "EMITIDA EM", "CONTINGÊNCIA",
                       "Pendente de Autorização", "EMITIDA EM AMBIENTE DE"});
  EXPECT_GE(lateral.rect.height(), 137);
}

TEST_F(DANFCeReport, ItemLinesFillTheirMemosAsTheColumnHelpersMeasure) {
  TNFe& nfe = carrega(kProducao);
  // Puts the item on a single line, the form in which the description is cut to the room that is
  // left.
  danfe_.ImprimeEmUmaLinha = true;
  const PreparedReport& documento = danfe();
  const report::PreparedBand& item = report::test::bandNamed(documento.pages.at(0), "rlbDetItem");
  // std::get throws if the band's first item is not a text, so a changed item order ends the test
  // here.
  const auto& linha = std::get<report::TextItem>(item.items.at(0));
  const double memo = linha.box.width();
  // Measured with the item's own font, as the width of the same characters differs from font to
  // font. With a memo 250 wide, the text would have to measure from 240 to 250.
  const double usada = report::lineWidth(linha.text, linha.font);
  // The fewest description characters that reach the memo less 10 pixels.
  EXPECT_GE(usada, memo - 10);
  // The upper bound: filling the line must not push the text past its memo.
  EXPECT_LE(usada, memo);
  EXPECT_TRUE(linha.text.startsWith("001 " + QString::fromStdString(nfe.Det[0].Prod.cProd)));
}

// The plain loops, one character at a time: the searches give what they do.
using DANFCeColumns = report::test::ReportTest;

TEST_F(DANFCeColumns, JustificaColunasAndTheDescriptionSlotMatchTheOneByOneLoops) {
  const report::Font fonte(9, report::Font::Bold);
  const std::string legenda = ansi("#|Cód|Descrição|Qtd|Un|Vl Unit.|Vl Total");
  // Widths from narrow to wide, so the search is tried with few and with many spaces to add.
  for (const double largura : {50.0, 120.0, 269.0, 400.0}) {
    // The reference starts at the legend's own length and adds one character at a time until the
    // text is at least as wide as largura. The answer is one less than that, the last length that
    // still stayed below.
    size_t n = legenda.size();
    while (report::textWidth(DistribuiEspacos(legenda, static_cast<int>(n)), fonte) < largura) ++n;
    EXPECT_EQ(JustificaColunas(legenda, largura, fonte),
              DistribuiEspacos(legenda, static_cast<int>(n) - 1))
        << largura;
  }
  // Whatever the guess, the same count.
  const auto largura = [](int n) { return 7.0 * n; };
  for (const double alvo : {0.0, 70.0, 71.0, 700.0}) {
    int n = 10;
    while (largura(n) < alvo) ++n;
    // The guesses lie below the minimum, on the answer, one past it and far beyond. A guess may
    // change how the search moves, not what it returns.
    for (const int palpite : {0, 10, 11, 50, 101, 1000})
      EXPECT_EQ(MenorComprimento(10, alvo, largura, palpite), n) << alvo << " " << palpite;
  }
}

TEST_F(DANFCeReport, TheConsultationAddressShrinksToOneLineAsFarAsFivePoints) {
  TNFe& nfe = carrega(kCompleta);
  const auto fonteDaURL = [this] { return textoDesenhado(danfe(), "www.sefaz")->font; };
  EXPECT_EQ(fonteDaURL().height, 13);
  // An address of 74 characters, 34 written out and 40 added, which no longer fits at the normal
  // height of 13.
  nfe.infNFeSupl.urlChave = "www.sefaz.am.gov.br/nfce/consulta/" + std::string(40, 'x');
  EXPECT_LT(fonteDaURL().height, 13);
  // With 409 characters no readable size fits, so the font must stop at 5 points instead of
  // shrinking on.
  nfe.infNFeSupl.urlChave = "www.sefaz" + std::string(400, 'x');
  EXPECT_EQ(fonteDaURL().points(), 5);
}

TEST_F(DANFCeReport, TheCancellationReadsBandByBand) {
  carrega(kCancelada);
  // The cancellation has its own wording for the copy, "Via Estabelecimento", where the sale says
  // "Via Empresa".
  const std::string lido = readAsPdf(cancelamento());
  expectInOrder(
      lido,
      {"TUTTINUTTI GELADOS COMESTIVEIS", "ANA F. ZCHROTKE MARTIN SORVETERIA",
       "CNPJ:23285089000185 IE:9077361720",
       "AV CEL OTAVIO TOSTA, 177 SALA Centro - GUAIRA - PR 85980-000",
       "DANFE NFC-e - Documento Auxiliar", "da Nota Fiscal Eletrônica para Consumidor Final",
       "DOCUMENTO CANCELADO", "CONSUMIDOR", "CONSUMIDOR CNPJ: 10.422.724/0001-87",
       "EMITIDA EM CONTINGÊNCIA", "Número 000001305 - Série 001",
       "Emissão 11/03/2020 15:32:17 - Via Estabelecimento", "Consulte pela Chave de Acesso em",
       "CHAVE DE ACESSO", "4120 0323 2850 8900 0185 6500 1000 0013 0518 1782 2496",
       "Consulta via leitor de QR Code",
       "Protocolo de Autorização: 141200000160021 11/03/2020 15:32:20", "Projeto Bobinix"});
  // "DOCUMENTO CANCELADO" belongs to this report in any case, while "NFC-e CANCELADA" depends on
  // EmCancelamento, which is still off here.
  EXPECT_THAT(lido, Not(HasSubstr("NFC-e CANCELADA")));
  EXPECT_THAT(lido, Not(HasSubstr("Abraçadeira")));

  // Both settings are changed at once, and each shows in a text of its own.
  danfe_.EmCancelamento = true;
  danfe_.CopiaConsumidor = true;
  expectInOrder(readAsPdf(cancelamento()), {"Via Consumidor", "NFC-e CANCELADA"});
}

TEST_F(DANFCeReport, PDFOperationsWriteIntoPathPDFAndNameTheFile) {
  TNFe& nfe = carrega(kCompleta);
  // With the callback gone the operation writes its file instead of handing the document to the
  // test.
  danfe_.DestinoPreparado = nullptr;
  const test::TempDir pasta;
  danfe_.SetPathPDF(ansiPath(pasta.path()));
  // infNFe.ID carries letters before the key; the file names use the digits alone.
  const std::string chave = ApenasDigitos(nfe.infNFe.ID);
  struct Caso {
    // A pointer to member lets one loop run the three operations, which share their signature.
    void (TBxNFeDANFCeReport::*operacao)(TNFe*);
    std::string arquivo;
    const char* trecho;
  };
  // The full and the summarised print share one file name, so the second replaces the first.
  // "Cheque" is a payment, which the summary keeps, while "Abraçadeira" is an item and needs the
  // full print.
  for (const Caso& caso : {
           Caso{&TBxNFeDANFCeReport::ImprimirDANFEPDF, chave + "-nfe.pdf", "Abraçadeira"},
           Caso{&TBxNFeDANFCeReport::ImprimirDANFEResumidoPDF, chave + "-nfe.pdf", "Cheque"},
           Caso{&TBxNFeDANFCeReport::ImprimirEVENTOPDF, chave + "-cancelado-nfe.pdf",
                "DOCUMENTO CANCELADO"},
       }) {
    (danfe_.*caso.operacao)(nullptr);
    // ArquivoPDF has to follow the latest operation, and the file is then read back through the
    // very name it reports.
    EXPECT_EQ(danfe_.ArquivoPDF(), ansiPath(pasta / caso.arquivo));
    const QByteArray pdf = QByteArray::fromStdString(readFile(danfe_.ArquivoPDF()));
    EXPECT_THAT(report::test::pdfToText(pdf), HasSubstr(caso.trecho)) << caso.arquivo;
    EXPECT_EQ(report::test::pdfInfoField(pdf, "Creator"), "Projeto Bobinix");
  }
  // A name set by the caller takes the place of the key, and its extension is replaced:
  // "relatorio.txt" ends up as "relatorio.pdf".
  danfe_.NomeDocumento = "relatorio.txt";
  danfe_.ImprimirDANFEPDF(nullptr);
  EXPECT_EQ(danfe_.ArquivoPDF(), ansiPath(pasta / "relatorio.pdf"));
}

TEST_F(DANFCeReport, FailuresReachTheCallerAndLeaveNoFile) {
  TNFe& nfe = carrega(kCompleta);
  danfe_.DestinoPreparado = nullptr;
  const test::TempDir pasta;
  danfe_.SetPathPDF(ansiPath(pasta.path()));
  // A state the service table does not know: no QR Code can be built.
  nfe.infNFeSupl = {};
  nfe.Ide.cUF = 99;
  // errorMessage gives "(nenhum erro)" when nothing was thrown, so any other text proves a failure
  // without pinning its wording.
  EXPECT_NE(test::errorMessage([&] { danfe_.ImprimirDANFEPDF(nullptr); }), "(nenhum erro)");
  // No print has succeeded in this test yet, so an empty name shows that the failed one did not
  // record its file.
  EXPECT_EQ(danfe_.ArquivoPDF(), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta.path()));

  EXPECT_EQ(test::errorMessage([&] { danfe_.ImprimirINUTILIZACAO(nullptr); }),
            ansi("ImprimirINUTILIZACAO não implementado em: TBxNFeDANFCeReport"));
  // A report that was never given a component has nowhere to look for the note that nullptr stands
  // for.
  TBxNFeDANFCeReport semComponente;
  EXPECT_EQ(test::errorMessage([&] { semComponente.ImprimirDANFE(nullptr); }),
            ansi("Componente BxNFe não atribuído"));

  // Loads the note again because its state and supplement were spoilt above; otherwise the print
  // would fail before it reached the preview or the printer.
  carrega(kCompleta);
  // The unknown printer is set already, yet the first error is about the preview: with
  // MostraPreview on, the printer's name is not looked up first.
  danfe_.Impressora = "BOBINIX_SEM_FILA";
  EXPECT_EQ(test::errorMessage([&] { danfe_.ImprimirDANFE(nullptr); }),
            ansi("A visualização de impressão precisa de uma tela."));
  danfe_.MostraPreview = false;
  EXPECT_EQ(test::errorMessage([&] { danfe_.ImprimirDANFE(nullptr); }),
            ansi("Impressora não encontrada [BOBINIX_SEM_FILA]"));
}

TEST_F(DANFCeReport, TheLogoIsAFileOrThePicturesBytes) {
  carrega(kCompleta);
  danfe_.TamanhoLogoWidth = 92;
  danfe_.TamanhoLogoHeight = 65;
  const std::string arquivo = ansiPath(test::fixturePath("raster/Rgb10x2.png"));
  // Prints again at each call and looks for a picture in the emitter's band alone, so the picture
  // of the QR Code does not count.
  const auto temLogo = [this] {
    const auto& itens = report::test::bandNamed(danfe().pages.at(0), "rlbDadosCliche").items;
    return std::ranges::any_of(
        itens, [](const auto& item) { return std::holds_alternative<report::PictureItem>(item); });
  };
  // The same picture once by its path and once as its raw bytes; both must be recognised.
  for (const std::string& logo : {arquivo, readFile(arquivo)}) {
    danfe_.Logo = logo;
    EXPECT_TRUE(temLogo()) << logo.size();
  }
  // Text that is neither an existing file nor a picture leaves the logo out and the print goes on.
  danfe_.Logo = "nem arquivo nem figura";
  EXPECT_FALSE(temLogo());

  const test::TempDir pasta;
  // A file that exists but holds no picture is an error, unlike the text above that names nothing.
  danfe_.Logo = ansiPath(pasta.write("logo.jpg", "não é uma figura"));
  EXPECT_THROW(danfe(), EBxImage);
}

// Every NFC-e fixture prints full, summarised and cancelled, each with its
// key, and the full one with a QR Code a phone reads at the printed size.
TEST_F(DANFCeReport, EveryDocumentPrintsItsKeyAndAReadableQRCode) {
  // The files cover several layout versions, notes with and without protocol, cancelled ones and
  // one never sent.
  for (const char* fixture : {
           kCompleta,
           kOffline,
           kCancelada,
           kProducao,
           kNaoEnviada,
           "nfce-3.00-hom-cartao-tband-caut-destcpf.xml",
           "nfce-3.10-hom-protocolo-qrcode-v1-cdata.xml",
           "nfce-4.00-prod-protocolo-nomes-longos-cmsg.xml",
           "descontos-acrescimos-combustivel-troco.xml",
           "cancelada-com-evento-justificativa.xml",
           "versao-3.10-pag-sem-detpag.xml",
           "versao-2.00-datas-sem-hora.xml",
           "acentos-utf8.xml",
       }) {
    const TNFe& nfe = carrega(fixture);
    const std::string chave = FormataChaveAcesso(ApenasDigitos(nfe.infNFe.ID));
    // A note counts as unsent when it was issued normally and has no status from the authority. An
    // offline one without a protocol is not unsent by this rule and shows its key.
    const bool enviada = !(nfe.Ide.tpEmis == TpcnTipoEmissao::teNormal && nfe.procNFe.cStat == 0);
    const std::string identificacao = enviada ? chave : "NFC-E NÃO ENVIADA PARA SEFAZ";
    // Printed before the text check below, which reads this same document through
    // documentos_.back().
    const QImage completo = report::renderImage(danfe(), 203);
    EXPECT_THAT(readAsPdf(documentos_.back()), HasSubstr(identificacao)) << fixture;
    // The expected content comes from the report's own method, which gives the note's QR Code or a
    // built one, so the check holds for files with and without a supplement.
    EXPECT_EQ(report::test::readQRCode(completo).bytes,
              "\xEF\xBB\xBF" + danfe_.ConteudoQRCodeNFCe(nfe))
        << fixture;
    // From here back() is the summary, so the checks on the full print have to come before.
    danfe_.ImprimirDANFEResumido(nullptr);
    EXPECT_THAT(readAsPdf(documentos_.back()), HasSubstr(identificacao)) << fixture;
    EXPECT_THAT(readAsPdf(cancelamento()), HasSubstr("DOCUMENTO CANCELADO")) << fixture;
  }
}

TEST_F(DANFCeReport, ThePaperIsAsWideAsLarguraBobina) {
  carrega(kCompleta);
  // At 96 pixels per inch, 302 pixels are 302 / 96 * 25.4 = 79.9 mm and 230 are 60.9 mm, both
  // within the 0.2 mm allowed around 80 and 61.
  for (const auto& [largura, milimetros] : {std::pair{302, 80.0}, std::pair{230, 61.0}}) {
    danfe_.LarguraBobina = largura;
    EXPECT_NEAR(report::test::pdfPageSizeMm(report::renderPdf(danfe())).first, milimetros, 0.2);
  }
}

// The sale with its items on two lines and the cancellation: drift in the
// layout shows here.
TEST_F(DANFCeReport, TheLayoutKeepsItsShape) {
  // Both pictures are made with the report's default settings, so a changed default shows here as
  // well as a moved band.
  carrega(kCompleta);
  report::test::expectImageMatchesGolden("nfce/danfe-venda-96dpi.png",
                                         report::renderImage(danfe(), 96));
  carrega(kCancelada);
  report::test::expectImageMatchesGolden("nfce/danfe-cancelamento-96dpi.png",
                                         report::renderImage(cancelamento(), 96));
}

}  // namespace
}  // namespace bobinix
