// The pollers and their dispatch, driven by hand: which file a pass takes,
// which timer is off when, what stays in the folder after an error.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AmbienteFalso.h"
#include "base/Ansi.h"
#include "monitor/MonitorTrabalhos.h"
#include "platform/Files.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

namespace fs = std::filesystem;
using test::AmbienteFalso;
using test::TempDir;

constexpr const char* kVenda = "sat/cfe-0.07-prod-desconto-item-debito.xml";
constexpr const char* kOutraVenda = "sat/cfe-0.06-hom-destcnpj-lei12741-troco-linhaunica.xml";
constexpr const char* kNFCe = "nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml";
constexpr const char* kNFCeContingencia = "nfce/nfce-4.00-hom-tpemis9-offline-sem-protocolo.xml";

// The monitor watches pasta_, and the receipt routes write to files in saida_, so printed output
// never appears among the files a pass lists. Members are built in the order declared: monitor_
// comes last because it is given the folder, the host and the page printer, and it is destroyed
// before them.
class MonitorTrabalhosTest : public ::testing::Test {
 protected:
  // monitor_ already exists when this body runs, so these settings take effect because the engine
  // asks the host for the current configuration later, at its passes. Tests rely on the same thing
  // when they change a setting halfway.
  MonitorTrabalhosTest() {
    ambiente_.configuracao.CheckSatESCPOS = true;
    ambiente_.configuracao.edtSatESCPOS = "FILE:" + (saida_ / "cfe.prn").string();
    ambiente_.configuracao.CheckNFCeESCPOS = true;
    ambiente_.configuracao.edtNFCeESCPOS = "FILE:" + (saida_ / "nfce.prn").string();
    ambiente_.configuracao.PORTA_IMP = "FILE:" + (saida_ / "porta.prn").string();
  }

  void copiar(const char* fixture, const std::string& nome) const {
    fs::copy_file(test::fixturePath(fixture), pasta_ / nome);
  }
  bool existe(const std::string& nome) const { return fs::exists(pasta_ / nome); }
  std::string saida(const std::string& nome) const { return readFile((saida_ / nome).string()); }
  // Needs at least one finished job, since back() on an empty vector is undefined. The reference
  // is also invalidated when a later pass records another job.
  const RegistroTrabalho& ultimo() const { return ambiente_.trabalhos.back(); }
  test::TemporizadorFalso& timerSAT() const { return ambiente_.TimerSAT(); }
  test::TemporizadorFalso& timerAtivo() const { return ambiente_.timerAtivo(); }

  TempDir pasta_;
  TempDir saida_;
  AmbienteFalso ambiente_;
  test::ImpressoraSistemaFalsa paginas_;
  MonitorTrabalhos monitor_{pasta_.path(), ambiente_, paginas_};
};

TEST_F(MonitorTrabalhosTest, TimersStartOnWithTheirIntervals) {
  EXPECT_TRUE(timerSAT().Enabled());
  EXPECT_TRUE(timerAtivo().Enabled());
  EXPECT_EQ(timerSAT().intervalo, std::chrono::milliseconds(3000));
  EXPECT_EQ(timerAtivo().intervalo, std::chrono::milliseconds(1000));
}

// The order ignores case: by byte value B would come before a, yet a-sat.xml is taken first.
TEST_F(MonitorTrabalhosTest, OneSalePerPassInListingOrder) {
  copiar(kOutraVenda, "B-sat.xml");
  copiar(kVenda, "a-sat.xml");
  const int reinicios = timerSAT().reinicios;

  timerSAT().Disparar();
  EXPECT_FALSE(existe("a-sat.xml"));
  EXPECT_TRUE(existe("B-sat.xml"));
  EXPECT_EQ(ultimo().arquivo, "a-sat.xml");
  EXPECT_EQ(ultimo().tipo, TipoTrabalho::CFeVenda);
  // Switched on again after the job: the next pass is a whole interval later.
  EXPECT_TRUE(timerSAT().Enabled());
  // Exactly one restart per pass: the timer was off during the job and switched on once at its
  // end.
  EXPECT_EQ(timerSAT().reinicios, reinicios + 1);
  const std::string primeiro = saida("cfe.prn");
  EXPECT_NE(primeiro.find("\x1B\x40"), std::string::npos);

  timerSAT().Disparar();
  EXPECT_FALSE(existe("B-sat.xml"));
  EXPECT_EQ(ambiente_.trabalhos.size(), 2u);
}

