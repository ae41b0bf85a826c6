// The CF-e extrato report as a person reads it: the PDF's text in band
// order, the barcodes and QR Codes decoded from the picture at the printed
// size, the paper's width, the files the filters write.

#include "sat/SATExtratoReport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <vector>

#include "CFeTestSupport.h"
#include "base/Ansi.h"
#include "format/DocumentNumbers.h"
#include "format/NumberFormat.h"
#include "report/ImageExport.h"
#include "report/PdfExport.h"
#include "report/ReportTesting.h"
#include "sat/BxSAT.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

using report::PreparedReport;
using report::test::expectInOrder;
using report::test::hasBand;
using report::test::readAsPdf;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

constexpr const char* kProducao = "cfe-0.07-prod-desconto-item-debito.xml";
constexpr const char* kConsumidorCPF = "cfe-0.07-hom-destcpf-entrega-obsfiscodet.xml";
constexpr const char* kTributos = "cfe-0.06-hom-destcnpj-lei12741-troco-linhaunica.xml";
constexpr const char* kVenda31Itens = "cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml";
// Cancels the sale in kVenda31Itens, so the two are loaded as a pair; the cancellation extrato
// prints data from both documents.
constexpr const char* kCancelamento = "cfecanc-0.06-hom-da-venda-31itens.xml";
// Receipt printers print at 203 dots per inch.
constexpr double kDpiImpressora = 203;

// Each test gets a fresh sat_, extrato_ and documentos_. Inside one test the options stay as last
// set, so a loop over cases has to set every option it depends on in each round.
class ExtratoReport : public report::test::ReportTest {
 protected:
  // Connects the report to sat_ and diverts its output: with DestinoPreparado set, a print ends as
  // a PreparedReport appended to documentos_, and no printer or file is involved. Tests of the
  // real outputs set it back to nullptr.
  ExtratoReport() {
    extrato_.SetBxSAT(&sat_);
    // Turned off here because the class's default puts the QR Code beside the texts, which moves
    // the consumer and SAT data out of their own bands. Tests of the side layout turn it on
    // themselves.
    extrato_.ImprimeQRCodeLateral = false;
    extrato_.ImprimeEmUmaLinha = false;  // as the monitor's page route prints
    extrato_.DestinoPreparado = [this](PreparedReport documento) {
      documentos_.push_back(std::move(documento));
    };
  }

  // Loads a sale into sat_ and returns that same object, not a copy. What a test changes through
  // the reference is what the next print shows, so changes belong between carrega and venda or
  // resumo.
  TCFe& carrega(const char* fixture) {
    sat_.CFe().CarregaXML(test::satFixture(fixture));
    return sat_.CFe();
  }
  // Loads the sale first and then its cancellation, because the cancellation extrato shows both.
  // Any sale loaded before is replaced by kVenda31Itens, and changes made to either document have
  // to be made again after this call.
  TCFeCanc& carregaCancelamento() {
    carrega(kVenda31Itens);
    sat_.CFeCanc().CarregaXML(test::satFixture(kCancelamento));
    return sat_.CFeCanc();
  }

  // Prints the sale held by sat_ (nullptr names no other document) and returns the newest entry of
  // documentos_. The reference points into a vector that grows with each print, so it may dangle
  // after the next venda, resumo or cancelamento: read or copy what is needed before printing
  // again.
  const PreparedReport& venda() {
    extrato_.ImprimeExtratoVenda(nullptr);
    return documentos_.back();
  }
  // Same path and same lifetime of the result as venda, for the summarised extrato.
  const PreparedReport& resumo() {
    extrato_.ImprimeExtratoResumo(nullptr);
    return documentos_.back();
  }
  // The two nullptr arguments leave both the sale and the cancellation to be taken from sat_, so
  // carregaCancelamento, or an equivalent pair of loads, has to come first. The result lasts until
  // the next print, as with venda.
  const PreparedReport& cancelamento() {
    extrato_.ImprimeExtratoCanc(nullptr, nullptr);
    return documentos_.back();
  }

