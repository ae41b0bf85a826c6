// The reading rules of the CF-e model, on small hand-written documents.

#include <gtest/gtest.h>

#include <string>

#include "CFeTestSupport.h"
#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Strings.h"
#include "sat/CFe.h"
#include "support/DataHora.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

using test::dataHora;
using test::readFixture;
using test::reais;
using test::satFixture;

// Loads a fixture by path, so the model also knows its file. An exception from the reading passes
// through to the test.
TCFe carregada(const std::string& arquivo) {
  TCFe cfe;
  cfe.CarregaXML(satFixture(arquivo));
  return cfe;
}

// Reads a document from memory, for tests that alter a fixture's text before reading it.
TCFe definida(const std::string& xml) {
  TCFe cfe;
  cfe.DefineXML(xml);
  return cfe;
}

// Replaces every occurrence of `de`. The check makes a test fail when the fixture no longer
// contains the text to replace; otherwise the test would go on with an unaltered document and
// might pass for the wrong reason. It is an EXPECT because the ASSERT macros cannot be used in a
// function that returns a value.
std::string trocado(std::string texto, std::string_view de, std::string_view para) {
  EXPECT_NE(texto.find(de), std::string::npos) << de;
  return replaceAll(texto, de, para);
}

// Most neighbouring fields have different values in the fixture, so a value read into the wrong
// field shows up as a mismatch.
TEST(CFeReader, ReadsEveryGroupOfASale) {
  const TCFe cfe = carregada("ThreeItemsTotals.xml");

  // Stored without the "CFe" prefix, which the signature's URI further down keeps.
  EXPECT_EQ(cfe.infCFe.Id, "35190131234567000189599000123450001234567890");
  EXPECT_EQ(cfe.infCFe.versaoDadosEnt, reais(0.07));
  EXPECT_EQ(cfe.infCFe.versaoSB, 10203);

  EXPECT_EQ(cfe.ide.cUF, 35);
  EXPECT_EQ(cfe.ide.cNF, 123456);
  EXPECT_EQ(cfe.ide.mod, 59);
  EXPECT_EQ(cfe.ide.nserieSAT, 123450);
  EXPECT_EQ(cfe.ide.nCFe, 123);
  // Date and time are separate elements joined into one value: the fixture's `<hEmi>153000</hEmi>`
  // gives the 15:30:00.
  EXPECT_DOUBLE_EQ(cfe.ide.DataHoraEmissao, dataHora(2019, 1, 31, 15, 30, 0));
  EXPECT_EQ(cfe.ide.cDV, 0);
  EXPECT_EQ(cfe.ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
  EXPECT_EQ(cfe.ide.CNPJ, "11222333000181");
  EXPECT_EQ(cfe.ide.signAC, "ASSINATURA-AC");
  EXPECT_EQ(cfe.ide.assinaturaQRCODE, "QRSIG==");
  EXPECT_EQ(cfe.ide.numeroCaixa, 7);

  EXPECT_EQ(cfe.emit.xNome, "MERCADO BOM PRECO LTDA");
  EXPECT_EQ(cfe.emit.xFant, "BOM PRECO");
  EXPECT_EQ(cfe.emit.IE, "244555666777");
  EXPECT_EQ(cfe.emit.IM, "9988");
  EXPECT_EQ(cfe.emit.cRegTrib, TpcnRegTrib::RTSimplesNacional);
  EXPECT_EQ(cfe.emit.cRegTribISSQN, TpcnRegTribISSQN::RTISSMEI);
  EXPECT_EQ(cfe.emit.indRatISSQN, TpcnindRatISSQN::irNao);
  EXPECT_EQ(cfe.emit.enderEmit.xLgr, "RUA DAS FLORES");
  EXPECT_EQ(cfe.emit.enderEmit.nro, "100");
  EXPECT_EQ(cfe.emit.enderEmit.xCpl, "LOJA 2");
  EXPECT_EQ(cfe.emit.enderEmit.xBairro, "CENTRO");
  EXPECT_EQ(cfe.emit.enderEmit.xMun, "CAMPINAS");
  EXPECT_EQ(cfe.emit.enderEmit.CEP, 13010100);
  EXPECT_EQ(cfe.dest.CNPJCPF, "12345678909");
  EXPECT_EQ(cfe.dest.xNome, "CLIENTE DE TESTE");

  // The fixture's totals agree with each other: 86.19 of products, less 0.49 of discount, plus
  // 0.30 of other charges, less 0.10 of subtotal discount, make 85.90.
  EXPECT_EQ(cfe.total.vCFe, reais(85.90));
  EXPECT_EQ(cfe.total.vCFeLei12741, reais(1.23));
  EXPECT_EQ(cfe.total.ICMSTot.vICMS, reais(1.26));
  EXPECT_EQ(cfe.total.ICMSTot.vProd, reais(86.19));
  EXPECT_EQ(cfe.total.ICMSTot.vDesc, reais(0.49));
  EXPECT_EQ(cfe.total.ICMSTot.vPIS, reais(1.13));
  EXPECT_EQ(cfe.total.ICMSTot.vCOFINS, reais(0.53));
  EXPECT_EQ(cfe.total.ICMSTot.vPISST, reais(0.51));
  EXPECT_EQ(cfe.total.ICMSTot.vCOFINSST, reais(1.76));
  EXPECT_EQ(cfe.total.ICMSTot.vOutro, reais(0.30));
  // Each ISSQNtot field lands in its own model field.
  EXPECT_EQ(cfe.total.ISSQNtot.vBC, reais(19.00));
  EXPECT_EQ(cfe.total.ISSQNtot.vISS, reais(0.95));
  EXPECT_EQ(cfe.total.ISSQNtot.vPIS, reais(1.00));
  EXPECT_EQ(cfe.total.ISSQNtot.vCOFINS, reais(3.00));
  EXPECT_EQ(cfe.total.ISSQNtot.vPISST, reais(2.00));
  EXPECT_EQ(cfe.total.ISSQNtot.vCOFINSST, reais(4.00));
  EXPECT_EQ(cfe.total.DescAcrEntr.vDescSubtot, reais(0.10));
  EXPECT_EQ(cfe.total.DescAcrEntr.vAcresSubtot, reais(0));

  EXPECT_EQ(cfe.infAdic.infCpl, "OBRIGADO PELA PREFERENCIA");
  EXPECT_EQ(cfe.Signature.URI, "#CFe35190131234567000189599000123450001234567890");
  EXPECT_EQ(cfe.Signature.DigestValue, "DIGEST=");
  EXPECT_EQ(cfe.Signature.SignatureValue, "SIGVALUE=");
  EXPECT_EQ(cfe.Signature.X509Certificate, "CERT=");
}

// The three items take different paths through the tax groups: rice with rates in percent, fuel
// with amounts per quantity and the ST groups, and a service with ISSQN in place of ICMS.
TEST(CFeReader, ReadsItemsWithTheirTaxGroups) {
  const TCFe cfe = carregada("ThreeItemsTotals.xml");
  ASSERT_EQ(cfe.det.Count(), 3);

  const TDetCollectionItem& arroz = cfe.det[0];
  EXPECT_EQ(arroz.prod.cProd, "A1");
  // XML text cannot hold a bare ampersand, so the plain one here shows that the reader decodes it.
  EXPECT_EQ(arroz.prod.xProd, "ARROZ & FEIJAO");
  EXPECT_EQ(arroz.prod.NCM, "10063021");
  EXPECT_EQ(arroz.prod.CEST, "");  // read only from version 0.08
  EXPECT_EQ(arroz.prod.qCom, reais(1.5));
  // The unit price is a floating-point number, so it is compared as a double, unlike the amounts
  // around it. In the fixture 1.5 x 4.99 = 7.485, which `vProd` gives as 7.49.
  EXPECT_DOUBLE_EQ(arroz.prod.vUnCom, 4.99);
  EXPECT_EQ(arroz.prod.vProd, reais(7.49));
  EXPECT_EQ(arroz.prod.vDesc, reais(0.49));
  EXPECT_EQ(arroz.prod.vRatDesc, reais(0.10));
  EXPECT_EQ(arroz.prod.vRatAcr, reais(0.20));
  EXPECT_FALSE(arroz.prod.Combustivel);
  EXPECT_EQ(arroz.infAdProd, "SACO DE 1,5 KG");
  EXPECT_EQ(arroz.imposto.vItem12741, reais(1.23));
  EXPECT_EQ(arroz.imposto.ICMS.Orig,
            TpcnOrigemMercadoria::oeNacionalConteudoImportacaoInferiorIgual40);
  EXPECT_EQ(arroz.imposto.ICMS.vICMS, reais(1.26));
  // Rates are stored as fractions: 0.0165 is 1.65 %.
  EXPECT_EQ(arroz.imposto.PIS.pPIS, reais(0.0165));
  EXPECT_EQ(arroz.imposto.COFINS.pCOFINS, reais(0.076));

  const TDetCollectionItem& gasolina = cfe.det[1];
  EXPECT_EQ(gasolina.prod.indRegra, TpcnindRegra::irTruncamento);
  EXPECT_TRUE(gasolina.prod.Combustivel);
  EXPECT_EQ(gasolina.prod.qCom, reais(10.123));
  EXPECT_EQ(gasolina.prod.vOutro, reais(0.30));
  EXPECT_EQ(gasolina.imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosn500);  // "0500" read as a number
  EXPECT_EQ(gasolina.imposto.PIS.CST, TpcnCstPisCofins::cst03);
  EXPECT_EQ(gasolina.imposto.PIS.qBCProd, reais(10.123));
  EXPECT_EQ(gasolina.imposto.PIS.vAliqProd, reais(0.1));
  // `PISST` is a group apart from `PIS`, though its fields have the same names. Its 0.51 is also
  // the `vPISST` of the totals.
  EXPECT_EQ(gasolina.imposto.PISST.vPIS, reais(0.51));
  EXPECT_EQ(gasolina.imposto.COFINS.CST, TpcnCstPisCofins::cst49);
  EXPECT_EQ(gasolina.imposto.COFINSST.pCOFINS, reais(0.03));

  const TDetCollectionItem& servico = cfe.det[2];
  EXPECT_EQ(servico.imposto.ICMS.CST, TpcnCSTIcms::cst00);  // no ICMS group: as new
  EXPECT_EQ(servico.imposto.ISSQN.vDeducISSQN, reais(1.00));
  // As the only service in the sale, this item has the same base of 19.00 and tax of 0.95 as
  // `ISSQNtot`.
  EXPECT_EQ(servico.imposto.ISSQN.vBC, reais(19.00));
  EXPECT_EQ(servico.imposto.ISSQN.vISSQN, reais(0.95));
  EXPECT_EQ(servico.imposto.ISSQN.cMunFG, 3509502);
  EXPECT_EQ(servico.imposto.ISSQN.cListServ, "14.01");
  EXPECT_EQ(servico.imposto.ISSQN.indIncFisc, TpcnindIncFisc::iiSim);
  EXPECT_EQ(servico.imposto.PIS.CST, TpcnCstPisCofins::cst07);
}

// An unknown payment code does not stop the reading: the payment is kept and falls back to cash.
// The change, `vTroco`, belongs to the list of payments and not to a single one.
TEST(CFeReader, PaymentCodesAndTheirPrintedDescriptions) {
  const TCFe cfe = carregada("ThreeItemsTotals.xml");
  ASSERT_EQ(cfe.pgto.Count(), 2);
  EXPECT_EQ(cfe.pgto[0].cMP, TpcnCodigoMP::mpCartaodeCredito);
  EXPECT_EQ(DescricaoMP(cfe.pgto[0].cMP), ansi("Cartão de Crédito"));
  EXPECT_EQ(cfe.pgto[0].cAdmC, 1);
  EXPECT_EQ(cfe.pgto[1].cMP, TpcnCodigoMP::mpDinheiro);  // 07 is no known code
  EXPECT_EQ(cfe.pgto.vTroco, reais(4.10));

  const std::pair<TpcnCodigoMP, const char*> descricoes[] = {
      {TpcnCodigoMP::mpDinheiro, "Dinheiro"},
      {TpcnCodigoMP::mpCheque, "Cheque"},
      {TpcnCodigoMP::mpCartaodeCredito, "Cartão de Crédito"},
      {TpcnCodigoMP::mpCartaodeDebito, "Cartão de Débito"},
      {TpcnCodigoMP::mpCreditoLoja, "Crédito Loja"},
      {TpcnCodigoMP::mpValeAlimentacao, "Vale Alimentação"},
      {TpcnCodigoMP::mpValeRefeicao, "Vale Refeição"},
      {TpcnCodigoMP::mpValePresente, "Vale Presente"},
      {TpcnCodigoMP::mpValeCombustivel, "Vale Combustível"},
      {TpcnCodigoMP::mpOutros, "Outros"},
  };
  for (const auto& [codigo, descricao] : descricoes) {
    // The table's texts are converted by `ansi()` before comparing, because `DescricaoMP` answers
    // in the program's code page.
    EXPECT_EQ(DescricaoMP(codigo), ansi(descricao)) << descricao;
  }
}

// XML allows either quote around an attribute. Key, version, item numbers and signature reference
// are all attributes, so they would be lost if only double quotes were recognised.
TEST(CFeReader, ApostrophesReadLikeDoubleQuotes) {
  const TCFe aspas = carregada("ThreeItemsTotals.xml");
  const TCFe apostrofos = carregada("Apostrophes.xml");
  EXPECT_EQ(apostrofos.infCFe.Id, aspas.infCFe.Id);
  EXPECT_EQ(apostrofos.infCFe.versao, reais(0.07));
  EXPECT_EQ(apostrofos.infCFe.versaoSB, aspas.infCFe.versaoSB);
  // An ASSERT, because the loop below indexes three items in both documents.
  ASSERT_EQ(apostrofos.det.Count(), 3);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(apostrofos.det[i].nItem, aspas.det[i].nItem);
    EXPECT_EQ(apostrofos.det[i].prod.xProd, aspas.det[i].prod.xProd);
    EXPECT_EQ(apostrofos.det[i].prod.vProd, aspas.det[i].prod.vProd);
  }
  ASSERT_EQ(apostrofos.obsFisco.Count(), 1);
  EXPECT_EQ(apostrofos.obsFisco[0].xCampo, "xCampo1");
  EXPECT_EQ(apostrofos.Signature.URI, aspas.Signature.URI);
}

