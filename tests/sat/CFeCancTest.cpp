// The cancellation model, read beside the sale it cancels.

#include <gtest/gtest.h>

#include "CFeTestSupport.h"
#include "base/Ansi.h"
#include "base/Errors.h"
#include "sat/CFe.h"
#include "sat/CFeCanc.h"
#include "support/DataHora.h"

namespace bobinix {
namespace {

using test::dataHora;
using test::reais;
using test::satFixture;

// Both documents are loaded so that fields they share are compared with each other, and fields
// that differ, such as number and emission time, show that neither was taken from the other.
TEST(CFeCanc, PairsWithTheSaleItCancels) {
  TCFe venda;
  venda.CarregaXML(satFixture("cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml"));
  TCFeCanc canc;
  ASSERT_TRUE(canc.CarregaXML(satFixture("cfecanc-0.06-hom-da-venda-31itens.xml")));

  // The key is stored without its "CFe" prefix. Its digits hold values also checked in `ide`
  // below: 35 at the start, then 59, 900004019, 000025, 334753 and 7 at the end.
  EXPECT_EQ(canc.infCFe.Id, "35150808723218000186599000040190000253347537");
  EXPECT_EQ(canc.infCFe.chCanc, "CFe" + venda.infCFe.Id);  // keeps its prefix
  EXPECT_EQ(canc.infCFe.versao, reais(0.06));
  // The first dEmi/hEmi of infCFe are the sale's; ide carries the cancellation's.
  EXPECT_DOUBLE_EQ(canc.infCFe.DataHoraEmissao, venda.ide.DataHoraEmissao);
  EXPECT_DOUBLE_EQ(canc.ide.DataHoraEmissao, dataHora(2015, 8, 6, 19, 51, 30));
  // The cancellation has a number of its own, here the one after the sale's.
  EXPECT_EQ(canc.ide.nCFe, 25);
  EXPECT_EQ(venda.ide.nCFe, 24);
  EXPECT_EQ(canc.ide.cUF, 35);
  EXPECT_EQ(canc.ide.cNF, 334753);
  EXPECT_EQ(canc.ide.mod, 59);
  EXPECT_EQ(canc.ide.nserieSAT, 900004019);
  EXPECT_EQ(canc.ide.cDV, 7);
  EXPECT_EQ(canc.ide.CNPJ, "16716114000172");
  EXPECT_EQ(canc.ide.numeroCaixa, 123);
  EXPECT_TRUE(canc.ide.assinaturaQRCODE.starts_with("iWaAt4wjADUL5X"));
  EXPECT_EQ(canc.emit.CNPJ, venda.emit.CNPJ);
  EXPECT_EQ(canc.emit.xNome, "TANCA INFORMATICA EIRELI");
  EXPECT_EQ(canc.emit.xFant, "");  // stored as read
  EXPECT_EQ(canc.emit.IM, "123123");
  EXPECT_EQ(canc.emit.enderEmit.xBairro, "VILA MASCOTE");
  EXPECT_EQ(canc.emit.enderEmit.CEP, 4362060);
  EXPECT_EQ(canc.dest.CNPJCPF, "");
  EXPECT_EQ(canc.total.vCFe, venda.total.vCFe);
  ASSERT_EQ(canc.infAdic.obsFisco.Count(), 1);
  EXPECT_EQ(canc.infAdic.obsFisco[0].xCampo, "xCampo1");
  EXPECT_EQ(canc.infAdic.obsFisco[0].xTexto, "xTexto1");
  // The signature's reference is kept as written, with "#CFe" before the same key that `infCFe.Id`
  // holds bare.
  EXPECT_EQ(canc.Signature.URI, "#CFe35150808723218000186599000040190000253347537");
  EXPECT_FALSE(canc.Signature.DigestValue.empty());
  EXPECT_EQ(canc.ArquivoCarregado(), satFixture("cfecanc-0.06-hom-da-venda-31itens.xml"));
}

// The first file has one `obsFisco` and the second none, so a count of 0 shows that the lists are
// emptied and not appended to.
TEST(CFeCanc, ASecondCancellationReplacesEveryField) {
  TCFeCanc canc;
  canc.CarregaXML(satFixture("cfecanc-0.06-hom-da-venda-31itens.xml"));
  canc.CarregaXML(satFixture("cfecanc-0.07-hom-destcpf.xml"));

  EXPECT_EQ(canc.infCFe.Id, "35210814200166000166599000238700000462877898");
  EXPECT_EQ(canc.infCFe.chCanc, "CFe35210814200166000166599000238700000452268252");
  EXPECT_DOUBLE_EQ(canc.infCFe.DataHoraEmissao, dataHora(2021, 8, 12, 14, 4, 0));
  // Nine seconds after the sale's time checked above, so mixing up the two emission times would
  // fail here.
  EXPECT_DOUBLE_EQ(canc.ide.DataHoraEmissao, dataHora(2021, 8, 12, 14, 4, 9));
  EXPECT_EQ(canc.ide.nCFe, 46);
  EXPECT_EQ(canc.dest.CNPJCPF, "10123485983");
  EXPECT_EQ(canc.total.vCFe, reais(2.00));
  EXPECT_EQ(canc.infAdic.obsFisco.Count(), 0);  // this one has no infAdic
  EXPECT_EQ(canc.emit.IM, "111111111111");
}

// A cancellation is read in the program's code page as its sale is, so
// that both show the emitter alike.
TEST(CFeCanc, Utf8IsReadInTheProgramsCodePage) {
  TCFeCanc canc;
  canc.CarregaXML(satFixture("CancUtf8Declared.xml"));
  EXPECT_EQ(canc.emit.xNome, ansi("PADARIA SÃO JOÃO"));
  EXPECT_EQ(canc.ide.nCFe, 46);
  // The text given stays as it was.
  EXPECT_TRUE(canc.TextoXML().starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

// The source text and path are replaced only when reading succeeds, while the model is emptied and
// refilled as reading goes. After a failure the model holds part of the new document, but
// `TextoXML()` and `ArquivoCarregado()` still give the previous one.
TEST(CFeCanc, BrokenTimeKeepsWhatWasReadAndTheSourceTexts) {
  TCFeCanc canc;
  canc.CarregaXML(satFixture("cfecanc-0.07-hom-destcpf.xml"));
  const std::string texto = canc.TextoXML();

  EXPECT_THROW(canc.CarregaXML(satFixture("CancBrokenDate.xml")), EConvertError);
  // The first file has number 46 as well, but the emptied emitter below shows that this 46 came
  // from the broken file.
  EXPECT_EQ(canc.ide.nCFe, 46);   // read before hEmi
  EXPECT_EQ(canc.emit.CNPJ, "");  // after it; the model was emptied first
  EXPECT_EQ(canc.dest.CNPJCPF, "");
  EXPECT_EQ(canc.TextoXML(), texto);
  EXPECT_EQ(canc.ArquivoCarregado(), satFixture("cfecanc-0.07-hom-destcpf.xml"));
}

// Unlike a failed reading, `Zera` also drops the source text and the path, so nothing of the
// loaded document remains in the fields checked here.
TEST(CFeCanc, ZeraEmptiesTheModel) {
  TCFeCanc canc;
  canc.CarregaXML(satFixture("cfecanc-0.06-hom-da-venda-31itens.xml"));
  canc.Zera();
  EXPECT_EQ(canc.infCFe.Id, "");
  EXPECT_EQ(canc.infCFe.DataHoraEmissao, 0);
  EXPECT_EQ(canc.ide.nCFe, 0);
  EXPECT_EQ(canc.emit.enderEmit.xMun, "");
  EXPECT_EQ(canc.total.vCFe, reais(0));
  EXPECT_EQ(canc.infAdic.obsFisco.Count(), 0);
  EXPECT_EQ(canc.Signature.URI, "");
  EXPECT_EQ(canc.TextoXML(), "");
  EXPECT_EQ(canc.ArquivoCarregado(), "");
}

}  // namespace
}  // namespace bobinix