// The suffix is matched with its case, so 0-SAT.XML is no sale. These names sort before z-sat.xml,
// which shows that a pass skips them rather than stopping at the first file it does not know.
TEST_F(MonitorTrabalhosTest, FilesNoKindKnowsNeitherBlockNorAreTouched) {
  for (const char* nome : {"A.XML", "notes.xml", "0-SAT.XML"}) pasta_.write(nome, "<x/>");
  // A folder is no job (a name of its own: Windows takes 0-SAT.XML for 0-sat.xml).
  fs::create_directory(pasta_ / "1-sat.xml");
  copiar(kVenda, "z-sat.xml");

  timerSAT().Disparar();
  EXPECT_FALSE(existe("z-sat.xml"));
  for (const char* nome : {"A.XML", "notes.xml", "0-SAT.XML", "1-sat.xml"})
    EXPECT_TRUE(existe(nome)) << nome;
  // A second pass finds nothing left to do and must not record a job.
  timerSAT().Disparar();
  EXPECT_EQ(ambiente_.trabalhos.size(), 1u);
}

TEST_F(MonitorTrabalhosTest, AFileStillBeingWrittenWaitsForTheNextPass) {
  // The fake clock normally runs ten seconds ahead so that fresh files look old enough. Setting it
  // to the present makes the copy look just written.
  ambiente_.agora = fs::file_time_type::clock::now();
  copiar(kVenda, "a-sat.xml");
  timerSAT().Disparar();
  EXPECT_TRUE(existe("a-sat.xml")) << "changed in the last second";

  // Grown since the last pass: still being written.
  ambiente_.agora += std::chrono::seconds(5);
  std::ofstream(pasta_ / "a-sat.xml", std::ios::app) << "\n";
  // Three seconds old by the fake clock, the file would now pass the age check; only the
  // difference from what the last pass saw still holds it back.
  fs::last_write_time(pasta_ / "a-sat.xml", ambiente_.agora - std::chrono::seconds(3));
  timerSAT().Disparar();
  EXPECT_TRUE(existe("a-sat.xml")) << "changed since the last pass";

  // Nothing changed between the previous pass and this one, so the file is finally taken.
  timerSAT().Disparar();
  EXPECT_FALSE(existe("a-sat.xml"));
  EXPECT_EQ(ambiente_.trabalhos.size(), 1u);
}

// An error switches off just the timer of its own kind, so the same broken file is not tried again
// every few seconds. Text jobs go on meanwhile.
TEST_F(MonitorTrabalhosTest, AFailedJobLeavesItsFileAndPausesOnlyItsKind) {
  pasta_.write("a-sat.xml", "isto nao e XML");
  copiar(kVenda, "b-sat.xml");
  pasta_.write("TEF.TXT", "Hello\r\n");

  timerSAT().Disparar();
  EXPECT_TRUE(existe("a-sat.xml"));
  EXPECT_TRUE(ultimo().Falhou());
  EXPECT_EQ(ultimo().erro, ansi("Nenhum CFe carregado na memória"));
  EXPECT_EQ(ultimo().arquivoPendente, pasta_ / "a-sat.xml");
  EXPECT_FALSE(timerSAT().Enabled());
  timerSAT().Disparar();  // switched off: no pass
  EXPECT_TRUE(existe("b-sat.xml"));

  timerAtivo().Disparar();
  EXPECT_FALSE(existe("TEF.TXT"));
  EXPECT_TRUE(timerAtivo().Enabled());

  // The activation button: off, then on again.
  monitor_.SetAtivo(false);
  EXPECT_FALSE(timerAtivo().Enabled());
  monitor_.SetAtivo(true);
  // The broken file sorts first and would fail again, so it has to go before the sale behind it
  // can be reached.
  fs::remove(pasta_ / "a-sat.xml");
  timerSAT().Disparar();
  EXPECT_FALSE(existe("b-sat.xml"));
}

