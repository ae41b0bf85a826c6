/*
 * Checks how NotasFiscais turns files and texts into a list of notes, and how events found in the
 * same XML reach the EventoNFe collection of the same component. A table of sample files drives
 * one test over key, counts, total, protocol, QR code and signature, and later tests look closer
 * at some of those files. Texts composed in place cover several documents in one load, loads
 * without a document and unfinished events. The result of a load speaks for documents only, so
 * events are checked through the count of their own collection.
 */
#include <gtest/gtest.h>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "nfce/BxNFe.h"
#include "nfce/NFeDANFCEClass.h"
#include "nfce/NFeTestSupport.h"
#include "support/DataHora.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

using test::carregaNFe;
using test::dataHora;
using test::fixturePath;
using test::readFixture;

// One row for each sample file. Some fields have a value that switches their check off, so such a
// value in a row says nothing about what the file contains.
struct Amostra {
  const char* arquivo;
  // The access key without the NFe prefix, which the test puts in front before comparing it with
  // infNFe.ID.
  const char* chave;
  int nNF;
  int itens;
  int pagamentos;
  // Compared only when above zero.
  double vNF;
  // An empty text skips the three protocol checks: number, status and time of receipt.
  const char* nProt;
  TpcnTipoEmissao tpEmis;
  // Only the start of the QR code is compared, and an empty start matches every text.
  const char* inicioQRCode;
};

// Every public sample, with what identifies it.
const Amostra kAmostras[] = {
    {"nfce-3.00-hom-cartao-tband-caut-destcpf.xml", "13130604501136000136650020000973882010222458",
     97388, 2, 2, 282.80, "113130093474232", TpcnTipoEmissao::teNormal, ""},
    {"nfce-3.10-hom-protocolo-qrcode-v1-cdata.xml", "41170410422724000187650010000005101000010235",
     510, 1, 1, 1500.00, "141170000192238", TpcnTipoEmissao::teNormal,
     "http://www.dfeportal.fazenda.pr.gov.br/dfe-portal/rest/servico/consultaNFCe?chNFe="},
    {"nfce-3.10-prod-protocolo-5itens-debito-linhaunica.xml",
     "35180109071370000194650010000001431171025444", 143, 5, 1, 0, "", TpcnTipoEmissao::teNormal,
     "https://www.nfce.fazenda.sp.gov.br/"},
    {"nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml",
     "42200310845180000166550010000016291182910233", 1629, 4, 5, 92.00, "342200000151784",
     TpcnTipoEmissao::teNormal, ""},
    {"nfce-4.00-hom-tpemis9-offline-sem-protocolo.xml",
     "29181033657677000156650010001654399001654399", 165439, 2, 1, 150.00, "",
     TpcnTipoEmissao::teOffLine, "http://hnfe.sefaz.ba.gov.br/"},
    {"nfce-4.00-prod-protocolo-nomes-longos-cmsg.xml",
     "41170410422724000187650010000000071000012588", 7, 3, 1, 0, "", TpcnTipoEmissao::teNormal,
     "http://www.dfeportal.fazenda.pr.gov.br/"},
    {"nfce-4.00-tpemis9-protocolo-com-retevento-cancelamento.xml",
     "41200323285089000185650010000013051817822496", 1305, 4, 1, 30.00, "141200000160021",
     TpcnTipoEmissao::teOffLine, "http://www.fazenda.pr.gov.br/nfce/qrcode?p=4120"},
};

