/*
 * Starts the monitor as a separate process, signals it, waits for its end and reads its error
 * output. The exit status is kept once the process has been collected; until then it is -1, and
 * the waits and the destructor go by that value. Waiting is done by polling, through a helper the
 * tests also use for files and log lines. The command-line program is run here too, to give the
 * bytes a print is compared with.
 */
#include "ProcessoMonitor.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/Files.h"

extern char** environ;

namespace bobinix::test {
namespace {

// The programs this build made, or the copies BX_BOBINIX and BX_BOBINIX_CLI
// name (a long soak runs on copies while the build goes on).
const char* programa(const char* variavel, const char* construido) {
  const char* copia = std::getenv(variavel);
  return copia ? copia : construido;
}

}  // namespace

ProcessoMonitor::ProcessoMonitor(const std::filesystem::path& pasta, std::filesystem::path erros,
                                 Modo modo, const std::vector<std::string>& extras)
    : erros_(std::move(erros)) {
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
  // Opened for appending, so a monitor started again on the same file adds to what the earlier one
  // wrote.
  posix_spawn_file_actions_addopen(&acoes, 2, erros_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // The argument list holds bare pointers, so this string and the extras must live until
  // posix_spawn returns. The list has to end with a null pointer.
  const std::string pastaTexto = pasta.string();
  const char* bobinix = programa("BX_BOBINIX", BX_BOBINIX_PATH);
  std::vector<char*> argumentos = {const_cast<char*>(bobinix)};
  if (modo == Modo::SemTela) argumentos.push_back(const_cast<char*>("--headless"));
  argumentos.insert(argumentos.end(),
                    {const_cast<char*>("--pasta"), const_cast<char*>(pastaTexto.c_str())});
  for (const std::string& extra : extras) argumentos.push_back(const_cast<char*>(extra.c_str()));
  argumentos.push_back(nullptr);
  const int erro = posix_spawn(&pid_, bobinix, &acoes, nullptr, argumentos.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  if (erro != 0) throw std::runtime_error("bobinix did not start");
}

ProcessoMonitor::~ProcessoMonitor() {
  // Once collected, the process number may belong to another process and must not be signalled.
  if (status_ != -1) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

void ProcessoMonitor::Sinal(int sinal) const {
  ::kill(pid_, sinal);
}

int ProcessoMonitor::Aguardar(std::chrono::seconds limite) {
  if (status_ != -1) return status_;
  Esperar(
      [&] {
        int estado = 0;
        // With WNOHANG the call returns 0 while the process runs. It can collect the process only
        // once, hence the stored status.
        if (::waitpid(pid_, &estado, WNOHANG) != pid_) return false;
        // An end by signal is given as the shell gives it: SIGKILL, 9, becomes 137.
        status_ = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
        return true;
      },
      limite);
  // Still -1 if the limit passed; the process is then running and may be waited for again.
  return status_;
}

int ProcessoMonitor::Parar() {
  Sinal(SIGTERM);
  return Aguardar(std::chrono::seconds(15));
}

std::string ProcessoMonitor::Erros() const {
  return readFile(erros_.string());
}

bool Esperar(const std::function<bool()>& condicao, std::chrono::seconds limite) {
  const auto fim = std::chrono::steady_clock::now() + limite;
  while (!condicao()) {
    if (std::chrono::steady_clock::now() > fim) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

std::string ImpressoPelaLinhaDeComando(const std::string& argumentos,
                                       const std::filesystem::path& saida) {
  // argumentos goes in unquoted so that the shell splits it into words. A program that hangs is
  // ended after 60 seconds with a non-zero status, which throws below.
  const std::string comando = std::string("timeout 60 \"") +
                              programa("BX_BOBINIX_CLI", BX_CLI_PATH) + "\" " + argumentos +
                              " --port \"FILE:" + saida.string() + "\" >/dev/null";
  if (std::system(comando.c_str()) != 0) throw std::runtime_error("bobinix-cli failed: " + comando);
  return readFile(saida.string());
}

}  // namespace bobinix::test
