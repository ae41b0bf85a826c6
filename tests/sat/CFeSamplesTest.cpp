// Real CF-e documents, loaded as the monitor loads them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CFeTestSupport.h"
#include "base/Ansi.h"
#include "sat/CFe.h"
#include "support/DataHora.h"

namespace bobinix {
namespace {

using test::dataHora;
using test::reais;
using test::satFixture;

// Loads seven stored CF-e documents with TCFe and compares what the model holds with values
// written down here. The table-driven test runs the same checks on each row of kAmostras:
// identification, item numbering, totals, payments, fiscal notes and signature. The tests after it
// load single samples again and look at details that a common row can't express, such as tax
// groups, payment order, line breaks and the untouched XML text. Each test builds its own TCFe, so
// they share nothing but the read-only table and can run in any order.
struct Amostra {
  const char* arquivo;
  // The 44 digits without the "CFe" prefix: the loaded Id must equal them, while Signature.URI
  // must be "#CFe" followed by them.
  const char* chave;
  double versao;
  // Repeats six digits of the key. In the first row the key splits as 35, 1508, 08723218000186,
  // 59, 900004019, 000024, 111425, 7, and nCFe is 24.
  int nCFe;
  DateTime emissao;
  TpcnTipoAmbiente tpAmb;
  int itens;
  // The net total. It differs from somaVProd when an item has a discount: 16.50 of products less
  // 1.92 gives 14.58 in the prod-desconto row.
  double vCFe;
  double somaVProd;
  double vTroco;
  int pagamentos;
  // The sum of the amounts tendered, change included: 1970.00 paid for a sale of 1528.00 leaves
  // the 442.00 of vTroco.
  double somaVMP;
  // Notes found inside infAdic. The 0.08 row has 0 here and 1 in obsFisco; the older rows have 1
  // in both, so the document-level list is expected to be filled whichever place the XML uses.
  int obsFiscoInfAdic;
  int obsFisco;
  // Digits without punctuation, 11 for a CPF and 14 for a CNPJ; empty when the sale names no
  // buyer.
  const char* destCNPJCPF;
  const char* emitCNPJ;
};

// gtest finds this by the namespace of its argument and uses it to show the parameter. Without it
// a failing row would be shown as the raw bytes of the struct instead of a file name.
void PrintTo(const Amostra& amostra, std::ostream* os) {
  *os << amostra.arquivo;
}

// The values follow the field order of Amostra, with no names to catch a swap: two neighbouring
// doubles exchanged still compile. A new document needs only a new row.
const std::vector<Amostra> kAmostras = {
    {"cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml", "35150808723218000186599000040190000241114257",
     0.06, 24, dataHora(2015, 8, 6, 19, 50, 48), TpcnTipoAmbiente::taHomologacao, 31, 1528.00,
     1528.00, 442.00, 10, 1970.00, 1, 1, "", "08723218000186"},
    {"cfe-0.06-hom-destcnpj-lei12741-troco-linhaunica.xml",
     "35150908723218000186599000040190000007972068", 0.06, 0, dataHora(2015, 9, 12, 10, 15, 13),
     TpcnTipoAmbiente::taHomologacao, 1, 654.32, 654.32, 1345.68, 1, 2000.00, 1, 1,
     "16716114000172", "08723218000186"},
    {"cfe-0.06-hom-infcpl-multilinha.xml", "35150708723218000186599000040190000215133408", 0.06, 21,
     dataHora(2015, 7, 18, 15, 44, 23), TpcnTipoAmbiente::taHomologacao, 1, 2.00, 2.00, 0, 1, 2.00,
     1, 1, "", "08723218000186"},
    {"cfe-0.07-hom-100itens-destcnpj.xml", "35210914200166000166599000238700001378204383", 0.07,
     137, dataHora(2021, 9, 16, 16, 39, 37), TpcnTipoAmbiente::taHomologacao, 100, 465.06, 465.06,
     0, 1, 465.06, 1, 1, "07426598000124", "14200166000166"},
    {"cfe-0.07-hom-destcpf-entrega-obsfiscodet.xml", "35210814200166000166599000238700000346339230",
     0.07, 34, dataHora(2021, 8, 10, 14, 25, 39), TpcnTipoAmbiente::taHomologacao, 1, 0.01, 0.01, 0,
     1, 0.01, 1, 1, "10123485983", "14200166000166"},
    {"cfe-0.07-prod-desconto-item-debito.xml", "35170827192750000240590002257540001395955127", 0.07,
     139, dataHora(2017, 8, 8, 15, 10, 34), TpcnTipoAmbiente::taProducao, 1, 14.58, 16.50, 0, 1,
     14.58, 1, 1, "", "27192750000240"},
    {"cfe-0.08-hom-cest-obsfisco-fora-infadic.xml", "35210814200166000166599000238700000482452078",
     0.08, 48, dataHora(2021, 8, 12, 15, 45, 40), TpcnTipoAmbiente::taHomologacao, 1, 3.40, 3.40, 0,
     1, 3.40, 0, 1, "", "14200166000166"},
};

class AmostrasCFe : public testing::TestWithParam<Amostra> {};

TEST_P(AmostrasCFe, LoadsKeyFieldsItemsTotalsAndPayments) {
  const Amostra& a = GetParam();
  TCFe cfe;
  // ASSERT and not EXPECT: after a failed load the rest would only report differences against an
  // empty document.
  ASSERT_TRUE(cfe.CarregaXML(satFixture(a.arquivo)));

  EXPECT_EQ(cfe.ArquivoCarregado(), satFixture(a.arquivo));
  EXPECT_EQ(cfe.infCFe.Id, a.chave);
  // The version is compared as a fixed-point amount, since 0.06 has no exact binary form.
  EXPECT_EQ(cfe.infCFe.versao, reais(a.versao));
  EXPECT_EQ(cfe.ide.nCFe, a.nCFe);
  // Date and time are one floating-point number, so the comparison allows the few last bits of
  // rounding that an exact one would reject.
  EXPECT_DOUBLE_EQ(cfe.ide.DataHoraEmissao, a.emissao);
  EXPECT_EQ(cfe.ide.tpAmb, a.tpAmb);
  EXPECT_EQ(cfe.emit.CNPJ, a.emitCNPJ);
  EXPECT_EQ(cfe.dest.CNPJCPF, a.destCNPJCPF);

  // Stops here on a wrong count, so that the loop and the sums below don't bury the real cause
  // under further failures.
  ASSERT_EQ(cfe.det.Count(), a.itens);
  // Starts at zero and adds in fixed point. Adding the 100 items of the largest sample as doubles
  // could drift away from the exact 465.06.
  Currency somaVProd;
  for (int i = 0; i < cfe.det.Count(); ++i) {
    // nItem counts from 1 and the index from 0, so this also proves that the items keep the
    // document's order without gaps.
    EXPECT_EQ(cfe.det[static_cast<size_t>(i)].nItem, i + 1);
    somaVProd += cfe.det[static_cast<size_t>(i)].prod.vProd;
  }
  EXPECT_EQ(somaVProd, reais(a.somaVProd));
  // The total read from the XML must agree with the sum just made over the items, both before
  // discounts.
  EXPECT_EQ(cfe.total.ICMSTot.vProd, reais(a.somaVProd));
  EXPECT_EQ(cfe.total.vCFe, reais(a.vCFe));

  ASSERT_EQ(cfe.pgto.Count(), a.pagamentos);
  Currency somaVMP;
  for (const TMPCollectionItem& mp : cfe.pgto) somaVMP += mp.vMP;
  EXPECT_EQ(somaVMP, reais(a.somaVMP));
  EXPECT_EQ(cfe.pgto.vTroco, reais(a.vTroco));

  EXPECT_EQ(cfe.infAdic.obsFisco.Count(), a.obsFiscoInfAdic);
  EXPECT_EQ(cfe.obsFisco.Count(), a.obsFisco);
  EXPECT_EQ(cfe.Signature.URI, std::string("#CFe") + a.chave);
  // Digest, signature and certificate are checked for presence alone; nothing here verifies the
  // signature.
  EXPECT_FALSE(cfe.Signature.DigestValue.empty());
  EXPECT_FALSE(cfe.Signature.SignatureValue.empty());
  EXPECT_FALSE(cfe.Signature.X509Certificate.empty());
}

// Creates one test per row, numbered from 0 in table order. A TEST_P without an instantiation has
// no rows to run.
INSTANTIATE_TEST_SUITE_P(Amostras, AmostrasCFe, testing::ValuesIn(kAmostras));

TEST(AmostraCFe31Itens, ItemsKeepTheirTaxGroupsAndFuelRule) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml"));
  // Guards the fixed indexes below, the highest of which is 28.
  ASSERT_EQ(cfe.det.Count(), 31);