// UTF-8 is what XML reads when nothing else is declared: with or without a
// declaration, with or without a byte-order mark. Only a declared 8-bit
// encoding keeps the bytes as they are.
TEST(CFeReader, Utf8TextIsReadInTheProgramsCodePageUnlessAnotherEncodingIsDeclared) {
  // Each case puts its own opening in place of the fixture's declaration and leaves the body's
  // UTF-8 bytes alone, so only the declaration or the byte-order mark can change the result.
  const std::string utf8 = readFixture("sat/Utf8Declared.xml");
  const std::string declarada = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string nome = ansi("PADARIA SÃO JOÃO");
  struct Caso {
    std::string declaracao;
    std::string esperado;
  };
  // In UTF-8 the letter Ã is the two bytes C3 83. Converted, they become that one letter; in the
  // ISO-8859-1 case both bytes are expected unchanged in the name.
  const Caso casos[] = {
      {declarada, nome},
      {"<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>", nome},
      {"<?xml version='1.0' encoding='UTF-8'?>", nome},
      {"<?xml version=\"1.0\"?>", nome},
      {"", nome},
      {"\xEF\xBB\xBF", nome},
      {"\xEF\xBB\xBF" + declarada, nome},
      // Declared otherwise: the bytes stay as they are.
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "PADARIA S\xC3\x83O JO\xC3\x83O"},
  };
  for (const Caso& caso : casos) {
    const std::string xml = trocado(utf8, declarada, caso.declaracao);
    const TCFe cfe = definida(xml);
    EXPECT_EQ(cfe.emit.xNome, caso.esperado) << caso.declaracao;
    EXPECT_EQ(cfe.TextoXML(), xml);  // as given, not converted
  }
  const TCFe cfe = definida(utf8);
  EXPECT_EQ(cfe.det[0].prod.xProd, ansi("AÇÚCAR & CAFÉ"));
  EXPECT_EQ(cfe.infAdic.infCpl, ansi("Promoção válida até domingo"));
}

