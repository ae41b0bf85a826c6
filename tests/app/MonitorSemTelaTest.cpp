// bobinix --headless run as a store runs it, on a temporary folder, with
// real ports: a loopback TCP listener, a pseudo-terminal as the serial port,
// CUPS raw queues, files.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "LoopbackListener.h"
#include "ProcessoMonitor.h"
#include "TerminalImpressora.h"
#include "platform/Files.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Esperar;
using test::ProcessoMonitor;

constexpr const char* kVenda = "sat/cfe-0.07-prod-desconto-item-debito.xml";
constexpr const char* kNFCe = "nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml";
// As long as a fiscal document's access key, 44 digits, so the file names have the shape a store's
// have.
const std::string kChave(44, '3');

// A shell command's exit status.
int executar(const std::string& comando) {
  // Callers only compare this with 0. A command the shell cannot find is also non-zero, so a
  // machine without CUPS tools reads as one whose scheduler is down.
  return std::system((comando + " >/dev/null 2>&1").c_str());
}

// A port nobody listens on: connections to it are refused.
int portaRecusada() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed structure leaves the port at 0, which asks the kernel for a free one; getsockname
  // then tells which. The socket never listens and is closed, so nothing answers on that port.
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t tamanho = sizeof endereco;
  ::bind(fd, reinterpret_cast<sockaddr*>(&endereco), tamanho);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
  ::close(fd);
  return ntohs(endereco.sin_port);
}

class MonitorSemTela : public ::testing::Test {
 protected:
  // Replaces the whole file, so a key left out of a later call is gone from the settings. A
  // monitor already running takes the new file when it gets SIGHUP.
  void configurar(const std::string& chaves) const {
    pasta_.write("bobinix.ini", "[Extrato]\r\n" + chaves);
  }
  // Written beside and moved in, as a point-of-sale application should.
  void soltar(const std::string& nome, const std::string& bytes) const {
    // The bytes are written outside the watched folder, and the rename puts the complete file in
    // place in one step, so the monitor cannot meet it half written. Both folders must be on the
    // same file system, or the rename fails.
    saida_.write(nome + ".novo", bytes);
    fs::rename(saida_ / (nome + ".novo"), pasta_ / nome);
  }
  void soltarFixture(const char* fixture, const std::string& nome) const {
    soltar(nome, test::readFixture(fixture));
  }
  bool existe(const std::string& nome) const { return fs::exists(pasta_ / nome); }
  // For an XML the file goes once it has been printed. A text job is renamed to its work name
  // first, so there the disappearance alone does not prove that it was printed.
  bool sumiu(const std::string& nome) const {
    return Esperar([&] { return !existe(nome); });
  }
  std::string ler(const fs::path& arquivo) const { return readFile(arquivo.string()); }
  // The day's log in the folder.
  std::string registro() const {
    // Takes the first log it meets, which relies on the folder holding one. Before the log exists
    // the result is empty, so a wait in registrou simply goes on.
    for (const auto& entrada : fs::directory_iterator(pasta_.path()))
      if (entrada.path().extension() == ".log") return ler(entrada.path());
    return {};
  }
  bool registrou(const std::string& trecho) const {
    return Esperar([&] { return registro().find(trecho) != std::string::npos; });
  }
  // The error output goes outside the watched folder. Dropping the returned pointer kills a
  // monitor that is still running.
  std::unique_ptr<ProcessoMonitor> iniciar() const {
    return std::make_unique<ProcessoMonitor>(pasta_.path(), saida_ / "stderr");
  }

  // The monitor watches pasta_. Printer files, expected outputs and error output stay in saida_,
  // where they cannot be taken for jobs.
  test::TempDir pasta_;
  test::TempDir saida_;
};