TEST(Amostras, EveryPublicSampleLoadsWithItsKeyFields) {
  for (const Amostra& a : kAmostras) {
    SCOPED_TRACE(a.arquivo);
    // Each row gets a new component, since the checks expect exactly one note and read it at index
    // 0.
    TBxNFe componente;
    const std::string arquivo = fixturePath(std::string("nfce/") + a.arquivo).string();
    ASSERT_TRUE(componente.NotasFiscais.CarregaArquivo(arquivo));
    ASSERT_EQ(componente.NotasFiscais.Count(), 1);
    EXPECT_EQ(componente.NotasFiscais.Items(0).NomeArquivo, arquivo);
    const TNFe& nfe = componente.NotasFiscais.Items(0).NFe;
    EXPECT_EQ(nfe.infNFe.ID, std::string("NFe") + a.chave);
    EXPECT_EQ(nfe.Ide.nNF, a.nNF);
    EXPECT_EQ(nfe.Det.Count(), a.itens);
    EXPECT_EQ(nfe.pag.Count(), a.pagamentos);
    if (a.vNF > 0) {
      EXPECT_EQ(nfe.Total.ICMSTot.vNF, Currency::fromDouble(a.vNF));
    }
    if (*a.nProt) {
      EXPECT_EQ(nfe.procNFe.nProt, a.nProt);
      EXPECT_EQ(nfe.procNFe.cStat, 100);
      // This shows only that a time was read; the next test compares the exact value for one of
      // the samples.
      EXPECT_GT(nfe.procNFe.dhRecbto, 0);
    }
    EXPECT_EQ(nfe.Ide.tpEmis, a.tpEmis);
    EXPECT_TRUE(nfe.infNFeSupl.qrCode.starts_with(a.inicioQRCode)) << nfe.infNFeSupl.qrCode;
    // With an empty start the check above passes for every text, so this line is what catches an
    // opening CDATA marker in those rows.
    EXPECT_EQ(nfe.infNFeSupl.qrCode.find("CDATA"), std::string::npos);
    EXPECT_FALSE(nfe.signature.DigestValue.empty());
    // All the samples carry a digest and count as signed, unlike the accent fixtures in
    // NFeRTest.cpp, which load with this flag false.
    EXPECT_TRUE(componente.NotasFiscais.Items(0).XMLAssinado);
  }
}

TEST(Amostras, ProtocolConsumerAndTextsOfTheRicherSamples) {
  TBxNFe componente;
  const TNFe& nfe = carregaNFe(componente, "nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml");
  EXPECT_EQ(nfe.Ide.dhEmi, dataHora(2020, 3, 24, 13, 33, 20));
  EXPECT_EQ(nfe.procNFe.dhRecbto, dataHora(2020, 3, 24, 15, 36, 14));
  EXPECT_EQ(nfe.procNFe.tpAmb, TpcnTipoAmbiente::taHomologacao);
  EXPECT_EQ(nfe.Dest.CNPJCPF, "18191228000171");
  EXPECT_EQ(nfe.Dest.indIEDest, TpcnindIEDest::inIsento);
  EXPECT_EQ(nfe.signature.DigestValue, "3usUeRVacbmm1YX7mhrFM06rWcM=");
  EXPECT_EQ(nfe.infNFeSupl.urlChave, "www.sefaz.am.gov.br/nfce/consulta");
  // The amounts stand in the order of the payments and add up to the total in the sample table:
  // 20.67 + 30.67 + 15.66 + 10 + 15 = 92.00.
  const Currency pagos[] = {Currency::fromDouble(20.67), Currency::fromDouble(30.67),
                            Currency::fromDouble(15.66), Currency::fromDouble(10),
                            Currency::fromDouble(15)};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(nfe.pag[static_cast<size_t>(i)].vPag, pagos[i]);
  EXPECT_EQ(nfe.pag[4].tPag, TpcnFormaPagamento::fpCheque);

  TBxNFe outro;
  const TNFe& cmsg = carregaNFe(outro, "nfce-4.00-prod-protocolo-nomes-longos-cmsg.xml");
  // The version has to come from infNFe and not from the element around it.
  EXPECT_DOUBLE_EQ(cmsg.infNFe.versao, 4.00);  // inside a 3.10 envelope
  EXPECT_EQ(cmsg.procNFe.cMsg, 200);
  EXPECT_FALSE(cmsg.procNFe.xMsg.empty());
  EXPECT_EQ(cmsg.pag[0].tPag, TpcnFormaPagamento::fpProgramaFidelidade);  // tPag 19

  TBxNFe cartao;
  const TNFe& cpf = carregaNFe(cartao, "nfce-3.00-hom-cartao-tband-caut-destcpf.xml");
  // The CPF is kept as text, since a number would lose its two leading zeros.
  EXPECT_EQ(cpf.Dest.CNPJCPF, "00500113456");
  EXPECT_EQ(cpf.Det[1].Prod.vDesc, Currency::fromDouble(2.20));
}

