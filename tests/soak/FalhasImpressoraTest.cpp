// The headless monitor against printers that fail as a store's do: refused
// connections, a printer that stops reading, one that drops the connection
// in the middle of a job, one that reads slowly, a serial cable pulled. A
// failed job keeps its file, says which port failed and why, and prints
// again in full once the printer is back; nothing is answered "Comando OK!"
// that the printer did not take.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "ImpressoraComFalhas.h"
#include "PastaLoja.h"
#include "RecursosProcesso.h"
#include "platform/Files.h"

namespace bobinix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Falha;
using test::ImpressoraComFalhas;

constexpr const char* kVenda = "sat/cfe-0.07-prod-desconto-item-debito.xml";
// Larger than what a printer that stops reading takes into its buffer.
const std::string kVoucher = [] {
  std::string texto;
  for (int linha = 0; linha < 100; ++linha)
    texto += "COMPROVANTE DE PAGAMENTO - VIA DO CLIENTE\r\n";
  return texto;
}();

// The log line that holds the trecho.
std::string linhaDoRegistro(const std::string& registro, const std::string& trecho) {
  const size_t pos = registro.find(trecho);
  if (pos == std::string::npos) return {};
  const size_t inicio = registro.rfind('\n', pos) + 1;
  return registro.substr(inicio, registro.find('\n', pos) - inicio);
}

size_t copiasInteiras(const ImpressoraComFalhas& impressora, const std::string& bytes) {
  const auto recebidos = impressora.Recebidos();
  return static_cast<size_t>(std::count_if(
      recebidos.begin(), recebidos.end(), [&](auto& r) { return r.completo && r.bytes == bytes; }));
}

class MonitorContraFalhas : public ::testing::Test {
 protected:
  // The CF-e and the text jobs on the same printer.
  std::unique_ptr<test::ProcessoMonitor> iniciar(const ImpressoraComFalhas& impressora) {
    loja_.Configurar("IN_SATESCPOS=1\r\nTP_MARCASAT=0\r\nSAT_ESCPOS=" + impressora.Porta() +
                     "\r\nPORTA_IMP=" + impressora.Porta() + "\r\n");
    return loja_.Iniciar({"--acelerar", "10"});
  }
  std::string extrato() const {
    return test::ImpressoPelaLinhaDeComando("cfe " + test::fixturePath(kVenda).string(),
                                            loja_.Fora() / "cli.prn");
  }

  test::PastaLoja loja_;
};

struct CasoFalha {
  const char* nome;
  Falha falha;
  const char* motivo;  // as the log tells it
};

class FalhaDaImpressoraDeRede : public MonitorContraFalhas,
                                public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaDaImpressoraDeRede, KeepsTheJobsSaysWhyAndPrintsTheExtratoAgainInFull) {
  ImpressoraComFalhas impressora(ImpressoraComFalhas::Meio::Rede);
  const std::string porta = impressora.Porta();
  const std::string cfe = extrato();
  const auto monitor = iniciar(impressora);
  impressora.Falhar(GetParam().falha);

  loja_.Soltar("a-sat.xml", test::readFixture(kVenda));
  loja_.Soltar("TEF.TXT", kVoucher);
  ASSERT_TRUE(loja_.Registrou("| a-sat.xml | impressora de recibo " + porta + " | ERRO: "));
  ASSERT_TRUE(loja_.Registrou("| TEF.TXT | porta " + porta + " | ERRO: "));
  const std::string registro = loja_.Registro();
  for (const char* job : {"| a-sat.xml |", "| TEF.TXT |"}) {
    const std::string linha = linhaDoRegistro(registro, job);
    EXPECT_NE(linha.find(porta.substr(4) + ": " + GetParam().motivo), std::string::npos) << linha;
  }
  EXPECT_TRUE(loja_.Existe("a-sat.xml"));
  EXPECT_TRUE(loja_.Existe("TEF.TMP"));
  EXPECT_FALSE(loja_.Existe("RETORNOECF.TXT"));

  // The printer back, the operator resumes: the extrato prints whole, once;
  // the voucher stays under its work name, unanswered.
  impressora.Falhar(Falha::Nenhuma);
  monitor->Sinal(SIGHUP);
  ASSERT_TRUE(test::Esperar([&] { return !loja_.Existe("a-sat.xml"); }));
  EXPECT_EQ(monitor->Parar(), 0);
  EXPECT_EQ(copiasInteiras(impressora, cfe), 1u);
  EXPECT_EQ(readFile((loja_.Caminho() / "TEF.TMP").string()), kVoucher);
  EXPECT_FALSE(loja_.Existe("RETORNOECF.TXT"));
}