TEST_F(MonitorSemTela, FiscalDocumentsArriveAsTheCommandLinePrintsThem) {
  test::LoopbackListener impressora;
  configurar("IN_SATESCPOS=1\r\nTP_MARCASAT=0\r\nSAT_ESCPOS=TCP:127.0.0.1:" +
             std::to_string(impressora.port()) + "\r\nIN_NFCEESCPOS=1\r\nTP_MARCANFCE=0\r\n" +
             "NFCE_ESCPOS=FILE:" + (saida_ / "nfce.prn").string() + "\r\n");
  // The expected bytes come from the command-line program, run on the same fixtures before the
  // monitor starts. The comparison is therefore between the two programs, with no copy of the
  // output kept in the test.
  const std::string cfe = test::ImpressoPelaLinhaDeComando(
      "cfe " + test::fixturePath(kVenda).string(), saida_ / "cli-cfe.prn");
  const std::string nfce = test::ImpressoPelaLinhaDeComando(
      "nfce " + test::fixturePath(kNFCe).string(), saida_ / "cli-nfce.prn");
  const auto monitor = iniciar();

  soltarFixture(kVenda, kChave + "-sat.xml");
  soltarFixture(kNFCe, "000001_SEGREDOCSC-nfce.xml");
  // Waiting for the files to go comes before reading nfce.prn, which could otherwise be read while
  // still being written.
  ASSERT_TRUE(sumiu(kChave + "-sat.xml"));
  ASSERT_TRUE(sumiu("000001_SEGREDOCSC-nfce.xml"));
  EXPECT_EQ(impressora.received(0, 10s), cfe);
  EXPECT_EQ(ler(saida_ / "nfce.prn"), nfce);
  // Stopped before the log is read, so that the closing line looked for at the end is already
  // there.
  EXPECT_EQ(monitor->Parar(), 0);

  const std::string log = registro();
  EXPECT_NE(
      log.find("venda de CF-e | " + kChave + "-sat.xml | impressora de recibo TCP:127.0.0.1:" +
               std::to_string(impressora.port()) + " | impresso | "),
      std::string::npos)
      << log;
  // The part of the name between "_" and "-nfce" is the CSC, a secret of the store. The log masks
  // it and keeps the number before it; the next two checks search the log and the error output for
  // it.
  EXPECT_NE(log.find("NFC-e | 000001_****-nfce.xml |"), std::string::npos) << log;
  EXPECT_EQ(log.find("SEGREDO"), std::string::npos);
  EXPECT_EQ(monitor->Erros().find("SEGREDO"), std::string::npos);
  EXPECT_NE(log.find("Bobinix encerrado."), std::string::npos);
}

// The QR of an NFC-e printed without a CSC is told in the log, beside its job.
TEST_F(MonitorSemTela, AQRCodeBuiltWithoutCSCIsLoggedAsAWarning) {
  configurar("IN_NFCEESCPOS=1\r\nTP_MARCANFCE=0\r\nNFCE_ESCPOS=FILE:" +
             (saida_ / "nfce.prn").string() + "\r\n");
  const auto monitor = iniciar();
  soltarFixture("nfce/sem-qrcode-dhemi-0200.xml", "semqr-nfce.xml");
  ASSERT_TRUE(sumiu("semqr-nfce.xml"));
  EXPECT_TRUE(
      registrou("NFC-e | semqr-nfce.xml | AVISO: A NFC-e de chave "
                "35151112345678000190650010000000421000000427"))
      << registro();
  EXPECT_EQ(monitor->Parar(), 0);
}