// The whole stem must be TEF and the extension TXT, in any case. TEF1, XTEF and .TEF have other
// stems and tef.xml another extension, so all four stay in the folder. Unlike the sale timer,
// which takes one file a pass, this one takes every text job it finds.
TEST_F(MonitorTrabalhosTest, TextJobsByStemInAnyCaseAllInOnePass) {
  const std::string outros[] = {"TEF1.TXT", "XTEF.TXT", "tef.xml", ".TEF.TXT"};
  for (const std::string& nome : outros) pasta_.write(nome, "x");
  pasta_.write("bobinix.txt", "x");
  pasta_.write("tef.txt", "Hello\r\n");

  timerAtivo().Disparar();
  EXPECT_FALSE(existe("bobinix.txt"));
  EXPECT_FALSE(existe("tef.txt"));
  for (const std::string& nome : outros) EXPECT_TRUE(existe(nome)) << nome;
  ASSERT_EQ(ambiente_.trabalhos.size(), 2u);
  EXPECT_EQ(ambiente_.trabalhos[0].tipo, TipoTrabalho::ArquivoPrograma);
  EXPECT_EQ(ambiente_.trabalhos[1].tipo, TipoTrabalho::TEF);
  // The voucher is sent as it is, followed by the cut command.
  EXPECT_EQ(saida("porta.prn"), "Hello\r\n\x1D\x56\x41\r\n");

  pasta_.write("Tef.Txt", "World\r\n");
  timerAtivo().Disparar();
  EXPECT_FALSE(existe("Tef.Txt"));
  // The FILE: port starts over with each job, so the comparison sees the second voucher alone.
  EXPECT_EQ(saida("porta.prn"), "World\r\n\x1D\x56\x41\r\n");
}

TEST_F(MonitorTrabalhosTest, TimerTEFWaitsItsSecondsBeforeEachTextJob) {
  ambiente_.configuracao.TIMER_TEF = "3";
  pasta_.write("TEF.TXT", "a\r\n");
  pasta_.write("RELATORIO.TXT", "b\r\n");

  timerAtivo().Disparar();
  // One wait for each of the two jobs. The host records them instead of sleeping, so the test
  // takes no real time.
  EXPECT_EQ(ambiente_.esperas, (std::vector<std::chrono::milliseconds>{std::chrono::seconds(3),
                                                                       std::chrono::seconds(3)}));
  EXPECT_FALSE(existe("TEF.TXT"));
  EXPECT_FALSE(existe("RELATORIO.TXT"));

  // The seconds are converted before the voucher is touched, so a bad value leaves TEF.TXT under
  // its own name and counts as an error that stops the timer.
  ambiente_.configuracao.TIMER_TEF = "3s";
  pasta_.write("TEF.TXT", "a\r\n");
  timerAtivo().Disparar();  // a new file under a name just seen waits one pass
  timerAtivo().Disparar();
  EXPECT_TRUE(existe("TEF.TXT"));
  EXPECT_EQ(ultimo().erro, ansi("'3s' não é um valor inteiro válido"));
  EXPECT_FALSE(timerAtivo().Enabled());
}

// A blank port counts as none. Having no route is not treated as a failure: the timer stays on and
// both files are tried at each pass, so two passes record 2 x 2 = 4 jobs.
TEST_F(MonitorTrabalhosTest, WithoutPortOrPrinterTextJobsStayAndAreLookedAtAgain) {
  ambiente_.configuracao.PORTA_IMP = "  ";
  pasta_.write("TEF.TXT", "a\r\n");
  pasta_.write("RELATORIO.TXT", "b\r\n");

  timerAtivo().Disparar();
  timerAtivo().Disparar();
  EXPECT_TRUE(existe("TEF.TXT"));
  EXPECT_TRUE(existe("RELATORIO.TXT"));
  EXPECT_TRUE(timerAtivo().Enabled());
  ASSERT_EQ(ambiente_.trabalhos.size(), 4u);
  EXPECT_TRUE(ultimo().semRota);
  EXPECT_FALSE(existe("RETORNOECF.TXT"));
}

TEST_F(MonitorTrabalhosTest, TheReturnFileIsWrittenOnceAndNeverOverwritten) {
  // An empty voucher is still answered and its work file removed, although there is nothing to
  // print.
  pasta_.write("TEF.TXT", "");
  timerAtivo().Disparar();
  EXPECT_EQ(readFile((pasta_ / "RETORNOECF.TXT").string()), "   1Comando OK!\r\n");
  EXPECT_FALSE(existe("TEF.TMP"));
  EXPECT_EQ(saida("porta.prn"), "") << "an empty voucher sends nothing";

  // Stands for an answer the other program has not read yet. The report is printed and removed all
  // the same, and the waiting answer keeps its text.
  pasta_.write("RETORNOECF.TXT", "ainda nao lido");
  pasta_.write("RELATORIO.TXT", "Total\r\n");
  timerAtivo().Disparar();
  EXPECT_FALSE(existe("RELATORIO.TXT"));
  EXPECT_EQ(readFile((pasta_ / "RETORNOECF.TXT").string()), "ainda nao lido");
  // The report ends with the final cut.
  EXPECT_EQ(saida("porta.prn"), "Total\r\n\x1D\x56\x41\r\n");
}

