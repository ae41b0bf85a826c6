/*
 * Checks what the reader fills into a TNFe, from fixture files on disk and from short XML texts
 * built in place. Each test creates its own TBxNFe, loads through carregaNFe or
 * NotasFiscais.CarregaTexto and then inspects the fields of the loaded note. The fixtures cover
 * layouts 2.00, 3.00, 3.10 and 4.00, where the same field may come from another tag or be ignored;
 * the inline texts cover escaping, white space, quoting and input that has to fail. The note is
 * held by reference into the component, so the component must outlive the assertions on it.
 */
#include <gtest/gtest.h>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "nfce/BxNFe.h"
#include "nfce/NFeTestSupport.h"
#include "support/DataHora.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

using test::carregaNFe;
using test::dataHora;

// Amounts are compared as Currency, exactly, with EXPECT_EQ. Unit prices and layout versions are
// doubles and use EXPECT_DOUBLE_EQ instead.
Currency valor(double v) {
  return Currency::fromDouble(v);
}

TEST(NFeR, ItemsAreNumberedByPositionAndReadWithTheirTaxes) {
  TBxNFe componente;
  const TNFe& nfe = carregaNFe(componente, "itens-nitem-1-2-5-sem-dest.xml");
  // A wrong count has to stop the test here, because the lines below index the collection.
  ASSERT_EQ(nfe.Det.Count(), 3);
  // The number is the position in Det plus one, whatever the attribute says: 1, 2 and 5 in the
  // file read as 1, 2 and 3.
  EXPECT_EQ(nfe.Det[0].Prod.nItem, 1);
  EXPECT_EQ(nfe.Det[1].Prod.nItem, 2);
  EXPECT_EQ(nfe.Det[2].Prod.nItem, 3);  // nItem="5" in the XML

  const nfe::TDetCollectionItem& arroz = nfe.Det[0];
  EXPECT_EQ(arroz.Prod.xProd, "ARROZ");
  EXPECT_EQ(arroz.Prod.qCom, valor(2));
  EXPECT_DOUBLE_EQ(arroz.Prod.vUnCom, 10.5);
  EXPECT_EQ(arroz.Prod.vDesc, valor(1));
  EXPECT_EQ(arroz.Prod.CFOP, "5102");
  EXPECT_EQ(arroz.Prod.indTot, TpcnIndicadorTotal::itSomaTotalNFe);
  EXPECT_EQ(arroz.Prod.indEscala, "S");
  EXPECT_EQ(arroz.infAdProd, "LOTE 7;VAL 12/2020");
  EXPECT_EQ(arroz.Imposto.vTotTrib, valor(3.15));
  // CST is text, so both zeros count, while CSOSN further down is compared as a number.
  EXPECT_EQ(arroz.Imposto.ICMS.CST, "00");
  EXPECT_EQ(arroz.Imposto.ICMS.vICMS, valor(3.6));
  EXPECT_EQ(arroz.Imposto.PIS.pAliquota, valor(1.65));
  EXPECT_EQ(arroz.Imposto.COFINS.vValor, valor(1.52));

  EXPECT_EQ(nfe.Det[1].Prod.xProd, "FEIJAO & CIA");
  EXPECT_EQ(nfe.Det[1].Imposto.ICMS.CSOSN, 102);
  EXPECT_EQ(nfe.Det[2].Prod.vOutro, valor(2));
  EXPECT_EQ(nfe.Det[2].Imposto.ICMS.CST, "60");
  EXPECT_EQ(nfe.Total.ICMSTot.vNF, valor(49));
}

TEST(NFeR, DocumentWithoutConsumerKeepsTheCreationDefaults) {
  TBxNFe componente;
  const TNFe& nfe = carregaNFe(componente, "itens-nitem-1-2-5-sem-dest.xml");
  EXPECT_EQ(nfe.Dest.CNPJCPF, "");
  EXPECT_EQ(nfe.Dest.idEstrangeiro, "");
  EXPECT_EQ(nfe.Dest.indIEDest, TpcnindIEDest::inNaoContribuinte);
  // NotasFiscais.Add gives a new note this same country, so a reader that blanked the fields of an
  // absent group would fail here.
  EXPECT_EQ(nfe.Dest.EnderDest.xPais, "BRASIL");
  EXPECT_EQ(nfe.Dest.EnderDest.cPais, 1058);
  // An emitter address without country reads as Brazil too.
  EXPECT_EQ(nfe.Emit.EnderEmit.xPais, "BRASIL");
  EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
  // The CEP is held as a number and loses its leading zero: 01001000 becomes 1001000. Whoever
  // prints it has to pad it back to eight digits.
  EXPECT_EQ(nfe.Emit.EnderEmit.CEP, 1001000);
  EXPECT_EQ(nfe.Emit.CRT, TpcnCRT::crtRegimeNormal);
  EXPECT_EQ(nfe.Ide.cNF, -2);  // a zero code
  EXPECT_EQ(nfe.procNFe.nProt, "");
  EXPECT_EQ(nfe.procNFe.cStat, 0);
}