  // Declared before extrato_, which keeps a pointer to it: members are destroyed in reverse order,
  // so sat_ outlives the report that uses it.
  TBxSAT sat_;
  TBxSATExtratoReport extrato_;
  std::vector<PreparedReport> documentos_;
};

// Returns copies of the text items of one band of the first page, in the band's order, leaving out
// pictures and other kinds of item. Being copies, they stay valid after later prints.
std::vector<report::TextItem> textosDaBanda(const PreparedReport& documento,
                                            const std::string& nome) {
  std::vector<report::TextItem> textos;
  for (const report::PageItem& item : report::test::bandNamed(documento.pages.at(0), nome).items)
    if (const auto* texto = std::get_if<report::TextItem>(&item)) textos.push_back(*texto);
  return textos;
}

// One item with a discount, followed from the emitter to the footer. The amounts have to agree
// across bands: 16,50 gross less 1,92 gives the 14,58 of both the total and the debit card line.
TEST_F(ExtratoReport, TheFullSaleReadsBandByBand) {
  carrega(kProducao);
  const std::string lido = readAsPdf(venda());
  // The order is part of the check: amounts such as 16,50 and 14,58 occur more than once, and it
  // is their place in the sequence that ties each to its band.
  expectInOrder(lido, {
                          "NUTREM VALENS MARKET",
                          "NUTREM VALENS COMERCIO LTDA ME",
                          "AVENIDA WASHINGTON LUIZ, 970 - C",
                          "METROPOLE - DRACENA - 17900-000",
                          "CNPJ:27192750000240 IE:292065728117 IM:197321",
                          "EXTRATO N° 000139 do CUPOM FISCAL ELETRÔNICO - SAT",
                          "CPF/CNPJ Consumidor: CONSUMIDOR NÃO IDENTIFICADO",
                          "#|COD|DESC|QTD|UN| VL UN R$|(VLTR R$)*| VL ITEM R$",
                          "001",
                          "SUCO4233 Suco de Tangerina Integral Mitto 1L",
                          "1 UND X 16,50",
                          "16,50",
                          "desconto sobre item -1,92",
                          "Total Bruto de Itens 16,50",
                          // The exact difference: rounded to reais it would read -2,00.
                          "Total de descontos / acréscimos sobre item -1,92",
                          "TOTAL R$ 14,58",
                          "Cartão de Débito 14,58",
                          "ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional",
                          "SAT N°: 000.225.754",
                          "08/08/2017 - 15:10:34",
                          "3517 0827 1927 5000 0240 5900 0225 7540 0013 9595 5127",
                          "Consulte o QR Code pelo aplicativo \"De olho na nota\"",
                          "Projeto Bobinix",
                      });
  // The sale comes from production, so the test banner must be absent.
  EXPECT_THAT(lido, Not(HasSubstr("T E S T E")));
  EXPECT_THAT(lido, Not(HasSubstr("OBSERVAÇÕES")));
}

// Prints the same document both ways. The legend and the tax note are first found in the full
// extrato, so that their absence from the summary means they were left out and not that this sale
// lacks them.
TEST_F(ExtratoReport, TheSummaryLeavesOutTheLegendTheItemsAndTheItemTaxNote) {
  TCFe& cfe = carrega(kTributos);
  // The semicolon separates two pieces of text and is not printed itself: the expected reading has
  // a space in its place.
  cfe.infAdic.infCpl = "Volte sempre;Obrigado";
  const std::string completo = readAsPdf(venda());
  const std::string resumido = readAsPdf(resumo());
  EXPECT_THAT(completo, HasSubstr("#|COD|DESC"));
  EXPECT_THAT(completo, HasSubstr("* Valor Aproximado dos Tributos dos Itens"));
  expectInOrder(resumido,
                {"EXTRATO N° 000000", "CPF/CNPJ Consumidor: 16.716.114/0001-72", "TOTAL R$",
                 "Troco R$ 1.345,68", "OBSERVAÇÕES DO CONTRIBUINTE", "Volte sempre Obrigado",
                 "Valor aproximado dos Tributos deste Cupom 1,00",
                 "(Conforme Lei Fed. 12.741/2012)", "SAT N°:"});
  EXPECT_THAT(resumido, Not(HasSubstr("#|COD|DESC")));
  EXPECT_THAT(resumido, Not(HasSubstr(cfe.det[0].prod.xProd)));
  EXPECT_THAT(resumido, Not(HasSubstr("* Valor Aproximado dos Tributos dos Itens")));
}

