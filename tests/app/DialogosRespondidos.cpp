/*
 * Answers dialogs in tests without showing them: calls are logged in `mostrados`, and those that
 * need an answer take the next one from a queue the test filled beforehand. Logging comes first,
 * so even a dialog with no answer prepared leaves its trace.
 */
#include "DialogosRespondidos.h"

#include <gtest/gtest.h>

namespace bobinix::test {
namespace {

// ADD_FAILURE marks the test as failed but lets it run on, so the caller gets `semResposta` as its
// answer.
template <class Resposta>
Resposta Proxima(std::deque<Resposta>& fila, const QString& oQue, Resposta semResposta) {
  if (fila.empty()) {
    ADD_FAILURE() << "dialogo sem resposta preparada: " << oQue.toStdString();
    return semResposta;
  }
  Resposta resposta = std::move(fila.front());
  fila.pop_front();
  return resposta;
}

// An empty string means nothing was chosen; Proxima's fallback for an empty queue ends up here
// too.
std::optional<QString> Escolha(const QString& escolhido) {
  if (escolhido.isEmpty()) return std::nullopt;
  return escolhido;
}

}  // namespace

void DialogosRespondidos::Mostrar(Icone icone, const QString& titulo, const QString& texto) {
  mostrados.push_back({DialogoMostrado::Tipo::Caixa, icone, titulo, texto});
}

bool DialogosRespondidos::Perguntar(const QString& titulo, const QString& texto) {
  mostrados.push_back({DialogoMostrado::Tipo::Pergunta, Icone::Nenhum, titulo, texto});
  return Proxima(respostas, texto, false);
}

std::optional<QString> DialogosRespondidos::AbrirImagem(const QString& filtro) {
  mostrados.push_back({DialogoMostrado::Tipo::Arquivo, Icone::Nenhum, QString(), filtro});
  return Escolha(Proxima(arquivos, filtro, QString()));
}

std::optional<QString> DialogosRespondidos::EscolherImpressora() {
  mostrados.push_back({DialogoMostrado::Tipo::Impressora, Icone::Nenhum, QString(), QString()});
  return Escolha(Proxima(impressoras, QStringLiteral("impressora"), QString()));
}

// Returns copies in the order shown, leaving out questions and the file and printer choices.
std::vector<DialogoMostrado> DialogosRespondidos::Caixas() const {
  std::vector<DialogoMostrado> caixas;
  for (const DialogoMostrado& dialogo : mostrados)
    if (dialogo.tipo == DialogoMostrado::Tipo::Caixa) caixas.push_back(dialogo);
  return caixas;
}

}  // namespace bobinix::test