// The declaration alone does not decide. In Latin-1 the word SÃO is the bytes 53 C3 4F, and C3
// followed by 4F is not valid UTF-8, so the text is kept as it is even when it is declared UTF-8.
TEST(CFeReader, Latin1TextIsReadAsItStands) {
  const std::string latin1 = readFixture("sat/Latin1Declared.xml");
  const std::string declarada = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
  // Declared, or not UTF-8 at all; declared UTF-8 by mistake, it stays readable.
  for (const std::string& declaracao :
       {declarada, std::string(), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")}) {
    const TCFe cfe = definida(trocado(latin1, declarada, declaracao));
    EXPECT_EQ(cfe.emit.xNome, ansi("PADARIA SÃO JOÃO")) << declaracao;
    EXPECT_EQ(cfe.det[0].prod.xProd, ansi("AÇÚCAR & CAFÉ")) << declaracao;
  }
}

// The error leaves the model partly filled: what comes before the date is the broken file's, the
// rest is cleared. The source text and path change only after a complete reading, so here they
// still belong to the earlier sale and do not describe the model.
TEST(CFeReader, BrokenDateStopsReadingAndKeepsWhatWasRead) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("ThreeItemsTotals.xml"));
  const std::string textoAnterior = cfe.TextoXML();

  EXPECT_THROW(cfe.CarregaXML(satFixture("BrokenDate.xml")), EConvertError);
  // The document names its SAT, so the model was emptied before reading.
  EXPECT_EQ(cfe.infCFe.Id, "35190131234567000189599000123450001234567890");
  EXPECT_EQ(cfe.ide.nCFe, 123);  // read before dEmi
  EXPECT_EQ(cfe.ide.CNPJ, "");   // after it
  EXPECT_EQ(cfe.emit.xNome, "");
  EXPECT_EQ(cfe.det.Count(), 0);
  EXPECT_EQ(cfe.TextoXML(), textoAnterior);
  EXPECT_EQ(cfe.ArquivoCarregado(), satFixture("ThreeItemsTotals.xml"));
}