// The observations appear when there is text or when ImprimeMsgOlhoNoImposto is on. The tax panel
// needs an amount above zero and one of those two as well: with 1,00 of taxes but no text and the
// option off, neither is printed.
TEST_F(ExtratoReport, TheTaxPanelNeedsOnlyAnAmountAndTheObservationsTheirText) {
  struct Caso {
    const char* infCpl;
    bool olhoNoImposto;
    double tributos;
    bool observacoes;
    bool painel;
  };
  // The last case has both text and option but zero taxes, so it shows the observations without
  // the panel.
  for (const Caso& caso : {
           Caso{"Obrigado", false, 1.00, true, true},
           Caso{"", true, 1.00, true, true},
           Caso{"", false, 1.00, false, false},
           Caso{"Obrigado", true, 0, true, false},
       }) {
    // Reloading in each round undoes the changes of the previous case before the new ones are
    // applied.
    TCFe& cfe = carrega(kTributos);
    cfe.infAdic.infCpl = caso.infCpl;
    cfe.total.vCFeLei12741 = test::reais(caso.tributos);
    extrato_.ImprimeMsgOlhoNoImposto = caso.olhoNoImposto;
    const std::string lido = readAsPdf(venda());
    EXPECT_EQ(lido.find("OBSERVAÇÕES DO CONTRIBUINTE") != std::string::npos, caso.observacoes)
        << caso.infCpl << " " << caso.olhoNoImposto << " " << caso.tributos;
    EXPECT_EQ(lido.find("Valor aproximado dos Tributos deste Cupom") != std::string::npos,
              caso.painel)
        << caso.infCpl << " " << caso.olhoNoImposto << " " << caso.tributos;
  }
}

// Outside production the cancellation's title shows 000000 and a banner band marks the paper as a
// test; in production the real number appears and the band is gone.
TEST_F(ExtratoReport, TheTitleNumberAndTheTestBanner) {
  carrega(kProducao);
  EXPECT_FALSE(hasBand(venda(), "rlbTeste"));

  carregaCancelamento();
  // This reference is read in full before cancelamento is called again further down, which could
  // move the stored documents.
  const PreparedReport& homologacao = cancelamento();
  expectInOrder(readAsPdf(homologacao),
                {"EXTRATO N° 000000 do CUPOM FISCAL ELETRÔNICO - SAT", "CANCELAMENTO",
                 "DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO"});
  // pdftotext joins the banner's spaced letters: read as drawn.
  std::vector<std::string> teste;
  for (const report::TextItem& item : textosDaBanda(homologacao, "rlbTeste"))
    teste.push_back(item.text.toStdString());
  // Comparing the whole vector also fixes the number of lines: one title and three rows of 45
  // signs, with nothing else in the band.
  EXPECT_EQ(teste, (std::vector<std::string>{"= T E S T E =", std::string(45, '>'),
                                             std::string(45, '>'), std::string(45, '>')}));

  // In production the cancellation prints its own number as it is.
  carregaCancelamento().ide.nCFe = 123;
  // The environment is changed on the sale alone, and that is enough to remove the banner from its
  // cancellation. It has to follow carregaCancelamento, which loads the sale again.
  sat_.CFe().ide.tpAmb = TpcnTipoAmbiente::taProducao;
  const std::string producao = readAsPdf(cancelamento());
  EXPECT_THAT(producao, HasSubstr("EXTRATO N° 123 do CUPOM"));
  EXPECT_THAT(producao, Not(HasSubstr("T E S T E")));
}