// Writes a minimal note with the given number. When an envelope name is passed, the note is
// wrapped in it and followed by a protocol numbered nNF plus "00", so note 2 gets "200" and a test
// can tell whose protocol a note received. Without an envelope there is no protocol.
std::string notaSimples(int nNF, std::string_view envelope = "") {
  const std::string nfe = "<NFe><infNFe Id=\"NFe" + std::to_string(nNF) +
                          "\" versao=\"4.00\"><ide><nNF>" + std::to_string(nNF) +
                          "</nNF></ide></infNFe></NFe>";
  if (envelope.empty()) return nfe;
  const std::string tag(envelope);
  return "<" + tag + " versao=\"4.00\">" + nfe + "<protNFe><infProt><nProt>" + std::to_string(nNF) +
         "00</nProt></infProt></protNFe></" + tag + ">";
}

TEST(NotasFiscais, SeveralDocumentsInOneText) {
  struct Caso {
    std::string texto;
    // The expected protocol of each note, by its position in the text.
    std::vector<std::string> protocolos;
  };
  // The cases are two bare notes, two notes in differently named envelopes, and a bare note before
  // an enveloped one. In the last, protocol 200 must go to the second note and leave the first
  // without any.
  const Caso casos[] = {
      {notaSimples(1) + "\r\n" + notaSimples(2), {"", ""}},
      {notaSimples(1, "nfeProc") + notaSimples(2, "procNFe"), {"100", "200"}},
      // A bare document before an envelope keeps its own text.
      {notaSimples(1) + notaSimples(2, "nfeProc"), {"", "200"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    TBxNFe componente;
    ASSERT_TRUE(componente.NotasFiscais.CarregaTexto(caso.texto));
    ASSERT_EQ(componente.NotasFiscais.Count(), 2);
    for (int i = 0; i < 2; ++i) {
      const TNFe& nfe = componente.NotasFiscais.Items(i).NFe;
      EXPECT_EQ(nfe.Ide.nNF, i + 1);
      EXPECT_EQ(nfe.procNFe.nProt, caso.protocolos[static_cast<size_t>(i)]);
    }
  }
}

TEST(NotasFiscais, TextWithoutDocumentAddsNothing) {
  TBxNFe componente;
  // An envelope with a protocol but no note counts as no document. The load answers false, raises
  // nothing and adds no empty item, whereas a note with bad attributes raises and stays in the
  // list.
  EXPECT_FALSE(componente.NotasFiscais.CarregaTexto("<nfeProc><protNFe/></nfeProc>"));
  EXPECT_FALSE(componente.NotasFiscais.CarregaTexto(""));
  EXPECT_EQ(componente.NotasFiscais.Count(), 0);
}

TEST(NotasFiscais, MissingFileRaisesTheFileError) {
  TBxNFe componente;
  test::TempDir pasta;
  // A file that does not exist raises, while a text without a document only returns false, so a
  // caller has to handle both outcomes.
  EXPECT_THROW(componente.NotasFiscais.CarregaArquivo((pasta / "nada.xml").string()), EFileError);
}

TEST(NotasFiscais, ItemsOutsideTheListAndOwnerlessCollection) {
  TBxNFe componente;
  // Items checks its index: 0 raises while the list is empty and works after one Add, and -1 still
  // raises then.
  EXPECT_THROW(componente.NotasFiscais.Items(0), Exception);
  componente.NotasFiscais.Add();
  EXPECT_NO_THROW(componente.NotasFiscais.Items(0));
  EXPECT_THROW(componente.NotasFiscais.Items(-1), Exception);
  // The constructor itself refuses a null owner, so the collection is never created without its
  // component.
  EXPECT_EQ(test::errorMessage<Exception>([] { TNotasFiscais semDono(nullptr); }),
            "AOwner deve ser do tipo TBxNFe");
}

TEST(NotasFiscais, NewDocumentsStartFromTheConfiguration) {
  TBxNFe componente;
  // The settings and the DANFE are put in place before Add, because the new note gets its starting
  // values from them there.
  componente.Configuracoes.Geral.ModeloDF = TpcnModeloDF::moNFCe;
  componente.Configuracoes.Geral.VersaoDF = TpcnVersaoDF::ve310;
  componente.Configuracoes.Geral.FormaEmissao = TpcnTipoEmissao::teOffLine;
  componente.Configuracoes.WebServices.Ambiente = TpcnTipoAmbiente::taProducao;
  TBxNFeDANFCEClass danfe;
  danfe.TipoDANFE = TpcnTipoImpressao::tiNFCe;
  componente.SetDANFE(&danfe);

  const TNFe& nfe = componente.NotasFiscais.Add().NFe;
  // The settings are translated on the way: moNFCe becomes model 65, and ve310 becomes the number
  // 3.10.
  EXPECT_EQ(nfe.Ide.mod, 65);
  EXPECT_DOUBLE_EQ(nfe.infNFe.versao, 3.10);
  // Nothing above sets this direction, the payment indicator or the program name, so they are
  // starting values that a new note has on its own.
  EXPECT_EQ(nfe.Ide.tpNF, TpcnTipoNFe::tnSaida);
  EXPECT_EQ(nfe.Ide.indPag, TpcnIndicadorPagamento::ipVista);
  EXPECT_EQ(nfe.Ide.verProc, "Bobinix");
  EXPECT_EQ(nfe.Ide.tpAmb, TpcnTipoAmbiente::taProducao);
  EXPECT_EQ(nfe.Ide.tpEmis, TpcnTipoEmissao::teOffLine);
  // This one follows the TipoDANFE of the attached DANFE object; no line above sets it in
  // Configuracoes.
  EXPECT_EQ(nfe.Ide.tpImp, TpcnTipoImpressao::tiNFCe);
  EXPECT_EQ(nfe.Emit.EnderEmit.nro, "SEM NUMERO");
  EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
  EXPECT_EQ(nfe.Dest.EnderDest.xPais, "BRASIL");
}

TEST(EventoNFe, CancellationAnswerStoredAfterItsDocument) {
  TBxNFe componente;
  const TNFe& nfe =
      carregaNFe(componente, "nfce-4.00-tpemis9-protocolo-com-retevento-cancelamento.xml");
  EXPECT_EQ(nfe.procNFe.nProt, "141200000160021");  // the document's own protocol
  // The answer to the cancellation becomes an item of EventoNFe and leaves the protocol of the
  // note as it was.
  ASSERT_EQ(componente.EventoNFe.Evento.Count(), 1);
  const TEventoNFeItem& evento = componente.EventoNFe.Evento[0];
  EXPECT_EQ(evento.InfEvento.tpEvento, "110111");
  EXPECT_EQ(evento.InfEvento.detEvento.descEvento, "Cancelamento");
  EXPECT_EQ(evento.InfEvento.chNFe, "41200323285089000185650010000013051817822496");
  // The value comes from the event and is not derived from the key, whose first two digits are 41.
  EXPECT_EQ(evento.InfEvento.cOrgao, 35);
  EXPECT_EQ(evento.InfEvento.nSeqEvento, 1);
  EXPECT_EQ(evento.RetInfEvento.tpAmb, TpcnTipoAmbiente::taProducao);
  EXPECT_EQ(evento.RetInfEvento.cStat, 135);
  EXPECT_EQ(evento.RetInfEvento.xMotivo, "Evento registrado e vinculado a NF-e");
  EXPECT_EQ(evento.RetInfEvento.nProt, "135210128997350");
  EXPECT_EQ(evento.RetInfEvento.dhRegEvento, dataHora(2020, 3, 11, 15, 34, 20));
}

TEST(EventoNFe, ProcEventoAloneLoadsTheEventButNoDocument) {
  TBxNFe componente;
  // False here means that no document was found, not that nothing was loaded: the event is in the
  // component all the same.
  EXPECT_FALSE(componente.NotasFiscais.CarregaArquivo(
      fixturePath("nfce/procEventoNFe-110111-cancelamento.xml").string()));
  EXPECT_EQ(componente.NotasFiscais.Count(), 0);
  ASSERT_EQ(componente.EventoNFe.Evento.Count(), 1);
  const TEventoNFeItem& evento = componente.EventoNFe.Evento[0];
  // The Id joins the event type 110111, the 44 digits of the note's key and the sequence 01. The
  // key is that of the five-payment sample loaded further down, which is the note this event
  // cancels.
  EXPECT_EQ(evento.InfEvento.Id, "ID1101114220031084518000016655001000001629118291023301");
  EXPECT_EQ(evento.InfEvento.cOrgao, 42);
  EXPECT_EQ(evento.InfEvento.tpAmb, TpcnTipoAmbiente::taProducao);
  EXPECT_EQ(evento.InfEvento.CNPJCPF, "10845180000166");
  EXPECT_EQ(evento.InfEvento.dhEvento, dataHora(2020, 3, 24, 15, 36, 14));
  EXPECT_EQ(evento.InfEvento.verEvento, "1.00");
  EXPECT_EQ(evento.InfEvento.detEvento.descEvento, "Cancelamento");
  EXPECT_EQ(evento.InfEvento.detEvento.nProt, "342200000151784");
  EXPECT_EQ(evento.InfEvento.detEvento.xJust, "VENDA FINALIZADA COM ERRO");
  EXPECT_EQ(evento.RetInfEvento.nProt, "342200000151784");
  EXPECT_EQ(evento.RetInfEvento.cStat, 135);

  // The document it cancels, loaded after it, joins the same component;
  // clearing forgets both.
  carregaNFe(componente, "nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml");
  EXPECT_EQ(componente.NotasFiscais.Count(), 1);
  EXPECT_EQ(componente.EventoNFe.Evento.Count(), 1);
  componente.NotasFiscais.Clear();
  EXPECT_EQ(componente.NotasFiscais.Count(), 0);
  EXPECT_EQ(componente.EventoNFe.Evento.Count(), 0);
}

TEST(EventoNFe, CorrectionLetterAndUnfinishedEvents) {
  TBxNFe componente;
  // The text holds three pieces: a complete correction letter, an answer standing alone, and an
  // event that is never closed. Only the first two become items. The last is dropped without an
  // error, unlike an unclosed det in a note, which raises.
  componente.NotasFiscais.CarregaTexto(
      "<procEventoNFe><evento><infEvento Id=\"ID1\"><tpEvento>110110</tpEvento>"
      "<detEvento><descEvento>Carta de Correcao</descEvento><xCorrecao>ENDERECO</xCorrecao>"
      "</detEvento></infEvento></evento></procEventoNFe><retEvento><infEvento><tpEvento>"
      "999999</tpEvento></infEvento></retEvento><procEventoNFe><evento>sem fim");
  ASSERT_EQ(componente.EventoNFe.Evento.Count(), 2);
  EXPECT_EQ(componente.EventoNFe.Evento[0].InfEvento.detEvento.xCorrecao, "ENDERECO");
  // A correction letter fills xCorrecao and leaves the justification of a cancellation empty.
  EXPECT_EQ(componente.EventoNFe.Evento[0].InfEvento.detEvento.xJust, "");
  // The type is available in InfEvento even though only a retEvento was given, so code that sorts
  // events by type can read it in one place.
  EXPECT_EQ(componente.EventoNFe.Evento[1].InfEvento.tpEvento, "999999");
  EXPECT_EQ(componente.EventoNFe.Evento[1].InfEvento.detEvento.descEvento, "");
}

}  // namespace
}  // namespace bobinix