TEST_F(MonitorSemTela, TextJobsOnASerialPortAndTheReturnFileWrittenOnce) {
  test::TerminalImpressora impressora;
  configurar("PORTA_IMP=" + impressora.Porta() + "\r\n");
  const auto monitor = iniciar();

  soltar("TEF.TXT", "Hello\r\n[CORTE]\r\nWorld\r\n");
  // A [CORTE] line becomes the cut command and its own line break is dropped, so "World" follows
  // the command directly. The last cut, with its line break, is added at the end of the job.
  const std::string tef = "Hello\r\n\x1D\x56\x41World\r\n\x1D\x56\x41\r\n";
  EXPECT_EQ(impressora.Receber(tef.size(), 3s), tef);
  ASSERT_TRUE(sumiu("TEF.TXT"));
  EXPECT_TRUE(Esperar([&] { return existe("RETORNOECF.TXT"); }));
  EXPECT_EQ(ler(pasta_ / "RETORNOECF.TXT"), "   1Comando OK!\r\n");

  // An answer not yet taken stays as it is.
  pasta_.write("RETORNOECF.TXT", "ainda nao lido");
  soltar("relatorio.txt", "Total\r\n[NEG]TOTAL[/NEG]\r\n");
  // The length is given because the string ends in a zero byte: 7 for "Total\r\n" plus 3 for each
  // of the two commands makes 13. Taken as a C string it would stop at 12. The [NEG] line appears
  // here as its on and off commands.
  const std::string relatorio =
      std::string("Total\r\n\x1B\x45\x01\x1B\x45\x00", 13) + "\x1D\x56\x41\r\n";
  EXPECT_EQ(impressora.Receber(relatorio.size(), 3s), relatorio);
  ASSERT_TRUE(sumiu("relatorio.txt"));
  // The work file goes once the port is closed, a moment after the bytes.
  EXPECT_TRUE(Esperar([&] { return !existe("RELATORIO.TMP"); }));
  EXPECT_EQ(ler(pasta_ / "RETORNOECF.TXT"), "ainda nao lido");
  EXPECT_EQ(monitor->Parar(), 0);
}

// A raw CUPS queue whose printer is a loopback listener.
class FilaCups {
 public:
  // After -p, the -E option enables the queue and makes it accept jobs. If lpadmin fails the
  // constructor throws, so the destructor does not run for a queue that was not set up.
  FilaCups(const std::string& nome, const test::LoopbackListener& impressora) : nome_(nome) {
    if (executar("lpadmin -p " + nome +
                 " -E -v socket://127.0.0.1:" + std::to_string(impressora.port())) != 0)
      throw std::runtime_error("lpadmin failed for " + nome);
  }
  ~FilaCups() { executar("lpadmin -x " + nome_); }
  // A copy would remove the same queue a second time, perhaps while the first object still needs
  // it.
  FilaCups(const FilaCups&) = delete;
  FilaCups& operator=(const FilaCups&) = delete;

 private:
  std::string nome_;
};

TEST_F(MonitorSemTela, TheDrawerAndTheTextPortThroughCupsQueues) {
  if (executar("lpstat -r | grep -q 'scheduler is running'") != 0)
    GTEST_FAIL() << "O agendador CUPS nao esta no ar; rode scripts/start-cups.sh.";
  // Creating the queue would redirect an existing one of that name to the listener, and the
  // destructor would then delete it, so a machine that has one skips the test.
  if (executar("lpstat -p BEMATECH") == 0)
    GTEST_SKIP() << "Esta maquina ja tem uma fila BEMATECH; o teste nao mexe nela.";
  test::LoopbackListener gaveta;
  test::LoopbackListener impressora;
  const FilaCups filaGaveta("BEMATECH", gaveta);
  // The process number keeps test runs going on at the same time from sharing a queue.
  const std::string nomeFila = "bobinix_monitor_" + std::to_string(::getpid());
  const FilaCups filaTexto(nomeFila, impressora);
  configurar("PORTA_IMP=" + nomeFila + "\r\n");
  // Declared after the queues and listeners, so it is destroyed before them and does not print to
  // a queue already removed.
  const auto monitor = iniciar();

  // The content does not reach the drawer: the bytes expected below are the same fixed command
  // whatever the file says. The settings do not name the BEMATECH queue either.
  soltar("AbreGaveta.txt", "qualquer coisa");
  soltar("TEF.TXT", "[FS2]\r\nVIA DO CLIENTE\r\n");
  // The explicit length of 10 is needed because the fourth byte is zero and would end a C string.
  EXPECT_EQ(gaveta.received(0, 30s), std::string("\x1D\xF9\x20\x00\x1B\x74\x08\x1B\x76\x8C", 10));
  EXPECT_EQ(impressora.received(0, 30s), "\x1D\x21\x01VIA DO CLIENTE\r\n\x1D\x56\x41\r\n");
  EXPECT_TRUE(sumiu("AbreGaveta.txt"));
  EXPECT_TRUE(sumiu("TEF.TXT"));
  EXPECT_EQ(monitor->Parar(), 0);
}

