#pragma once

// The window's dialogs answered by the test: every dialog is recorded, a
// question takes the next answer given, a picker the next file or printer
// (a dialog nobody prepared an answer for fails the test and is cancelled). Nothing
// ever waits for a person.

#include <deque>
#include <optional>
#include <ostream>
#include <vector>

#include "app/Dialogos.h"

// gtest shows a QString as its text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* saida) {
  *saida << '"' << texto.toStdString() << '"';
}
QT_END_NAMESPACE

namespace bobinix::test {

struct DialogoMostrado {
  enum class Tipo { Caixa, Pergunta, Arquivo, Impressora };
  Tipo tipo;
  app::Dialogos::Icone icone;
  QString titulo;
  QString texto;  // the filter of a file dialog
};

class DialogosRespondidos final : public app::Dialogos {
 public:
  void Mostrar(Icone icone, const QString& titulo, const QString& texto) override;
  bool Perguntar(const QString& titulo, const QString& texto) override;
  std::optional<QString> AbrirImagem(const QString& filtro) override;
  std::optional<QString> EscolherImpressora() override;

  // The boxes shown so far (no questions, no pickers).
  std::vector<DialogoMostrado> Caixas() const;

  std::deque<bool> respostas;
  // The file or printer chosen; an empty text cancels the dialog.
  std::deque<QString> arquivos;
  std::deque<QString> impressoras;
  std::vector<DialogoMostrado> mostrados;
};

}  // namespace bobinix::test