TEST(NFeR, QRCodeLosesItsCDataMarkers) {
  TBxNFe componente;
  const TNFe& nfe = carregaNFe(componente, "itens-nitem-1-2-5-sem-dest.xml");
  // The whole text is compared, not just its start, so a closing marker left at the end fails as
  // well as an opening one.
  EXPECT_EQ(nfe.infNFeSupl.qrCode,
            "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p="
            "35200112345678000190650010000000421000000427|2|2|1|ABCDEF");
  EXPECT_EQ(nfe.infNFeSupl.urlChave, "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
}

TEST(NFeR, Layout400ReadsDetPagWithCardsAndChange) {
  TBxNFe componente;
  const TNFe& nfe = carregaNFe(componente, "itens-nitem-1-2-5-sem-dest.xml");
  ASSERT_EQ(nfe.pag.Count(), 2);
  // The change belongs to the pag collection as a whole and not to one of its payments.
  EXPECT_EQ(nfe.pag.vTroco, valor(6));
  const nfe::TpagCollectionItem& credito = nfe.pag[0];
  EXPECT_EQ(credito.tPag, TpcnFormaPagamento::fpCartaoCredito);
  EXPECT_EQ(credito.vPag, valor(30));
  EXPECT_EQ(credito.tpIntegra, TtpIntegra::tipIntegrado);
  EXPECT_EQ(credito.CNPJ, "01425787000104");
  EXPECT_EQ(credito.tBand, TpcnBandeiraCartao::bcElo);
  EXPECT_EQ(credito.cAut, "A1B2C3");
  const nfe::TpagCollectionItem& outro = nfe.pag[1];
  EXPECT_EQ(outro.tPag, TpcnFormaPagamento::fpOutro);
  EXPECT_EQ(outro.tpIntegra, TtpIntegra::tipNaoIntegrado);
  // A tBand of bcVisa is therefore no proof that the file named that card: an unrecognised code
  // gives the same value and raises nothing.
  EXPECT_EQ(outro.tBand, TpcnBandeiraCartao::bcVisa);  // unknown code 77: the first
  EXPECT_EQ(nfe.InfAdic.infCpl, "OBRIGADO;VOLTE SEMPRE");
  ASSERT_EQ(nfe.InfAdic.obsCont.Count(), 1);
  EXPECT_EQ(nfe.InfAdic.obsCont[0].xCampo, "Caixa");
  EXPECT_EQ(nfe.InfAdic.obsCont[0].xTexto, "03");
}

TEST(NFeR, Layout310GatesAndPagGroupsWithoutDetPag) {
  TBxNFe componente;
  const TNFe& nfe = carregaNFe(componente, "versao-3.10-pag-sem-detpag.xml");
  EXPECT_DOUBLE_EQ(nfe.infNFe.versao, 3.10);
  EXPECT_EQ(nfe.Ide.dhEmi, dataHora(2017, 4, 12, 17, 14, 7));
  EXPECT_EQ(nfe.Ide.idDest, TpcnDestinoOperacao::doInterestadual);
  EXPECT_EQ(nfe.Ide.indFinal, TpcnConsumidorFinal::cfConsumidorFinal);
  EXPECT_EQ(nfe.Ide.indPres, TpcnPresencaComprador::pcEntregaDomicilio);
  EXPECT_EQ(nfe.Ide.tpEmis, TpcnTipoEmissao::teOffLine);
  EXPECT_EQ(nfe.Ide.tpAmb, TpcnTipoAmbiente::taProducao);
  EXPECT_EQ(nfe.Ide.dhCont, dataHora(2017, 4, 12, 17, 0, 0));
  EXPECT_EQ(nfe.Ide.xJust, "SEM CONEXAO COM A SEFAZ");
  EXPECT_EQ(nfe.Emit.CNPJCPF, "12345678909");
  EXPECT_EQ(nfe.Dest.idEstrangeiro, "AB123456");
  EXPECT_EQ(nfe.Dest.indIEDest, TpcnindIEDest::inNaoContribuinte);
  EXPECT_EQ(nfe.Det[0].Prod.CEST, "1700100");
  EXPECT_EQ(nfe.Det[0].Prod.indEscala, "");  // a 4.00 field

  // With no detPag to hold them, the payments sit directly in the pag groups, and each group has
  // to become one entry, as a detPag does in 4.00.
  ASSERT_EQ(nfe.pag.Count(), 2);
  EXPECT_EQ(nfe.pag.vTroco, valor(0));
  EXPECT_EQ(nfe.pag[0].tPag, TpcnFormaPagamento::fpDinheiro);
  EXPECT_EQ(nfe.pag[0].vPag, valor(1));
  EXPECT_EQ(nfe.pag[1].tPag, TpcnFormaPagamento::fpCartaoDebito);
  EXPECT_EQ(nfe.pag[1].tBand, TpcnBandeiraCartao::bcVisa);
  EXPECT_EQ(nfe.pag[1].cAut, "999");
}

TEST(NFeR, Layout200ReadsDatesAloneAndIgnoresLaterFields) {
  TBxNFe componente;
  const TNFe& nfe = carregaNFe(componente, "versao-2.00-datas-sem-hora.xml");
  EXPECT_EQ(nfe.Ide.dhEmi, dataHora(2010, 1, 20));  // dEmi, not the dhEmi also present
  // In this layout the date and the time of departure stay apart: dhSaiEnt has the day alone and
  // hSaiEnt the 14:30, so the full moment needs both.
  EXPECT_EQ(nfe.Ide.dhSaiEnt, dataHora(2010, 1, 21));
  EXPECT_EQ(nfe.Ide.hSaiEnt, encodeTime(14, 30, 0));
  // For a 2.00 note, idDest, and idEstrangeiro and pag further down, keep the values they have
  // when nothing is read into them.
  EXPECT_EQ(nfe.Ide.idDest, TpcnDestinoOperacao::doInterna);
  EXPECT_EQ(nfe.Ide.indPag, TpcnIndicadorPagamento::ipPrazo);
  EXPECT_EQ(nfe.Ide.tpNF, TpcnTipoNFe::tnEntrada);
  EXPECT_EQ(nfe.Ide.finNFe, TpcnFinalidadeNFe::fnDevolucao);
  EXPECT_EQ(nfe.Dest.CNPJCPF, "98765432000198");
  EXPECT_EQ(nfe.Dest.idEstrangeiro, "");
  EXPECT_EQ(nfe.Dest.indIEDest, TpcnindIEDest::inContribuinte);
  EXPECT_EQ(nfe.pag.Count(), 0);

  // The list mixes two kinds of reference. The first entry is read through its access key, the
  // second through RefNF, where AAMM is text and keeps the leading zero of 0912.
  ASSERT_EQ(nfe.Ide.NFref.Count(), 2);
  EXPECT_EQ(nfe.Ide.NFref[0].refNFe, "33090112345678000190550010000000011000000015");
  EXPECT_EQ(nfe.Ide.NFref[1].RefNF.AAMM, "0912");
  EXPECT_EQ(nfe.Ide.NFref[1].RefNF.mod, 1);
  EXPECT_EQ(nfe.Ide.NFref[1].RefNF.nNF, 99);

  EXPECT_EQ(nfe.Transp.Transporta.CNPJCPF, "12345678909");
  ASSERT_EQ(nfe.Transp.Vol.Count(), 1);
  EXPECT_EQ(nfe.Transp.Vol[0].qVol, 2);
  EXPECT_EQ(nfe.Transp.Vol[0].pesoB, valor(10.5));
  // The extra parentheses keep the commas of the braced list from being taken as macro argument
  // separators. Comparing vectors checks the order of the seals too.
  EXPECT_EQ(nfe.Transp.Vol[0].Lacres, (std::vector<std::string>{"L1", "L2"}));
  ASSERT_EQ(nfe.Cobr.Dup.Count(), 2);
  EXPECT_EQ(nfe.Cobr.Dup[1].dVenc, dataHora(2010, 3, 20));
  EXPECT_EQ(nfe.Cobr.Fat.vLiq, valor(100));
  EXPECT_EQ(nfe.exporta.UFSaidaPais, "RJ");
  EXPECT_EQ(nfe.exporta.xLocExporta, "PORTO");
}

TEST(NFeR, Pilot300ReadsItsDhEmiAndCardPayments) {
  TBxNFe componente;
  const TNFe& nfe = carregaNFe(componente, "nfce-3.00-hom-cartao-tband-caut-destcpf.xml");
  EXPECT_EQ(nfe.Ide.dhEmi, dataHora(2013, 6, 11, 8, 50, 26));
  ASSERT_EQ(nfe.pag.Count(), 2);
  // Both entries carry 141.40, which add up to the 282.80 that the sample table in
  // NotasFiscaisTest.cpp gives as this file's total.
  for (const auto& pagamento : nfe.pag) {
    EXPECT_EQ(pagamento.tPag, TpcnFormaPagamento::fpCartaoCredito);
    EXPECT_EQ(pagamento.vPag, valor(141.40));
    EXPECT_EQ(pagamento.tBand, TpcnBandeiraCartao::bcMasterCard);
    EXPECT_EQ(pagamento.cAut, "110011");
  }
}

TEST(NFeR, TextDeclaredUtf8OrIsoReadsTheSameCharacters) {
  for (const char* fixture : {"acentos-utf8.xml", "acentos-iso-8859-1.xml"}) {
    SCOPED_TRACE(fixture);
    TBxNFe componente;
    const TNFe& nfe = carregaNFe(componente, fixture);
    // Fields hold ANSI text whichever encoding the file declares, so the expected literals go
    // through ansi().
    EXPECT_EQ(nfe.Emit.xNome, ansi("PÃO DE AÇÚCAR & CAFÉ"));
    EXPECT_EQ(nfe.Emit.xFant, ansi("CAFÉ é BOM"));
    const std::string& recebido = componente.NotasFiscais.Items(0).XMLRecebido;
    // The kept XML goes the other way: it is UTF-8 with a UTF-8 declaration even when the file
    // came in ISO-8859-1. A field therefore has to be converted with ansiToUtf8 before it is
    // searched for in this text.
    EXPECT_TRUE(recebido.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(isValidUtf8(recebido));
    EXPECT_NE(recebido.find(ansiToUtf8(ansi("AÇÚCAR"))), std::string::npos);
    EXPECT_FALSE(componente.NotasFiscais.Items(0).XMLAssinado);
  }
}

// As XML reads it: UTF-8 unless an 8-bit encoding is declared, with or
// without a declaration or a byte-order mark.
TEST(NFeR, UndeclaredUtf8ReadsTheSameCharacters) {
  const std::string declarada = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string utf8 = test::readFixture("nfce/acentos-utf8.xml");
  // The substr below drops this many bytes without looking at them, so the fixture must begin with
  // exactly this declaration.
  ASSERT_TRUE(utf8.starts_with(declarada));
  for (const std::string& inicio :
       {std::string(), std::string("<?xml version=\"1.0\"?>"), std::string("\xEF\xBB\xBF")}) {
    SCOPED_TRACE(inicio);
    TBxNFe componente;
    componente.NotasFiscais.CarregaTexto(inicio + utf8.substr(declarada.size()));
    EXPECT_EQ(componente.NotasFiscais.Items(0).NFe.Emit.xNome, ansi("PÃO DE AÇÚCAR & CAFÉ"));
  }
}

// Builds a minimal note for the failing cases. The caller writes the whole attribute list of
// infNFe, so that Id or versao can be left out or spoiled, and may add markup inside ide after the
// number 9.
std::string documento(std::string_view atributos, std::string_view ide = "") {
  return "<NFe><infNFe " + std::string(atributos) + "><ide><nNF>9</nNF>" + std::string(ide) +
         "</ide></infNFe></NFe>";
}

// Escaped markup in a text is that text's, decoded once: it never ends an
// item or a field the reader is cutting out.
TEST(NFeR, EscapedMarkupInTextsIsText) {
  // Decoded too early, this name would close its item and open a second one, so items have to be
  // cut out before their texts are decoded.
  const std::string descricao = "&lt;/det&gt;&lt;det nItem=&quot;9&quot;&gt;A &amp;amp; B";
  TBxNFe componente;
  componente.NotasFiscais.CarregaTexto(
      "<NFe><infNFe Id=\"NFe35\" versao=\"4.00\"><det nItem=\"1\"><prod><xProd>" + descricao +
      "</xProd></prod></det><total/><infAdic><infCpl>&lt;/infCpl&gt; &ccedil;</infCpl></infAdic>"
      "</infNFe></NFe>");
  const TNFe& nfe = componente.NotasFiscais.Items(0).NFe;
  ASSERT_EQ(nfe.Det.Count(), 1);
  // The ampersand was escaped twice in the XML, so one decoding leaves it escaped once. A second
  // pass would leave it bare.
  EXPECT_EQ(nfe.Det[0].Prod.xProd, "</det><det nItem=\"9\">A &amp; B");
  // The cedilla is written as an HTML entity that XML itself does not predefine, and it still
  // becomes the ANSI character.
  EXPECT_EQ(nfe.InfAdic.infCpl, ansi("</infCpl> ç"));
}

// A det written over several lines is read; one that never closes is refused,
// not printed as an empty item.
TEST(NFeR, ItemsInAnyWhiteSpaceAndItemsThatNeverClose) {
  // The total group comes after the items, so in the failing case the unclosed det is followed by
  // more markup.
  const auto nfe = [](const std::string& itens) {
    return "<NFe><infNFe Id=\"NFe35\" versao=\"4.00\">" + itens +
           "<total><ICMSTot><vNF>3.00</vNF></ICMSTot></total></infNFe></NFe>";
  };
  TBxNFe componente;
  // White space is put where XML allows it: a line break after the tag name, a tab inside the
  // closing tag, and breaks around an attribute quoted with apostrophes.
  componente.NotasFiscais.CarregaTexto(
      nfe("<det\n nItem=\"1\"><prod><xProd>A</xProd></prod></det\t><det\r\n\tnItem='2'\n>"
          "<prod><xProd>B</xProd></prod></det>"));
  const TNFe& lida = componente.NotasFiscais.Items(0).NFe;
  ASSERT_EQ(lida.Det.Count(), 2);
  EXPECT_EQ(lida.Det[0].Prod.xProd, "A");
  EXPECT_EQ(lida.Det[1].Prod.xProd, "B");
  EXPECT_EQ(lida.Det[1].Prod.nItem, 2);

  // A separate component, because a load that raises can leave its note in the list, as the next
  // test shows.
  TBxNFe outro;
  EXPECT_EQ(
      test::errorMessage<Exception>([&] {
        outro.NotasFiscais.CarregaTexto(nfe("<det nItem=\"1\"><prod><xProd>A</xProd></prod>"));
      }),
      ansi("O grupo <det> do XML não se fecha: falta </det>"));
}

TEST(NFeR, MissingAttributesAndBadDatesRaiseAndKeepTheItem) {
  struct Caso {
    std::string xml;
    std::string mensagem;
  };
  // An unusable value is reported like an absent one: an Id with nothing after the NFe prefix
  // counts as missing, and so does a versao that is not a number.
  const Caso casos[] = {
      {documento("versao=\"4.00\""), ansi("Não encontrei o atributo: Id")},
      {documento("Id=\"NFe\" versao=\"4.00\""), ansi("Não encontrei o atributo: Id")},
      {documento("Id=\"NFe123\" versao=\"x\""), ansi("Não encontrei o atributo: versao")},
      {documento("Id=\"NFe123\""), ansi("Não encontrei o atributo: versao")},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.xml);
    TBxNFe componente;
    EXPECT_EQ(
        test::errorMessage<Exception>([&] { componente.NotasFiscais.CarregaTexto(caso.xml); }),
        caso.mensagem);
    // The note joins the list before its attributes are checked and is not taken out when the
    // check raises. A caller that catches the error still finds it there.
    EXPECT_EQ(componente.NotasFiscais.Count(), 1);
  }

  TBxNFe componente;
  // The date has the right shape but names 30 February, so it fails in conversion and not in the
  // search for the field.
  const std::string dataImpossivel =
      documento("Id=\"NFe123\" versao=\"4.00\"", "<dhEmi>2020-02-30T10:00:00-03:00</dhEmi>");
  EXPECT_THROW(componente.NotasFiscais.CarregaTexto(dataImpossivel), EConvertError);
  ASSERT_EQ(componente.NotasFiscais.Count(), 1);
  // What was already read stays, so the caught error leaves a partly filled note: the ID and the
  // number are set although the date failed.
  EXPECT_EQ(componente.NotasFiscais.Items(0).NFe.infNFe.ID, "NFe123");
  EXPECT_EQ(componente.NotasFiscais.Items(0).NFe.Ide.nNF, 9);
}

TEST(NFeR, AttributesInApostrophesFindTheItems) {
  TBxNFe componente;
  componente.NotasFiscais.CarregaTexto(
      "<NFe><infNFe Id='NFe1' versao='4.00'><det nItem='7'><prod><xProd>A</xProd></prod></det>"
      "<det nItem='8'><prod><xProd>B</xProd></prod></det><total/></infNFe></NFe>");
  const TNFe& nfe = componente.NotasFiscais.Items(0).NFe;
  ASSERT_EQ(nfe.Det.Count(), 2);
  EXPECT_EQ(nfe.Det[1].Prod.xProd, "B");
  // Again the position decides: the attribute says 8, but the item stands second.
  EXPECT_EQ(nfe.Det[1].Prod.nItem, 2);
}

}  // namespace
}  // namespace bobinix