TEST_F(MonitorSemTela, AFailedJobKeepsItsFileAndPausesOnlyItsKind) {
  // Sales go to a port that refuses them while text goes to a file, so one kind can fail as the
  // other works.
  configurar("IN_SATESCPOS=1\r\nTP_MARCASAT=0\r\nSAT_ESCPOS=TCP:127.0.0.1:" +
             std::to_string(portaRecusada()) +
             "\r\nPORTA_IMP=FILE:" + (saida_ / "porta.prn").string() + "\r\n");
  const auto monitor = iniciar();

  soltarFixture(kVenda, "a-sat.xml");
  ASSERT_TRUE(registrou("a-sat.xml | impressora de recibo TCP:127.0.0.1:"));
  // The job's line can be in the log before its result, so the error is waited for separately.
  ASSERT_TRUE(registrou("| ERRO: "));
  EXPECT_TRUE(existe("a-sat.xml"));
  soltar("TEF.TXT", "texto\r\n");
  EXPECT_TRUE(sumiu("TEF.TXT")) << "text jobs go on";

  // SIGHUP reads the settings again and resumes.
  configurar("IN_SATESCPOS=1\r\nSAT_ESCPOS=FILE:" + (saida_ / "cfe.prn").string() + "\r\n");
  monitor->Sinal(SIGHUP);
  EXPECT_TRUE(sumiu("a-sat.xml"));
  EXPECT_FALSE(ler(saida_ / "cfe.prn").empty());

  // A file that is no XML stops the XML kind until it is removed.
  soltar("b-sat.xml", "isto nao e XML");
  // A good sale behind the broken one, to show that the stop applies to the kind and not just to
  // the file.
  soltarFixture(kVenda, "c-sat.xml");
  // Waits until the broken file has been tried, so that the next check looks at a monitor that has
  // met the error.
  ASSERT_TRUE(registrou("b-sat.xml | impressora de recibo FILE:"));
  EXPECT_TRUE(existe("c-sat.xml"));
  // Removing the file is enough to resume; no SIGHUP is sent this time.
  fs::remove(pasta_ / "b-sat.xml");
  EXPECT_TRUE(sumiu("c-sat.xml"));
  EXPECT_EQ(monitor->Parar(), 0);
}

// What pdftotext reads in the job a queue received, blanks made single.
std::string textoDoTrabalho(const test::TempDir& saida, const std::string& trabalho) {
  saida.write("trabalho.pdf", trabalho);
  // A job pdftotext cannot read gives an empty text, so the caller's search fails there instead of
  // an exception being thrown.
  if (executar("pdftotext " + (saida / "trabalho.pdf").string() + " " +
               (saida / "trabalho.txt").string()) != 0)
    return {};
  std::string texto;
  for (const char c : readFile((saida / "trabalho.txt").string())) {
    // isspace is undefined for negative values, which the bytes of accented UTF-8 letters are
    // where char is signed.
    if (!std::isspace(static_cast<unsigned char>(c))) {
      texto += c;
    } else if (!texto.empty() && texto.back() != ' ') {
      // Leading blanks are dropped and a run becomes one space, so " A\n\n B" gives "A B". The
      // texts searched for can then span a line break in the PDF.
      texto += ' ';
    }
  }
  return texto;
}