// The SAT number is the same for both documents, so it is the order that tells them apart: the
// first goes with the sale's time and key, the second, after the cancellation heading, with the
// cancellation's.
TEST_F(ExtratoReport, TheCancellationReadsTheSaleThenTheCancellation) {
  const TCFeCanc& canc = carregaCancelamento();
  const TCFe& cfe = sat_.CFe();
  expectInOrder(readAsPdf(cancelamento()),
                {"TANCA", "TANCA INFORMATICA EIRELI", "CNPJ:08723218000186",
                 "EXTRATO N° 000000 do CUPOM FISCAL ELETRÔNICO - SAT", "CANCELAMENTO",
                 "DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO",
                 "CPF/CNPJ Consumidor: CONSUMIDOR NÃO IDENTIFICADO", "TOTAL R$ 1.528,00",
                 "SAT N°: 900.004.019", "06/08/2015 - 19:50:48", FormataChaveAcesso(cfe.infCFe.Id),
                 "DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO", "SAT N°: 900.004.019",
                 "06/08/2015 - 19:51:30", FormataChaveAcesso(canc.infCFe.Id),
                 "Consulte o QR Code pelo aplicativo", "Projeto Bobinix"});
}

// In the side layout the consumer has no band of its own and the SAT line changes its wording from
// "SAT N°:" to "N° Série SAT". The missing old wording shows that the data moved and was not
// printed twice.
TEST_F(ExtratoReport, WithTheQRCodeBesideTheTextsTheConsumerAndTheSATGoBesideIt) {
  carrega(kConsumidorCPF);
  extrato_.ImprimeQRCodeLateral = true;
  const PreparedReport& documento = venda();
  EXPECT_FALSE(hasBand(documento, "rlbConsumidor"));
  const std::string lido = readAsPdf(documento);
  EXPECT_THAT(lido, Not(HasSubstr("SAT N°:")));
  // The side column, top to bottom, after the key.
  expectInOrder(lido, {"3521 0814 2001 6600 0166 5990 0023 8700 0003 4633 9230", "Consumidor",
                       "101.234.859-83 - Mateus Julio Rosiak", "N° Série SAT 900.023.870",
                       "10/08/2021 - 14:25:39", "Consulte o QR Code pelo aplicativo",
                       "* Valor Aproximado dos Tributos dos Itens", "Projeto Bobinix"});
  EXPECT_THAT(lido, Not(HasSubstr("Razão Social/Nome")));

  // ImprimeQRCodeLateral is still on, so this checks the side layout of a cancellation, which has
  // no items and therefore no item tax note.
  carregaCancelamento();
  const std::string canc = readAsPdf(cancelamento());
  EXPECT_THAT(canc, HasSubstr("N° Série SAT 900.004.019"));
  EXPECT_THAT(canc, Not(HasSubstr("SAT N°:")));
  EXPECT_THAT(canc, Not(HasSubstr("* Valor Aproximado")));
}

// With no document and no name the band depends on ImprimeCPFNaoInformado; with both filled in, it
// prints even with that option off, the document formatted and the name on a second line.
TEST_F(ExtratoReport, TheConsumerBandFollowsTheDocumentAndTheOption) {
  struct Caso {
    const char* documento;
    const char* nome;
    bool naoInformado;
    std::vector<std::string> linhas;  // none: no band
  };
  for (const Caso& caso : {
           Caso{"", "", false, {}},
           Caso{"", "", true, {"CPF/CNPJ Consumidor: CONSUMIDOR NÃO IDENTIFICADO"}},
           Caso{"10123485983",
                "Mateus",
                false,
                {"CPF/CNPJ Consumidor: 101.234.859-83", "Razão Social/Nome: Mateus"}},
       }) {
    TCFe& cfe = carrega(kProducao);
    cfe.dest.CNPJCPF = caso.documento;
    cfe.dest.xNome = caso.nome;
    extrato_.ImprimeCPFNaoInformado = caso.naoInformado;
    const PreparedReport& documento = venda();
    // An ASSERT because the lines below look the band up by name: if its presence is not as
    // expected, the test stops here.
    ASSERT_EQ(hasBand(documento, "rlbConsumidor"), !caso.linhas.empty()) << caso.documento;
    if (caso.linhas.empty()) continue;
    std::vector<std::string> textos;
    for (const report::TextItem& item : textosDaBanda(documento, "rlbConsumidor"))
      textos.push_back(item.text.toUtf8().toStdString());
    EXPECT_EQ(textos, caso.linhas);
  }
}