INSTANTIATE_TEST_SUITE_P(
    Falhas, FalhaDaImpressoraDeRede,
    ::testing::Values(CasoFalha{"Recusada", Falha::Recusar, "A conexão foi recusada."},
                      CasoFalha{"SemLer", Falha::NaoLer, "O tempo limite da operação expirou."},
                      CasoFalha{
                          "CortadaNoMeio", Falha::FecharNoMeio,
                          "Foi forçado o cancelamento de uma conexão existente pelo host remoto."}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(MonitorContraFalhas, ASlowPrinterGetsEveryJobAndTheAnswerIsWritten) {
  ImpressoraComFalhas impressora(ImpressoraComFalhas::Meio::Rede);
  const std::string cfe = extrato();
  const auto monitor = iniciar(impressora);
  impressora.Falhar(Falha::LerDevagar);
  loja_.Soltar("a-sat.xml", test::readFixture(kVenda));
  loja_.Soltar("TEF.TXT", "VIA DO CLIENTE\r\n");
  ASSERT_TRUE(test::Esperar([&] { return loja_.Existe("RETORNOECF.TXT"); }));
  ASSERT_TRUE(test::Esperar([&] { return !loja_.Existe("a-sat.xml"); }));
  EXPECT_EQ(monitor->Parar(), 0);
  EXPECT_EQ(copiasInteiras(impressora, cfe), 1u);
  EXPECT_EQ(copiasInteiras(impressora, "VIA DO CLIENTE\r\n\x1D\x56\x41\r\n"), 1u);
}

// A serial printer that cannot be opened, or whose cable was pulled: the job
// stays and the log names the port.
TEST_F(MonitorContraFalhas, ASerialPortThatCannotBeOpenedKeepsTheJobAndNamesThePort) {
  struct Caso {
    Falha falha;
    std::string (*motivo)(const std::string& porta);
  };
  const Caso casos[] = {
      {Falha::Recusar,
       [](const std::string& porta) {
         return "Erro ao abrir a porta " + porta + ": Erro de entrada e saída no dispositivo.";
       }},
      {Falha::FecharNoMeio,
       [](const std::string& porta) { return "Porta " + porta + " não encontrada"; }},
  };
  for (const Caso& caso : casos) {
    test::PastaLoja loja;
    ImpressoraComFalhas impressora(ImpressoraComFalhas::Meio::Terminal);
    const std::string porta = impressora.Porta();
    impressora.Falhar(caso.falha);
    loja.Configurar("IN_SATESCPOS=1\r\nSAT_ESCPOS=" + porta + "\r\n");
    const auto monitor = loja.Iniciar({"--acelerar", "10"});
    loja.Soltar("a-sat.xml", test::readFixture(kVenda));
    EXPECT_TRUE(loja.Registrou("| a-sat.xml | impressora de recibo " + porta + " | ERRO: "))
        << loja.Registro();
    EXPECT_NE(linhaDoRegistro(loja.Registro(), "| a-sat.xml |").find(caso.motivo(porta)),
              std::string::npos)
        << loja.Registro();
    EXPECT_TRUE(loja.Existe("a-sat.xml"));
    EXPECT_EQ(monitor->Parar(), 0);
  }
}

// A serial printer that stops reading: once the port's buffer is full the
// ten attempts share the port's timeout (3 s), not ten timeouts.
TEST_F(MonitorContraFalhas, ASerialPrinterThatStopsReadingFailsWithinThePortTimeout) {
  ImpressoraComFalhas impressora(ImpressoraComFalhas::Meio::Terminal);
  impressora.Falhar(Falha::NaoLer);
  const std::string porta = impressora.Porta();
  loja_.Configurar("PORTA_IMP=" + porta + "\r\n");
  const auto monitor = loja_.Iniciar({"--acelerar", "10"});
  loja_.Soltar("TEF.TXT", std::string(200'000, 'x') + "\r\n");
  EXPECT_TRUE(loja_.Registrou("| TEF.TXT | porta " + porta + " | ERRO: ", 15s));
  EXPECT_NE(linhaDoRegistro(loja_.Registro(), "| TEF.TXT |")
                .find("Erro ao enviar dados para a porta: " + porta),
            std::string::npos)
      << loja_.Registro();
  EXPECT_TRUE(loja_.Existe("TEF.TMP"));
  EXPECT_FALSE(loja_.Existe("RETORNOECF.TXT"));
  EXPECT_EQ(monitor->Parar(), 0);
}

// While the receipt printer does not read, the text jobs on their own port
// go on (held at most for the port's timeout), and the paused monitor waits
// without spinning.
TEST_F(MonitorContraFalhas, ADeadPrinterPausesOnlyItsKindAndWaitsWithoutSpinning) {
  ImpressoraComFalhas impressora(ImpressoraComFalhas::Meio::Rede);
  impressora.Falhar(Falha::NaoLer);
  loja_.Configurar("IN_SATESCPOS=1\r\nSAT_ESCPOS=" + impressora.Porta() +
                   "\r\nPORTA_IMP=FILE:" + (loja_.Fora() / "texto.prn").string() + "\r\n");
  const auto monitor = loja_.Iniciar();
  loja_.Soltar("a-sat.xml", test::readFixture(kVenda));
  loja_.Soltar("TEF.TXT", "VIA DO CLIENTE\r\n");
  EXPECT_TRUE(test::Esperar([&] { return loja_.Existe("RETORNOECF.TXT"); }));
  ASSERT_TRUE(
      loja_.Registrou("| a-sat.xml | impressora de recibo " + impressora.Porta() + " | ERRO: "));

  const double antes = test::RecursosProcesso::De(monitor->Pid()).cpuSegundos;
  std::this_thread::sleep_for(3s);
  EXPECT_LT(test::RecursosProcesso::De(monitor->Pid()).cpuSegundos - antes, 0.1);
  EXPECT_TRUE(loja_.Existe("a-sat.xml"));
  EXPECT_EQ(monitor->Parar(), 0);
}

// The printer's state asked on either kind of port: paper out, cover open.
TEST(ImpressoraComFalhasStatus, TheCommandLineReadsPaperOutAndCoverOpen) {
  struct Caso {
    preview::PrinterState estado;
    int saida;
    const char* mensagem;
  };
  const Caso casos[] = {{preview::PrinterState::NoPaper, 11, "Sem papel"},
                        {preview::PrinterState::CoverOpen, 12, "Tampa aberta"}};
  const test::TempDir saida;
  for (const auto meio : {ImpressoraComFalhas::Meio::Rede, ImpressoraComFalhas::Meio::Terminal}) {
    for (const Caso& caso : casos) {
      ImpressoraComFalhas impressora(meio);
      impressora.Responder(caso.estado);
      const std::string comando = std::string("timeout 60 \"") + BX_CLI_PATH + "\" status --port " +
                                  impressora.Porta() + " > " + (saida / "status.txt").string();
      const int estado = std::system(comando.c_str());
      SCOPED_TRACE(impressora.Porta());
      EXPECT_EQ(WEXITSTATUS(estado), caso.saida);
      EXPECT_EQ(readFile((saida / "status.txt").string()), std::string(caso.mensagem) + "\n");
    }
  }
}

}  // namespace
}  // namespace bobinix
