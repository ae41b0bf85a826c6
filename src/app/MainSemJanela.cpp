// bobinix built without Qt (the Windows cross build): the monitor without
// its window, with or without --headless. It prints on receipt printers and
// ports; the page-printer routes say that this build has none, and their
// files stay in the folder. Its log shows in its console, and it starts
// with the user's session as the window would.
//   bobinix [--headless] [--pasta DIR]

#include <cstdio>
#include <exception>

#include "app/OpcoesPrograma.h"
#include "app/PastaMonitor.h"
#include "app/ServicoSemTela.h"
#include "base/Ansi.h"
#include "platform/BinaryStreams.h"

namespace {

// A failure is said and tried again at the next start.
void criarAtalhoInicializacao(const std::filesystem::path& pasta) {
  try {
    bobinix::app::CriarAtalhoInicializacao(pasta);
  } catch (const std::exception& erro) {
    std::fputs((bobinix::ansiToUtf8(erro.what()) + "\n").c_str(), stderr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace bobinix::app;
  bobinix::platform::useUtf8Console();
  int saida = 0;
  const auto opcoes = LerOpcoesPrograma(argc, argv, saida);
  if (!opcoes) return saida;
  criarAtalhoInicializacao(opcoes->pasta);
  return ExecutarSemTela(opcoes->pasta, opcoes->aceleracao, SemRotasDePagina);
}