// LarguraBobina behaves as 96 units to the inch: 302 / 96 * 25,4 is about 79,9 mm and 230 / 96 *
// 25,4 about 60,9 mm, both within the 0,2 mm allowed. The length has no fixed value and follows
// the content.
TEST_F(ExtratoReport, ThePaperIsAsWideAsLarguraBobinaAndAsLongAsTheExtrato) {
  carrega(kVenda31Itens);
  for (const auto& [largura, milimetros] : {std::pair{302, 80.0}, std::pair{230, 61.0}}) {
    extrato_.LarguraBobina = largura;
    const auto [larguraPdf, altura] = report::test::pdfPageSizeMm(report::renderPdf(venda()));
    EXPECT_NEAR(larguraPdf, milimetros, 0.2) << largura;
    EXPECT_GT(altura, 300) << "31 items on one continuous page";
  }
}

// Every real sale prints, full and summarised, with its key, its total and
// the symbols a reader scans at the printed size; each cancellation with the
// sale of the same source.
TEST_F(ExtratoReport, EveryRealSamplePrintsItsKeyTotalAndSymbols) {
  // Builds the symbols expected for a sale in the "type:content" form the decoder returns. The 44
  // digit key is printed as two barcodes of 22 digits each, hence the two substr calls; the QR
  // Code's content comes from the class itself.
  const auto simbolos = [](const TCFe& cfe, const std::string& chave) {
    return std::vector<std::string>{"CODE-128:" + chave.substr(0, 22),
                                    "CODE-128:" + chave.substr(22),
                                    "QR-Code:" + TBxSATExtratoClass::ConteudoQRCode(cfe)};
  };
  for (const char* fixture :
       {kProducao, kConsumidorCPF, kTributos, kVenda31Itens, "cfe-0.06-hom-infcpl-multilinha.xml",
        "cfe-0.07-hom-100itens-destcnpj.xml", "cfe-0.08-hom-cest-obsfisco-fora-infadic.xml"}) {
    const TCFe& cfe = carrega(fixture);
    const std::string total = "TOTAL R$ " + FormataNumeroBR(cfe.total.vCFe.toDouble());
    for (const bool resumido : {false, true}) {
      // Both branches give a reference into documentos_, so nothing is copied; it is used up
      // before the next round prints again.
      const PreparedReport& documento = resumido ? resumo() : venda();
      expectInOrder(readAsPdf(documento), {total, FormataChaveAcesso(cfe.infCFe.Id)});
      // Rendering at the printer's resolution is what gives this check its value: a symbol too
      // fine for 203 dots per inch would fail to decode here. IsSupersetOf accepts further symbols
      // but none missing.
      EXPECT_THAT(report::test::decodeSymbols(report::renderImage(documento, kDpiImpressora)),
                  IsSupersetOf(simbolos(cfe, cfe.infCFe.Id)))
          << fixture << (resumido ? " resumido" : "");
    }
  }
  for (const auto& [fixtureVenda, fixtureCancelamento] :
       {std::pair{kVenda31Itens, kCancelamento},
        std::pair{kConsumidorCPF, "cfecanc-0.07-hom-destcpf.xml"}}) {
    const TCFe& cfe = carrega(fixtureVenda);
    // Taken before the load below, yet it sees the loaded data, since it refers to the object
    // inside sat_ that CarregaXML fills.
    const TCFeCanc& canc = sat_.CFeCanc();
    sat_.CFeCanc().CarregaXML(test::satFixture(fixtureCancelamento));
    const PreparedReport& documento = cancelamento();
    expectInOrder(readAsPdf(documento), {"CANCELAMENTO", FormataChaveAcesso(cfe.infCFe.Id),
                                         FormataChaveAcesso(canc.infCFe.Id)});
    // The two keys may share their first half: a set, as the reader lists it.
    std::set<std::string> esperados;
    // IsSupersetOf pairs each expected value with a different decoded one. If both keys began with
    // the same 22 digits, a plain list would ask for that barcode twice, while the set asks once.
    for (const std::vector<std::string>& chave :
         {simbolos(cfe, cfe.infCFe.Id),
          std::vector<std::string>{"CODE-128:" + canc.infCFe.Id.substr(0, 22),
                                   "CODE-128:" + canc.infCFe.Id.substr(22),
                                   "QR-Code:" + TBxSATExtratoClass::ConteudoQRCode(canc)}})
      esperados.insert(chave.begin(), chave.end());
    EXPECT_THAT(report::test::decodeSymbols(report::renderImage(documento, kDpiImpressora)),
                IsSupersetOf(esperados))
        << fixtureCancelamento;
  }
}