  const TDetCollectionItem& primeiro = cfe.det[0];
  // The code is text: as a number it would lose its two leading zeros.
  EXPECT_EQ(primeiro.prod.cEAN, "0012345678905");
  EXPECT_EQ(primeiro.prod.uCom, "kg");
  EXPECT_EQ(primeiro.prod.CFOP, "5001");
  EXPECT_EQ(primeiro.imposto.vItem12741, reais(1.00));
  EXPECT_EQ(primeiro.imposto.ICMS.CST, TpcnCSTIcms::cst00);
  EXPECT_EQ(primeiro.imposto.ICMS.pICMS, reais(10.00));
  EXPECT_EQ(primeiro.imposto.PIS.CST, TpcnCstPisCofins::cst08);

  // The hexadecimal character reference becomes the Windows-1252 byte.
  EXPECT_EQ(cfe.det[3].prod.xProd,
            ansi("Trib ICMS Não Tributado - PIS e COFINS cod 08 sem incidencia"));

  // Index 21 is item 22, a service: its tax is in the ISSQN group and its contributions in PISST
  // and COFINSST.
  const TDetCollectionItem& servico = cfe.det[21];
  EXPECT_EQ(servico.imposto.ISSQN.vAliq, reais(3.21));
  EXPECT_EQ(servico.imposto.ISSQN.cMunFG, 3550308);
  EXPECT_EQ(servico.imposto.ISSQN.cListServ, "17.21");
  // Twenty digits, more than a signed 64-bit integer can hold, so the field has to stay text.
  EXPECT_EQ(servico.imposto.ISSQN.cServTribMun, "12345678912345678912");
  EXPECT_EQ(servico.imposto.ISSQN.cNatOp, 1);
  EXPECT_EQ(servico.imposto.ISSQN.indIncFisc, TpcnindIncFisc::iiNao);
  EXPECT_EQ(servico.imposto.PISST.pPIS, reais(0.025));
  EXPECT_EQ(servico.imposto.COFINSST.vCOFINS, reais(2.50));