// The time goes through the same conversion rule as the date, and reading from memory raises the
// same exception as reading from a file.
TEST(CFeReader, BrokenTimeRaisesTheConversionErrorToo) {
  const std::string xml =
      trocado(readFixture("sat/ThreeItemsTotals.xml"), "<hEmi>153000</hEmi>", "<hEmi>15h30</hEmi>");
  TCFe cfe;
  EXPECT_THROW(cfe.DefineXML(xml), EConvertError);
}

// The serial number decides whether the model is emptied before reading. Without one, the new
// document is laid over the old: lists grow, blank emitter texts and absent groups leave the old
// values, while `ide` and the key are overwritten. A sale must be loaded first for any of this to
// show.
TEST(CFeReader, ADocumentWithoutSerialNumberFillsTheModelOverItsContents) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("ThreeItemsTotals.xml"));
  cfe.CarregaXML(satFixture("WithoutSerialNumber.xml"));

  EXPECT_EQ(cfe.det.Count(), 4);  // appended to the sale's three
  EXPECT_EQ(cfe.det[3].prod.xProd, "BISCOITO");
  EXPECT_EQ(cfe.det[3].imposto.ICMS.CST, TpcnCSTIcms::cst40);
  EXPECT_EQ(cfe.ide.numeroCaixa, 8);
  EXPECT_EQ(cfe.ide.nserieSAT, 0);  // ide is read whole
  EXPECT_EQ(cfe.infCFe.Id, "");
  EXPECT_EQ(cfe.infCFe.versao, reais(0.07));  // no attribute: kept
  // Blank emitter texts keep the values they had.
  EXPECT_EQ(cfe.emit.xNome, "MERCADO BOM PRECO LTDA");
  EXPECT_EQ(cfe.emit.IM, "9988");
  EXPECT_EQ(cfe.emit.cRegTrib, TpcnRegTrib::RTSimplesNacional);
  // The first sale had `irNao`, so this field was overwritten, unlike the emitter's texts above.
  EXPECT_EQ(cfe.emit.indRatISSQN, TpcnindRatISSQN::irSim);
  EXPECT_EQ(cfe.dest.CNPJCPF, "12345678909");  // <dest/> is no group
  // The two payments of the first sale and one more, appended as the items are.
  EXPECT_EQ(cfe.pgto.Count(), 3);
}