// Whole quantities print without decimals (3) and others with two (2,50). The fuel flag affects
// the unit price, which goes from 16,50 to 16,500, while the quantity 1 stays as it is.
TEST_F(ExtratoReport, QuantitiesAndUnitPricesFollowTheDecimalPlaces) {
  struct Caso {
    double quantidade;
    bool combustivel;
    std::string linha;
  };
  for (const Caso& caso : {
           Caso{3, false, "3 UND X 16,50"},
           Caso{2.5, false, "2,50 UND X 16,50"},
           Caso{1, true, "1 UND X 16,500"},
       }) {
    TCFe& cfe = carrega(kProducao);
    cfe.det[0].prod.qCom = test::reais(caso.quantidade);
    cfe.det[0].prod.Combustivel = caso.combustivel;
    EXPECT_THAT(readAsPdf(venda()), HasSubstr(caso.linha)) << caso.quantidade;
  }
}

// Measures the item band with the original description and again with a long one, and then checks
// that the lines below the description were pushed down and not overprinted.
TEST_F(ExtratoReport, ALongDescriptionWrapsAndItsBandGrows) {
  TCFe& cfe = carrega(kProducao);
  // Kept as a number, not as a reference to the band, because the second venda call may move the
  // first document.
  const double umaDescricao = report::test::bandNamed(venda().pages.at(0), "rlbItem").rect.height();
  cfe.det[0].prod.xProd =
      "SUCO DE TANGERINA INTEGRAL SEM ACUCAR GARRAFA DE VIDRO RETORNAVEL DE UM LITRO "
      "PRODUZIDO NO VALE DO RIBEIRA COM FRUTAS SELECIONADAS";
  const PreparedReport& documento = venda();
  EXPECT_GT(report::test::bandNamed(documento.pages.at(0), "rlbItem").rect.height(),
            umaDescricao + 15);
  // The description is searched in fragments because a line break may fall between its words. Its
  // last words prove that it was not cut, and the quantity and the discount must still come after
  // it.
  expectInOrder(readAsPdf(documento), {"SUCO DE TANGERINA", "RETORNAVEL", "FRUTAS SELECIONADAS",
                                       "1 UND X 16,50", "desconto sobre item"});
}

// Prints the sale and its cancellation from the same pair of documents. The cancellation must
// carry two QR Codes, the sale's and its own, besides the barcodes of its own key.
TEST_F(ExtratoReport, TheKeysBarcodesAndTheQRCodeAreReadFromThePrintedPicture) {
  const TCFeCanc& canc = carregaCancelamento();
  const TCFe& cfe = sat_.CFe();
  // The local variable hides the method of the same name, hence this->venda(). The picture is
  // independent of documentos_, so the later cancelamento call does not affect it.
  const QImage venda = report::renderImage(this->venda(), kDpiImpressora);
  const std::string chave = cfe.infCFe.Id;
  EXPECT_THAT(report::test::decodeSymbols(venda),
              IsSupersetOf({"CODE-128:" + chave.substr(0, 22), "CODE-128:" + chave.substr(22),
                            "QR-Code:" + TBxSATExtratoClass::ConteudoQRCode(cfe)}));

  const QImage cancelada = report::renderImage(cancelamento(), kDpiImpressora);
  EXPECT_THAT(report::test::decodeSymbols(cancelada),
              IsSupersetOf({"CODE-128:" + canc.infCFe.Id.substr(0, 22),
                            "CODE-128:" + canc.infCFe.Id.substr(22),
                            "QR-Code:" + TBxSATExtratoClass::ConteudoQRCode(cfe),
                            "QR-Code:" + TBxSATExtratoClass::ConteudoQRCode(canc)}));
}