// The page printer of the settings, off screen: a preview asked for prints
// straight away.
TEST_F(MonitorSemTela, ACancellationAndItsSalePrintOnTheSettingsPrinter) {
  if (executar("lpstat -r | grep -q 'scheduler is running'") != 0)
    GTEST_FAIL() << "O agendador CUPS nao esta no ar; rode scripts/start-cups.sh.";
  test::LoopbackListener impressora;
  const std::string nomeFila = "bobinix_paginas_" + std::to_string(::getpid());
  const FilaCups fila(nomeFila, impressora);
  configurar("Preview=1\r\nImpressora=" + nomeFila + "\r\n");
  const auto monitor = iniciar();

  // The cancellation names its sale: the same key, then "canc-sat.xml".
  const std::string chave = "35150808723218000186599000040190000241114257";
  // The two names differ by one hyphen: key + "-canc-sat.xml" is the cancellation, key +
  // "canc-sat.xml" the sale it cancels. The cancellation is dropped first, so it may have to wait
  // for its sale.
  soltarFixture("sat/cfecanc-0.06-hom-da-venda-31itens.xml", chave + "-canc-sat.xml");
  soltarFixture("sat/cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml", chave + "canc-sat.xml");
  const std::string trabalho = impressora.received(0, 60s);
  // The raw queue passes the job on unchanged, so the listener sees the PDF itself. Anything else
  // ends the test here, before its text is extracted.
  ASSERT_EQ(trabalho.substr(0, 5), "%PDF-");
  const std::string texto = textoDoTrabalho(saida_, trabalho);
  // Both headings are searched in the same job: the cancelled sale and its cancellation print
  // together.
  EXPECT_NE(texto.find("DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO"), std::string::npos) << texto;
  EXPECT_NE(texto.find("DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO"), std::string::npos);
  EXPECT_TRUE(sumiu(chave + "-canc-sat.xml"));
  EXPECT_TRUE(sumiu(chave + "canc-sat.xml"));
  EXPECT_TRUE(registrou("cancelamento de CF-e | " + chave +
                        "-canc-sat.xml | impressora do "
                        "sistema | impresso |"));

  // An offline NFC-e without protocol: the consumer's copy, then the
  // establishment's. The CSC in the name is never shown.
  soltarFixture("nfce/nfce-4.00-hom-tpemis9-offline-sem-protocolo.xml",
                "000001_SEGREDOCSC-nfce.xml");
  // The listener's count goes on from the cancellation, which was job 0, so the two copies are
  // jobs 1 and 2.
  EXPECT_NE(textoDoTrabalho(saida_, impressora.received(1, 60s)).find("Via Consumidor"),
            std::string::npos);
  EXPECT_NE(textoDoTrabalho(saida_, impressora.received(2, 60s)).find("Via Empresa"),
            std::string::npos);
  EXPECT_TRUE(sumiu("000001_SEGREDOCSC-nfce.xml"));
  EXPECT_EQ(monitor->Parar(), 0);
  EXPECT_EQ(registro().find("SEGREDO"), std::string::npos);
}

// A TEF voucher on the settings' page printer: a document per cut as lines
// of text, or, with barcodes on, a list per cut; answered once printed.
TEST_F(MonitorSemTela, TEFVouchersPrintOnTheSettingsPrinterAsTextAndAsLists) {
  if (executar("lpstat -r | grep -q 'scheduler is running'") != 0)
    GTEST_FAIL() << "O agendador CUPS nao esta no ar; rode scripts/start-cups.sh.";
  test::LoopbackListener impressora;
  const std::string nomeFila = "bobinix_tef_" + std::to_string(::getpid());
  const FilaCups fila(nomeFila, impressora);
  configurar("Impressora=" + nomeFila + "\r\n");
  const auto monitor = iniciar();

  soltar("TEF.TXT", "VIA DO CLIENTE\r\n[CORTE]\r\nVIA DA LOJA\r\n");
  // One [CORTE] makes two documents, which arrive as jobs 0 and 1 in the order of the text.
  EXPECT_NE(textoDoTrabalho(saida_, impressora.received(0, 60s)).find("VIA DO CLIENTE"),
            std::string::npos);
  EXPECT_NE(textoDoTrabalho(saida_, impressora.received(1, 60s)).find("VIA DA LOJA"),
            std::string::npos);
  ASSERT_TRUE(Esperar([&] { return existe("RETORNOECF.TXT"); }));
  EXPECT_TRUE(sumiu("TEF.TXT"));
  // The answer is taken away so that the wait at the end can be met only by the answer to the
  // second voucher.
  fs::remove(pasta_ / "RETORNOECF.TXT");

  configurar("Impressora=" + nomeFila + "\r\nCODIGO_BARRA=1\r\n");
  monitor->Sinal(SIGHUP);
  // The voucher is dropped only after the log tells of the SIGHUP; otherwise it could still be
  // printed with barcodes off.
  ASSERT_TRUE(registrou("SIGHUP: configura"));
  soltar("TEF.TXT", "TROCA\r\n[BARRA]1234567890123\r\n");
  const std::string lista = textoDoTrabalho(saida_, impressora.received(2, 60s));
  EXPECT_NE(lista.find("TROCA"), std::string::npos) << lista;
  // The 13 digits of 1234567890123 are printed as 14, with a 0 put in front.
  EXPECT_NE(lista.find("01234567890123"), std::string::npos) << "the digits, odd count led by 0";
  EXPECT_TRUE(Esperar([&] { return existe("RETORNOECF.TXT"); }));
  EXPECT_TRUE(sumiu("TEF.TXT"));
  EXPECT_FALSE(existe("CONTEUDO.TMP"));
  EXPECT_EQ(monitor->Parar(), 0);
}