// The counterpart of the test above: with a serial number the model is emptied first, so the 31
// items of the first sale do not add to the three of the second.
TEST(CFeReader, AnotherSaleWithSerialNumberReplacesTheModel) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml"));
  cfe.CarregaXML(satFixture("ThreeItemsTotals.xml"));
  EXPECT_EQ(cfe.det.Count(), 3);
  EXPECT_EQ(cfe.pgto.Count(), 2);
  EXPECT_EQ(cfe.obsFisco.Count(), 1);
  EXPECT_EQ(cfe.emit.xFant, "BOM PRECO");
}

// The items are looked for in the text that ends at `<total>`. With that tag renamed there is no
// such stretch, and the sale reads as having no items, without an error.
TEST(CFeReader, ItemsAreCutBetweenTheFirstItemAndTheTotals) {
  const std::string xml = readFixture("sat/ThreeItemsTotals.xml");

  EXPECT_EQ(definida(trocado(xml, "<total>", "<totais>")).det.Count(), 0);

  // Items are added one at a time, so when the second one's number fails to convert the first is
  // already in the list.
  TCFe cfe;
  EXPECT_THROW(cfe.DefineXML(trocado(xml, "nItem=\"2\"", "nItem=\"dois\"")), EConvertError);
  EXPECT_EQ(cfe.det.Count(), 1);

  // The number is read as a number, whatever zeros it is written with.
  const TCFe zeros = definida(trocado(xml, "nItem=\"2\"", "nItem=\"02\""));
  ASSERT_EQ(zeros.det.Count(), 3);
  EXPECT_EQ(zeros.det[1].nItem, 2);
  EXPECT_EQ(zeros.det[1].prod.xProd, "GASOLINA COMUM");
}