// Positions are compared on the prepared band, where y grows downwards: a logo above means the
// text's top is at least LogoHeigth below the logo's top.
TEST_F(ExtratoReport, TheLogoGoesAboveTheEmitterOrBesideIt) {
  carrega(kProducao);
  extrato_.PictureLogo = loadPictureFile(ansiPath(test::fixturePath("raster/Rgb10x2.png")));
  // Reads the newest document, so it has to be called after a print. It returns copies of the
  // logo's rectangle, null when the band has no picture, and of the box of the first text, the
  // emitter's trade name.
  const auto posicoes = [this] {
    const report::PreparedBand& cabecalho =
        report::test::bandNamed(documentos_.back().pages.at(0), "rlbCabecalho");
    QRectF logo;
    for (const report::PageItem& item : cabecalho.items)
      if (const auto* figura = std::get_if<report::PictureItem>(&item)) logo = figura->rect;
    const auto fantasia = std::ranges::find_if(cabecalho.items, [](const auto& item) {
      return std::holds_alternative<report::TextItem>(item);
    });
    return std::pair{logo, std::get<report::TextItem>(*fantasia).box};
  };
  extrato_.ImprimeLogoLateral = false;
  venda();
  const auto [logoAcima, fantasiaAbaixo] = posicoes();
  ASSERT_FALSE(logoAcima.isNull());
  EXPECT_GE(fantasiaAbaixo.top(), logoAcima.top() + extrato_.LogoHeigth);

  extrato_.ImprimeLogoLateral = true;
  venda();
  // Beside means two things: the text starts at or after the logo's right edge, and its top is
  // higher than the logo's bottom, so it did not simply fall below.
  const auto [logoAoLado, fantasiaAoLado] = posicoes();
  EXPECT_GE(fantasiaAoLado.left(), logoAoLado.right());
  EXPECT_LT(fantasiaAoLado.top(), logoAoLado.bottom());

  // A file that is not a picture only hides the logo.
  const test::TempDir pasta;
  extrato_.Logo = ansiPath(pasta.write("logo.png", "não é uma figura"));
  // The picture set earlier has to be cleared, or it could still supply the logo and the
  // unreadable file would not be tested.
  extrato_.PictureLogo = {};
  const auto& itens = report::test::bandNamed(venda().pages.at(0), "rlbCabecalho").items;
  EXPECT_TRUE(std::ranges::none_of(
      itens, [](const auto& item) { return std::holds_alternative<report::PictureItem>(item); }));
}

// Longer IE and IM values make the line too wide at its usual size. The text must stay whole: its
// font becomes smaller and it is not clipped.
TEST_F(ExtratoReport, ALongIdentificationLineShrinksToFitTheWidth) {
  TCFe& cfe = carrega(kProducao);
  cfe.emit.IE = "29206572811729";
  cfe.emit.IM = "197321197321197";
  const std::vector<report::TextItem> textos = textosDaBanda(venda(), "rlbCabecalho");
  const auto identificacao = std::ranges::find_if(
      textos, [](const report::TextItem& item) { return item.text.startsWith("CNPJ:"); });
  ASSERT_NE(identificacao, textos.end());
  EXPECT_EQ(identificacao->text.toStdString(),
            "CNPJ:27192750000240 IE:" + cfe.emit.IE + " IM:" + cfe.emit.IM);
  EXPECT_LT(identificacao->font.height, 11);
  EXPECT_FALSE(identificacao->clip);
}