TEST_F(MonitorSemTela, APagePrinterThatIsNotThereKeepsTheFiles) {
  // No queue of this name is created, so the failure comes from finding the printer and not from
  // printing.
  configurar("Impressora=BOBINIX_SEM_FILA\r\n");
  const auto monitor = iniciar();
  soltarFixture("sat/cfecanc-0.06-hom-da-venda-31itens.xml", kChave + "-canc-sat.xml");
  soltarFixture(kVenda, kChave + "canc-sat.xml");
  ASSERT_TRUE(registrou("ERRO: Impressora não encontrada [BOBINIX_SEM_FILA]"));
  EXPECT_TRUE(existe(kChave + "-canc-sat.xml"));
  EXPECT_TRUE(existe(kChave + "canc-sat.xml"));

  // Taken away, the next XML is read: an NFC-e that fails the same way
  // stays, and the log names it without its CSC.
  fs::remove(pasta_ / (kChave + "-canc-sat.xml"));
  fs::remove(pasta_ / (kChave + "canc-sat.xml"));
  soltarFixture(kNFCe, "000001_SEGREDOCSC-nfce.xml");
  // This line tells which file holds up the XML jobs until it is removed, and it too has to mask
  // the CSC.
  ASSERT_TRUE(registrou("o arquivo 000001_****-nfce.xml seja removido"));
  EXPECT_TRUE(existe("000001_SEGREDOCSC-nfce.xml"));
  EXPECT_EQ(monitor->Parar(), 0);
  EXPECT_EQ(registro().find("SEGREDO"), std::string::npos);
}

// A CF-e whose extrato is larger than a pseudo-terminal holds, so that its
// printing stops halfway while nobody reads.
std::string vendaGrande() {
  std::string xml = test::readFixture("sat/cfe-0.07-hom-100itens-destcnpj.xml");
  // Copies everything from the first item to the end of the last "</det>", 6 characters long, and
  // inserts it three more times, so the sale has four times its items. The item numbers repeat.
  const size_t inicio = xml.find("<det ");
  const size_t fim = xml.rfind("</det>") + 6;
  const std::string itens = xml.substr(inicio, fim - inicio);
  xml.insert(fim, itens + itens + itens);
  return xml;
}