// An item that is there but cannot be read stops the reading: printed, it
// would be an empty line, or no line at all, under the full total.
TEST(CFeReader, AnItemThatCannotBeReadIsRefused) {
  const std::string xml = readFixture("sat/ThreeItemsTotals.xml");
  // Each case gives the damaged text and the exact message expected. An unquoted number gives the
  // same message as a missing one, with an empty value in it, because an attribute is recognised
  // only within quotes. The first case removes only the last item's closing tag, so its search
  // text depends on the fixture's indentation.
  const struct {
    const char* caso;
    std::string xml;
    std::string mensagem;
  } casos[] = {
      {"sem fim", trocado(xml, "</det>\n    <total>", "\n    <total>"),
       ansi("O grupo <det> do XML não se fecha: falta </det>")},
      {"sem número", trocado(xml, " nItem=\"2\"", ""),
       ansi("Item do CF-e com número inválido: nItem=\"\"")},
      {"número sem aspas", trocado(xml, "nItem=\"2\"", "nItem=2"),
       ansi("Item do CF-e com número inválido: nItem=\"\"")},
  };
  for (const auto& caso : casos) {
    // Names the case in a failure, since all of them share the one check below.
    SCOPED_TRACE(caso.caso);
    TCFe cfe;
    EXPECT_EQ(test::errorMessage<Exception>([&] { cfe.DefineXML(caso.xml); }), caso.mensagem);
  }
}

