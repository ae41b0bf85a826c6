#pragma once

// The window's controls, each made with its objectName: the name by which
// its setting is known in the settings code and in the tests.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace bobinix::app {

QLineEdit* NovaEdicao(const char* nome);
QCheckBox* NovaCaixa(const char* nome, const QString& legenda);
QPushButton* NovoBotao(const char* nome, const QString& legenda);
// A drop-down list of fixed items with `indice` selected.
QComboBox* NovaLista(const char* nome, const QStringList& itens, int indice);
// A text put into an edit with its start in view: a long path shows its
// folder, not its end.
void MostrarTexto(QLineEdit& edicao, const QString& texto);
// A red note: its lines one under the other.
QLabel* NotaVermelha(const QStringList& linhas);

}  // namespace bobinix::app