// A voucher is first renamed to TEF.TMP. If an earlier run left one there, the new voucher is
// refused and stays as TEF.TXT, which is why the pending path names that file and not the work
// file.
TEST_F(MonitorTrabalhosTest, AWorkFileLeftBehindIsNeverReplaced) {
  pasta_.write("TEF.TMP", "interrompido");
  pasta_.write("TEF.TXT", "novo\r\n");
  timerAtivo().Disparar();
  EXPECT_EQ(readFile((pasta_ / "TEF.TMP").string()), "interrompido");
  EXPECT_TRUE(existe("TEF.TXT"));
  EXPECT_TRUE(ultimo().Falhou());
  EXPECT_EQ(ultimo().arquivoPendente, pasta_ / "TEF.TXT");
}

TEST_F(MonitorTrabalhosTest, AFailedPortKeepsTheVoucherUnderItsWorkName) {
  // The folder of this port does not exist, so opening it fails after the rename. The voucher then
  // waits as TEF.TMP with its text intact, and no answer is written that would claim it was
  // printed.
  ambiente_.configuracao.PORTA_IMP = "FILE:" + (saida_ / "nao-existe" / "porta.prn").string();
  pasta_.write("TEF.TXT", "a\r\n");
  timerAtivo().Disparar();
  EXPECT_FALSE(existe("TEF.TXT"));
  EXPECT_EQ(readFile((pasta_ / "TEF.TMP").string()), "a\r\n");
  EXPECT_EQ(ultimo().arquivoPendente, pasta_ / "TEF.TMP");
  EXPECT_FALSE(existe("RETORNOECF.TXT"));
}

TEST_F(MonitorTrabalhosTest, WithoutComputerNameTheDrawerFailsAndErroTxtSaysWhy) {
  // An empty name with error 53 is how the host reports a failed lookup; the number goes into the
  // text of ERRO.txt.
  ambiente_.computador = {"", 53};
  pasta_.write("ABREGAVETA.TXT", "qualquer coisa");
  timerAtivo().Disparar();
  EXPECT_TRUE(existe("ABREGAVETA.TXT"));
  EXPECT_EQ(readFile((pasta_ / "ERRO.txt").string()),
            "Ocorreu o erro 53 ao procurar o nome do computador.");
  EXPECT_TRUE(ultimo().Falhou());

  pasta_.write("ERRO.txt", "anterior");
  // The failure switched the timer off, so without this the next pass would not run. The drawer
  // file is still there and fails again, but an ERRO.txt already present keeps its text.
  monitor_.SetAtivo(true);
  timerAtivo().Disparar();
  EXPECT_EQ(readFile((pasta_ / "ERRO.txt").string()), "anterior");
}

TEST_F(MonitorTrabalhosTest, ACancellationGoesToThePagePrinterWithItsSale) {
  test::ImpressoraSistemaFalsa& paginas = paginas_;
  // A key of 44 digits, the length that ties a cancellation to the sale file named after the same
  // key.
  const std::string chave(44, '3');
  copiar("sat/cfecanc-0.06-hom-da-venda-31itens.xml", chave + "canc-sat.xml");
  timerSAT().Disparar();
  EXPECT_EQ(paginas.chamadas, std::vector<std::string>{"ExtratoCancelamento"});
  EXPECT_FALSE(existe(chave + "canc-sat.xml"));

  // A sale-named file that holds "canc" prints with the sale of its key,
  // which stays.
  ambiente_.configuracao.CheckColuna = true;
  copiar(kVenda, chave + "-sat.xml");
  copiar("sat/cfecanc-0.06-hom-da-venda-31itens.xml", chave + "-canc-x-sat.xml");
  // After the shared key and dash, canc sorts before sat, so this single pass takes the
  // cancellation and not the sale.
  timerSAT().Disparar();
  EXPECT_EQ(paginas.chamadas.back(), "ExtratoCancelamento");
  // With CheckColuna on, the receipt is laid out 302 wide with a left margin of 4.
  EXPECT_EQ(paginas.geometria.LarguraBobina, 302);
  EXPECT_EQ(paginas.geometria.MargemEsquerda, 4);
  EXPECT_FALSE(existe(chave + "-canc-x-sat.xml"));
  EXPECT_TRUE(existe(chave + "-sat.xml"));
}