// An empty `<tpAmb>` and a missing `ide` give different results: the empty element is read as
// production, while without the group nothing is read and the model keeps its cleared value,
// homologation.
TEST(CFeReader, EnvironmentCode) {
  const std::string xml = readFixture("sat/ThreeItemsTotals.xml");
  EXPECT_EQ(definida(trocado(xml, "<tpAmb>2</tpAmb>", "<tpAmb>1</tpAmb>")).ide.tpAmb,
            TpcnTipoAmbiente::taProducao);
  EXPECT_EQ(definida(trocado(xml, "<tpAmb>2</tpAmb>", "<tpAmb></tpAmb>")).ide.tpAmb,
            TpcnTipoAmbiente::taProducao);
  // Without ide the cleared value stays.
  EXPECT_EQ(definida("<CFe><infCFe Id=\"CFe1\" versao=\"0.07\"></infCFe></CFe>").ide.tpAmb,
            TpcnTipoAmbiente::taHomologacao);
}

// One row of the version table: the version written into the document, the item's expected CEST,
// how many notes `infAdic.obsFisco` holds, and the `xCampo` names expected in the sale's own
// `obsFisco`, in order.
struct PortaoDeVersao {
  const char* versao;
  const char* cest;
  int obsFiscoInfAdic;
  std::vector<std::string> obsFisco;
};

// Carries no state; it only gives the parameterised test its rows.
class VersoesCFe : public testing::TestWithParam<PortaoDeVersao> {};

TEST_P(VersoesCFe, CestAndObsFiscoDependOnTheVersion) {
  const PortaoDeVersao& p = GetParam();
  // The same document is read each time with only its version changed, so every difference in the
  // result comes from the version.
  const std::string xml = trocado(readFixture("sat/VersionGates.xml"), "versao=\"0.07\"",
                                  std::string("versao=\"") + p.versao + "\"");
  const TCFe cfe = definida(xml);
  EXPECT_EQ(cfe.det[0].prod.CEST, p.cest);
  EXPECT_EQ(cfe.infAdic.obsFisco.Count(), p.obsFiscoInfAdic);
  std::vector<std::string> campos;
  // Collected in list order, so the comparison checks the order of the notes as well as their
  // names.
  for (const TobsFiscoCollectionItem& obs : cfe.obsFisco) campos.push_back(obs.xCampo);
  EXPECT_EQ(campos, p.obsFisco);
  EXPECT_EQ(cfe.infAdic.infCpl, "OBSERVACAO");
}

// The rows surround the limits. Up to 0.07 the note DENTRO appears in both lists and CEST is
// ignored. From 0.08 CEST is read, `infAdic` keeps no notes, and the sale's list has DENTRO and
// FORA. 0.075 lies between the two rules, so neither list is filled and CEST is still ignored.
INSTANTIATE_TEST_SUITE_P(Versoes, VersoesCFe,
                         testing::Values(PortaoDeVersao{"0.06", "", 1, {"DENTRO"}},
                                         PortaoDeVersao{"0.07", "", 1, {"DENTRO"}},
                                         PortaoDeVersao{"0.075", "", 0, {}},
                                         PortaoDeVersao{"0.08", "0202400", 0, {"DENTRO", "FORA"}},
                                         PortaoDeVersao{"0.09", "0202400", 0, {"DENTRO", "FORA"}}),
                         [](const testing::TestParamInfo<PortaoDeVersao>& caso) {
                           // GoogleTest does not accept dots in the names of parameterised tests,
                           // so 0.075 becomes v0_075.
                           return "v" + replaceAll(caso.param.versao, ".", "_");
                         });