  // Collects item numbers, not indexes: the 29 expected below is det[28], whose CSOSN is checked
  // next.
  std::vector<int> combustiveis;
  for (const TDetCollectionItem& item : cfe.det) {
    if (item.prod.Combustivel) combustiveis.push_back(item.nItem);
  }
  EXPECT_EQ(combustiveis, (std::vector<int>{24, 25, 29}));
  EXPECT_EQ(cfe.det[28].imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosn900);

  EXPECT_EQ(cfe.total.ISSQNtot.vBC, reais(200.00));
  // Agrees with the service item above: 3.21 % of the base of 200.00 is 6.42.
  EXPECT_EQ(cfe.total.ISSQNtot.vISS, reais(6.42));
  EXPECT_EQ(cfe.total.ICMSTot.vPISST, reais(14.27));
}

TEST(AmostraCFe31Itens, PaymentsInDocumentOrderWithCardAdministrators) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml"));
  using enum TpcnCodigoMP;
  // The two neighbouring debit entries are separate payments and must not be merged; the order is
  // that of the XML.
  const std::vector<TpcnCodigoMP> esperados = {
      mpDinheiro,       mpCheque,      mpCartaodeCredito, mpValeCombustivel, mpCartaodeDebito,
      mpCartaodeDebito, mpCreditoLoja, mpValeAlimentacao, mpValeRefeicao,    mpValePresente};
  std::vector<TpcnCodigoMP> lidos;
  for (const TMPCollectionItem& mp : cfe.pgto) lidos.push_back(mp.cMP);
  EXPECT_EQ(lidos, esperados);
  EXPECT_EQ(cfe.pgto[2].cAdmC, 4);
  EXPECT_EQ(cfe.pgto[4].cAdmC, 3);
  // The second debit payment reads 0 although the first reads 3, so the administrator's code must
  // not carry over from one payment to the next.
  EXPECT_EQ(cfe.pgto[5].cAdmC, 0);

  EXPECT_EQ(cfe.emit.cRegTrib, TpcnRegTrib::RTRegimeNormal);
  EXPECT_EQ(cfe.emit.cRegTribISSQN, TpcnRegTribISSQN::RTISSNenhum);  // absent
  EXPECT_EQ(cfe.emit.indRatISSQN, TpcnindRatISSQN::irNao);
  // The same nine digits stand in the key of this sample, right after the 59.
  EXPECT_EQ(cfe.ide.nserieSAT, 900004019);
  EXPECT_EQ(cfe.ide.numeroCaixa, 123);
  EXPECT_EQ(cfe.infCFe.versaoSB, 10000);
}