// cbImpressao 1 asks for the summary, where 0 is the complete receipt. The margin text becomes a
// number only when a job runs, so 8,5 surfaces here as that job's error and the sale stays in the
// folder.
TEST_F(MonitorTrabalhosTest, PageRouteGeometryAndItsConversionError) {
  ambiente_.configuracao.CheckSatESCPOS = false;
  ambiente_.configuracao.cbImpressao = 1;
  ambiente_.configuracao.edtMrgSupSat = "5";
  copiar(kVenda, "a-sat.xml");
  timerSAT().Disparar();
  EXPECT_EQ(paginas_.chamadas, std::vector<std::string>{"ExtratoCFe resumo"});
  EXPECT_EQ(paginas_.geometria.MargemSuperior, 5);
  EXPECT_FALSE(paginas_.geometria.LarguraBobina.has_value());

  ambiente_.configuracao.edtMrgSupSat = "8,5";
  copiar(kVenda, "b-sat.xml");
  timerSAT().Disparar();
  EXPECT_TRUE(existe("b-sat.xml"));
  EXPECT_EQ(ultimo().erro, ansi("'8,5' não é um valor inteiro válido"));
}

TEST_F(MonitorTrabalhosTest, PageRouteNFCeTakesTheCSCFromTheNameAndHidesIt) {
  ambiente_.configuracao.CheckNFCeESCPOS = false;
  ambiente_.configuracao.edtMrgSupNFCe = "0,8";
  copiar(kNFCe, "000001_SEGREDO123-nfce.xml");
  timerSAT().Disparar();
  // The name is split at the underscore: the id comes before it and the rest, without the
  // extension, is the CSC, so -nfce goes along. The recorded file name shows asterisks in place of
  // the secret part.
  EXPECT_EQ(paginas_.chamadas.back(), "DANFe IdCSC=000001 CSC=SEGREDO123-nfce");
  EXPECT_FALSE(paginas_.pedido.duasVias);
  EXPECT_EQ(ultimo().arquivo, "000001_****-nfce.xml");

  // Offline contingency without protocol: two copies with the settings' margins.
  copiar(kNFCeContingencia, "semcsc-nfce.xml");
  timerSAT().Disparar();
  // An empty id, as the component keeps it.
  EXPECT_EQ(paginas_.chamadas.back(), "DANFe IdCSC=000000 CSC=semcsc-nfce");
  EXPECT_TRUE(paginas_.pedido.duasVias);
  // The comma in the setting is read as the decimal sign, so 0,8 arrives as 0.8.
  EXPECT_EQ(paginas_.pedido.geometria.MargemSuperior, 0.8);
}

// An NFC-e whose QR the receipt route builds without a CSC prints, and the
// job says so with how to give one; an NF-e of model 55 is refused on both
// routes and stays in the folder.
TEST_F(MonitorTrabalhosTest, QRCodeWithoutCSCIsWarnedOfAndModel55Refused) {
  copiar("nfce/sem-qrcode-dhemi-0200.xml", "semqr-nfce.xml");
  timerSAT().Disparar();
  ASSERT_FALSE(ultimo().Falhou()) << ultimo().erro;
  EXPECT_NE(saida("nfce.prn"), "");
  EXPECT_EQ(ultimo().avisos,
            std::vector<std::string>{ansi(
                "A NFC-e de chave 35151112345678000190650010000000421000000427 não traz o QR Code "
                "no XML e nenhum CSC foi informado: o QR Code impresso leva um CSC substituto, que "
                "nenhuma SEFAZ aceita. A impressora de recibo não recebe o CSC: gere o XML com o "
                "QR Code (infNFeSupl) ou imprima a NFC-e na impressora do sistema com o CSC no "
                "nome do arquivo (IDCSC_CSC-nfce.xml).")});
  copiar(kNFCe, "comqr-nfce.xml");  // its QR is in the XML
  timerSAT().Disparar();
  EXPECT_EQ(ultimo().arquivo, "comqr-nfce.xml");
  EXPECT_TRUE(ultimo().avisos.empty());

  // Runs once for the receipt route and once for the page route; the model is refused before
  // either prints, which the empty chamadas at the end confirms for the page printer.
  for (const bool recibo : {true, false}) {
    ambiente_.configuracao.CheckNFCeESCPOS = recibo;
    copiar("nfce/nfe-modelo-55.xml", "nfe55-nfce.xml");
    timerSAT().Disparar();
    EXPECT_EQ(ultimo().erro, ansi("O arquivo \"nfe55-nfce.xml\" não é uma NFC-e (modelo 55)"));
    EXPECT_TRUE(existe("nfe55-nfce.xml"));
    fs::remove(pasta_ / "nfe55-nfce.xml");
    // The refusal switched the timer off, so the monitor is activated again for the next round.
    monitor_.SetAtivo(true);
  }
  EXPECT_TRUE(paginas_.chamadas.empty());
}