// With no DestinoPreparado the report uses its real outputs, and Filtro chooses the file format.
// The printer named here does not exist, so an attempt to print would raise the error that
// PrintingErrorsReachTheCaller expects.
TEST_F(ExtratoReport, FiltersWriteTheNamedFileAndNothingIsPrinted) {
  TCFe& cfe = carrega(kProducao);
  // Document text is text, never markup.
  cfe.emit.xFant = "<b>Loja & Cia</b>";
  extrato_.DestinoPreparado = nullptr;
  extrato_.Impressora = "BOBINIX_SEM_FILA";
  const test::TempDir pasta;

  extrato_.Filtro = TBxSATExtratoFiltro::fiPDF;
  // The test does not create the "novo" folder itself, so writing the file also depends on the
  // folder being made on the way.
  extrato_.NomeDocumento = ansiPath(pasta / "novo" / "extrato.pdf");
  extrato_.ImprimeExtratoVenda(nullptr);
  const QByteArray pdf = QByteArray::fromStdString(readFile(extrato_.NomeDocumento));
  EXPECT_THAT(report::test::pdfToText(pdf), HasSubstr("TOTAL R$"));
  // The PDF's title carries the formatted key, so the file can be matched to its document without
  // reading the page.
  EXPECT_EQ(report::test::pdfInfoField(pdf, "Title"), "CFe: " + FormataChaveAcesso(cfe.infCFe.Id));

  extrato_.Filtro = TBxSATExtratoFiltro::fiHTML;
  extrato_.NomeDocumento = ansiPath(pasta / "extrato.html");
  extrato_.ImprimeExtratoVenda(nullptr);
  const std::string html = readFile(extrato_.NomeDocumento);
  // Checked in both forms: the escaped name must be present and the raw tag absent, since an
  // unescaped "<b>" would turn into bold type in the HTML.
  EXPECT_THAT(html, HasSubstr("&lt;b&gt;Loja &amp; Cia&lt;/b&gt;"));
  EXPECT_THAT(html, Not(HasSubstr("<b>Loja")));
  EXPECT_THAT(html, HasSubstr("TOTAL R$"));
}

// With neither a destination nor a filter, the print goes to the printer or to the preview, and a
// failure in either must come out as an exception with its message. The expected texts go through
// ansi because the messages are compared in that encoding.
TEST_F(ExtratoReport, PrintingErrorsReachTheCaller) {
  carrega(kProducao);
  extrato_.DestinoPreparado = nullptr;
  extrato_.MostraPreview = false;
  extrato_.Impressora = "BOBINIX_SEM_FILA";
  EXPECT_EQ(test::errorMessage([&] { extrato_.ImprimeExtratoVenda(nullptr); }),
            ansi("Impressora não encontrada [BOBINIX_SEM_FILA]"));
  // The missing printer is still set, yet the message is now about the screen: with MostraPreview
  // on, the preview is attempted before the printer is looked for.
  extrato_.MostraPreview = true;
  EXPECT_EQ(test::errorMessage([&] { extrato_.ImprimeExtratoVenda(nullptr); }),
            ansi("A visualização de impressão precisa de uma tela."));
}

// The extrato as the monitor's page route prints it (QR Code and logo beside
// the texts, the class's defaults), and a cancellation: drift in the layout
// shows here.
TEST_F(ExtratoReport, TheLayoutKeepsItsShape) {
  carrega(kConsumidorCPF);
  extrato_.ImprimeQRCodeLateral = true;
  report::test::expectImageMatchesGolden("sat/extrato-lateral-96dpi.png",
                                         report::renderImage(venda(), 96));
  carregaCancelamento();
  // Set back to the layout below the texts, so the two pictures cover both placements of the QR
  // Code.
  extrato_.ImprimeQRCodeLateral = false;
  report::test::expectImageMatchesGolden("sat/extrato-cancelamento-96dpi.png",
                                         report::renderImage(cancelamento(), 96));
}

}  // namespace
}  // namespace bobinix