TEST(AmostrasCFeDetalhes, DeliveryBuyerAndItemFiscalNotes) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("cfe-0.07-hom-destcpf-entrega-obsfiscodet.xml"));
  EXPECT_EQ(cfe.dest.xNome, "Mateus Julio Rosiak");
  EXPECT_EQ(cfe.entrega.xLgr, "Rua Carlos Gomes");
  EXPECT_EQ(cfe.entrega.nro, "0");
  EXPECT_EQ(cfe.entrega.xBairro, "Centro");
  EXPECT_EQ(cfe.entrega.xMun, "Cordilheira Alta");
  EXPECT_EQ(cfe.entrega.UF, "SC");
  // The next lines index entry 0, which must exist.
  ASSERT_EQ(cfe.det[0].prod.obsFiscoDet.Count(), 1);
  EXPECT_EQ(cfe.det[0].prod.obsFiscoDet[0].xCampoDet, "Cod. CEST");
  EXPECT_EQ(cfe.det[0].prod.obsFiscoDet[0].xTextoDet, "0202400");
  EXPECT_EQ(cfe.obsFisco[0].xCampo, "04.04.05.04");
  EXPECT_EQ(cfe.obsFisco[0].xTexto, "Comete crime quem sonega");
}

TEST(AmostrasCFeDetalhes, ItemDiscountDebitCardAndSimplesNacional) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("cfe-0.07-prod-desconto-item-debito.xml"));
  const TProd& prod = cfe.det[0].prod;
  EXPECT_EQ(prod.xProd, "Suco de Tangerina Integral Mitto 1L");
  // The unit price is a double, unlike the amounts around it, which are compared as Currency.
  EXPECT_DOUBLE_EQ(prod.vUnCom, 16.5);
  EXPECT_EQ(prod.vDesc, reais(1.92));
  // 16.50 less the discount of 1.92. With a single item, the document's vDesc below has to repeat
  // the same 1.92.
  EXPECT_EQ(prod.vItem, reais(14.58));
  EXPECT_EQ(cfe.det[0].imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosn500);
  EXPECT_EQ(cfe.det[0].imposto.PIS.CST, TpcnCstPisCofins::cst49);
  EXPECT_EQ(cfe.total.ICMSTot.vDesc, reais(1.92));
  EXPECT_EQ(cfe.pgto[0].cMP, TpcnCodigoMP::mpCartaodeDebito);
  EXPECT_EQ(cfe.emit.cRegTrib, TpcnRegTrib::RTSimplesNacional);
  EXPECT_EQ(cfe.emit.enderEmit.xCpl, "C");
  EXPECT_EQ(cfe.emit.enderEmit.CEP, 17900000);
  EXPECT_EQ(cfe.ide.signAC.size(), 344u);
}

TEST(AmostrasCFeDetalhes, MultiLineObservationsKeepTheirLinesAndBlanks) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("cfe-0.06-hom-infcpl-multilinha.xml"));
  // Both characters of each line break and the three blanks in front of each amount must survive;
  // a reader that collapses white space would fail here. Only the beginning is compared, and the
  // whole text is shown on failure.
  EXPECT_TRUE(cfe.infAdic.infCpl.starts_with(
      "Valores aproximados dos tributos:\r\nFed R$   0,23 / Est R$   0,36\r\n"))
      << cfe.infAdic.infCpl;
  EXPECT_EQ(cfe.det[0].imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosn500);
}

TEST(AmostrasCFeDetalhes, VersionEightReadsCestAndObsFiscoOutsideInfAdic) {
  TCFe cfe;
  cfe.CarregaXML(satFixture("cfe-0.08-hom-cest-obsfisco-fora-infadic.xml"));
  EXPECT_EQ(cfe.det[0].prod.CEST, "0202400");
  EXPECT_EQ(cfe.det[0].imposto.PIS.vBC, reais(3.26));
  ASSERT_EQ(cfe.obsFisco.Count(), 1);
  EXPECT_EQ(cfe.obsFisco[0].xCampo, "04.04.05.04");
}

TEST(AmostrasCFeDetalhes, TextoXMLIsTheFileAsGiven) {
  // A one-line file without a line break comes through byte for byte.
  const char* arquivo = "cfe-0.06-hom-destcnpj-lei12741-troco-linhaunica.xml";
  TCFe cfe;
  cfe.CarregaXML(satFixture(arquivo));
  // Compared with the file read separately, so a rewritten or re-indented XML would show up.
  // satFixture adds "sat/" itself, readFixture does not.
  EXPECT_EQ(cfe.TextoXML(), test::readFixture(std::string("sat/") + arquivo));
  EXPECT_EQ(cfe.total.vCFeLei12741, reais(1.00));
  EXPECT_EQ(cfe.emit.cRegTribISSQN, TpcnRegTribISSQN::RTISSMicroempresaMunicipal);
}

}  // namespace
}  // namespace bobinix