// A failure text quotes the file name, so it needs the same masking as the job's record: the part
// between the underscore and -nfce becomes asterisks.
TEST_F(MonitorTrabalhosTest, TheCSCNeverReachesAnErrorMessage) {
  pasta_.write("000001_SEGREDO123-nfce.xml", "<nada/>");
  timerSAT().Disparar();
  ASSERT_TRUE(ultimo().Falhou());
  EXPECT_EQ(ultimo().erro, ansi("Nenhuma NFC-e encontrada no arquivo 000001_****-nfce.xml"));
}

TEST_F(MonitorTrabalhosTest, UnavailablePagePrinterFailsBeforeTouchingAnyFile) {
  AmbienteFalso ambiente;
  ImpressoraSistemaIndisponivel indisponivel;
  // A second monitor on the same folder, with a host of its own. The fixture's monitor does not
  // interfere because its timers are never fired here.
  MonitorTrabalhos monitor(pasta_.path(), ambiente, indisponivel);
  ambiente.configuracao.edtImpressora = "Laser";
  pasta_.write("TEF.TXT", "a\r\n");
  ambiente.timerAtivo().Disparar();
  // The voucher keeps its own name, unlike with a failed port: an unavailable printer is noticed
  // before the rename to TEF.TMP.
  EXPECT_TRUE(existe("TEF.TXT"));
  ASSERT_EQ(ambiente.trabalhos.size(), 1u);
  EXPECT_NE(ambiente.trabalhos[0].erro.find(ansi("ainda não disponível")), std::string::npos);
}

// A program without page printers prints a cancellation on the CF-e receipt
// printer, and says so; with none, the file stays.
TEST_F(MonitorTrabalhosTest, WithoutPagePrintersACancellationGoesToTheReceiptPrinter) {
  AmbienteFalso ambiente;
  // The new host starts with default settings, so it takes the fixture's to have a CF-e receipt
  // printer at all.
  ambiente.configuracao = ambiente_.configuracao;
  ImpressoraSistemaIndisponivel indisponivel;
  MonitorTrabalhos monitor(pasta_.path(), ambiente, indisponivel);
  const std::string cancelamento = std::string(44, '3') + "canc-sat.xml";
  copiar("sat/cfecanc-0.06-hom-da-venda-31itens.xml", cancelamento);
  ambiente.TimerSAT().Disparar();
  ASSERT_FALSE(ambiente.trabalhos.back().Falhou()) << ambiente.trabalhos.back().erro;
  // The route names the port in use, so the record shows that the job went to the receipt printer
  // instead of a page.
  EXPECT_EQ(ambiente.trabalhos.back().rota,
            "impressora de recibo " + ambiente.configuracao.edtSatESCPOS);
  EXPECT_NE(saida("cfe.prn").find("CANCELAMENTO"), std::string::npos);
  EXPECT_FALSE(existe(cancelamento));

  // Without the receipt printer there is nowhere left to go: the job is recorded against the
  // system printer, fails, and the cancellation stays in the folder.
  ambiente.configuracao.CheckSatESCPOS = false;
  copiar("sat/cfecanc-0.06-hom-da-venda-31itens.xml", cancelamento);
  // A file under a name just seen waits one pass.
  ambiente.TimerSAT().Disparar();
  ambiente.TimerSAT().Disparar();
  ASSERT_EQ(ambiente.trabalhos.size(), 2u);
  EXPECT_EQ(ambiente.trabalhos.back().rota, "impressora do sistema");
  EXPECT_NE(ambiente.trabalhos.back().erro.find(ansi("ainda não disponível")), std::string::npos);
  EXPECT_TRUE(existe(cancelamento));
}

}  // namespace
}  // namespace bobinix
