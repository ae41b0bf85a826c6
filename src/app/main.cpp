// bobinix: the monitor. With its window in the tray, or without a display:
//   bobinix [--pasta DIR]
//   bobinix --headless [--pasta DIR] [--acelerar N]

#include "app/ImpressoraSistemaRelatorios.h"
#include "app/OpcoesPrograma.h"
#include "app/ProgramaJanela.h"
#include "app/ServicoSemTela.h"

int main(int argc, char** argv) {
  using namespace bobinix::app;
  int saida = 0;
  const auto opcoes = LerOpcoesPrograma(argc, argv, saida);
  if (!opcoes) return saida;
  if (opcoes->semTela) {
    return ExecutarSemTela(opcoes->pasta, opcoes->aceleracao, RotasDeRelatorioSemTela);
  }
  return ExecutarComJanela(argc, argv, opcoes->pasta);
}