TEST_F(MonitorSemTela, KilledInTheMiddleOfAJobItLosesNothing) {
  test::TerminalImpressora impressora;
  // Sales and text share the one terminal, so it shows whatever the monitor sends in any of its
  // three runs.
  configurar("IN_SATESCPOS=1\r\nTP_MARCASAT=0\r\nSAT_ESCPOS=" + impressora.Porta() +
             "\r\nPORTA_IMP=" + impressora.Porta() + "\r\n");
  saida_.write("grande.xml", vendaGrande());
  const std::string esperado = test::ImpressoPelaLinhaDeComando(
      "cfe " + (saida_ / "grande.xml").string(), saida_ / "cli.prn");
  {
    const auto monitor = iniciar();
    soltar("g-sat.xml", vendaGrande());
    // Something has arrived but nobody reads on, so the printing is stuck partway when the kill
    // comes. SIGKILL cannot be caught, so the monitor gets no chance to tidy up.
    ASSERT_TRUE(impressora.ChegouAlgo(20s));
    monitor->Sinal(SIGKILL);
    monitor->Aguardar(10s);
  }
  EXPECT_TRUE(existe("g-sat.xml"));
  impressora.Receber(SIZE_MAX, 300ms, 5s);  // the interrupted copy

  {
    const auto monitor = iniciar();
    // The sale kept its name, so the new monitor prints it again from the start, not from where
    // the other stopped.
    EXPECT_EQ(impressora.Receber(esperado.size(), 5s, 30s), esperado);
    EXPECT_TRUE(sumiu("g-sat.xml"));

    // A voucher cut short keeps its work name.
    soltar("TEF.TXT", std::string(200'000, 'x') + "\r\n");
    ASSERT_TRUE(impressora.ChegouAlgo(20s));
    monitor->Sinal(SIGKILL);
    monitor->Aguardar(10s);
  }
  // A text job takes its work name before printing, unlike an XML. A cut voucher is thus not
  // printed twice, and without an answer file the application is not told that it was printed.
  EXPECT_FALSE(existe("TEF.TXT"));
  EXPECT_TRUE(existe("TEF.TMP"));
  EXPECT_FALSE(existe("RETORNOECF.TXT"));
  impressora.Receber(SIZE_MAX, 300ms, 5s);

  // Started again, it leaves the work file alone. (A line break in a job's
  // name forges no line of the log.)
  const auto monitor = iniciar();
  // The line break is part of the file name. The log writes it as "?", so "forjado.txt" does not
  // begin a line of its own.
  const std::string programa = "BOBINIX.TXT\nforjado.txt";
  soltar(programa, "");
  EXPECT_TRUE(sumiu(programa));
  EXPECT_TRUE(existe("TEF.TMP"));
  EXPECT_EQ(monitor->Parar(), 0);
  // The terminal was drained before this start and the monitor has stopped, so silence here means
  // that neither the work file nor BOBINIX.TXT sent anything to the printer.
  EXPECT_FALSE(impressora.ChegouAlgo(0s));
  EXPECT_NE(registro().find("BOBINIX.TXT?forjado.txt"), std::string::npos);
  EXPECT_EQ(registro().find("\nforjado"), std::string::npos);
}

TEST_F(MonitorSemTela, ASecondMonitorOnTheSameFolderIsRefused) {
  const auto primeiro = iniciar();
  // The first monitor must have the folder before the second starts, or the second could be the
  // one that gets it.
  ASSERT_TRUE(registrou("monitorando a pasta"));
  const std::string antes = registro();

  ProcessoMonitor segundo(pasta_.path(), saida_ / "stderr-segundo");
  EXPECT_EQ(segundo.Aguardar(10s), 1);
  EXPECT_EQ(segundo.Erros(), "O programa Bobinix já está em execução\n");
  // The log is the same as before, so the refused monitor wrote its message to the error output
  // alone.
  EXPECT_EQ(registro(), antes);

  // Another folder has its own monitor.
  test::TempDir outra;
  ProcessoMonitor terceiro(outra.path(), saida_ / "stderr-terceiro");
  // Read from the error output because registro looks only in pasta_, which is not this monitor's
  // folder.
  EXPECT_TRUE(Esperar([&] { return terceiro.Erros().find("monitorando") != std::string::npos; }));
  EXPECT_EQ(terceiro.Parar(), 0);
  EXPECT_EQ(primeiro->Parar(), 0);
}

}  // namespace
}  // namespace bobinix