// The dividing line runs through `ide`: what identifies the SAT, the software signature and the
// till stays, while the number, date and QR signature of the sale go. `infCFe` and the emitter
// stay whole as far as checked here, so the key remains that of the sale just emptied.
TEST(CFeZera, ZeraVendaKeepsTheSatAndEmitterAndEmptiesTheSale) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("ThreeItemsTotals.xml"));
  cfe.ZeraVenda();

  EXPECT_EQ(cfe.infCFe.Id, "35190131234567000189599000123450001234567890");
  EXPECT_EQ(cfe.ide.cUF, 35);
  EXPECT_EQ(cfe.ide.mod, 59);
  EXPECT_EQ(cfe.ide.nserieSAT, 123450);
  EXPECT_EQ(cfe.ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
  EXPECT_EQ(cfe.ide.CNPJ, "11222333000181");
  EXPECT_EQ(cfe.ide.signAC, "ASSINATURA-AC");
  EXPECT_EQ(cfe.ide.numeroCaixa, 7);
  EXPECT_EQ(cfe.emit.xNome, "MERCADO BOM PRECO LTDA");
  EXPECT_EQ(cfe.emit.cRegTribISSQN, TpcnRegTribISSQN::RTISSMEI);

  EXPECT_EQ(cfe.ide.cNF, 0);
  EXPECT_EQ(cfe.ide.nCFe, 0);
  EXPECT_EQ(cfe.ide.DataHoraEmissao, 0);
  EXPECT_EQ(cfe.ide.assinaturaQRCODE, "");
  EXPECT_EQ(cfe.dest.CNPJCPF, "");
  EXPECT_EQ(cfe.det.Count(), 0);
  EXPECT_EQ(cfe.total.vCFe, reais(0));
  EXPECT_EQ(cfe.total.ISSQNtot.vPISST, reais(0));
  EXPECT_EQ(cfe.pgto.Count(), 0);
  EXPECT_EQ(cfe.pgto.vTroco, reais(0));
  EXPECT_EQ(cfe.infAdic.infCpl, "");
  EXPECT_EQ(cfe.infAdic.obsFisco.Count(), 0);
  EXPECT_EQ(cfe.obsFisco.Count(), 0);
  EXPECT_EQ(cfe.Signature.DigestValue, "");
  // The source text and path go with the sale, since they would no longer match the model.
  EXPECT_EQ(cfe.TextoXML(), "");
  EXPECT_EQ(cfe.ArquivoCarregado(), "");
}

// Cleared does not always mean zero or blank: several enumerations have a set value to return to,
// such as homologation for `tpAmb` and `irSim` for `indRatISSQN`. These are also the values a new
// document starts from when it lacks the group.
TEST(CFeZera, ZeraEmptiesEverythingToItsClearedValues) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("cfe-0.07-prod-desconto-item-debito.xml"));
  cfe.Zera();
  EXPECT_EQ(cfe.infCFe.Id, "");
  EXPECT_EQ(cfe.infCFe.versao, reais(0));
  EXPECT_EQ(cfe.ide.nserieSAT, 0);
  EXPECT_EQ(cfe.ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
  EXPECT_EQ(cfe.emit.xNome, "");
  EXPECT_EQ(cfe.emit.enderEmit.CEP, 0);
  EXPECT_EQ(cfe.emit.cRegTrib, TpcnRegTrib::RTSimplesNacional);
  EXPECT_EQ(cfe.emit.cRegTribISSQN, TpcnRegTribISSQN::RTISSNenhum);
  EXPECT_EQ(cfe.emit.indRatISSQN, TpcnindRatISSQN::irSim);
  EXPECT_EQ(cfe.det.Count(), 0);
  EXPECT_EQ(cfe.TextoXML(), "");
}

// The file is read before the model is touched, so a missing one leaves the earlier sale whole. A
// broken date, by contrast, is found only after the model was emptied.
TEST(CFeCarregaXML, MissingFileRaisesTheFileErrorAndChangesNothing) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("ThreeItemsTotals.xml"));
  EXPECT_THROW(cfe.CarregaXML(satFixture("NoSuchFile.xml")), EFileError);
  EXPECT_EQ(cfe.det.Count(), 3);
  EXPECT_EQ(cfe.ArquivoCarregado(), satFixture("ThreeItemsTotals.xml"));
}

}  // namespace
}  // namespace bobinix
