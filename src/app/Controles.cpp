/*
 * Builds the window's widgets without a parent, so each belongs to the caller until a layout or
 * parent takes it, and gives the named ones the objectName by which findChild reaches them later.
 */
#include "app/Controles.h"

namespace bobinix::app {
namespace {

template <class Controle>
Controle* Nomeado(Controle* controle, const char* nome) {
  controle->setObjectName(QString::fromLatin1(nome));
  return controle;
}

}  // namespace

QLineEdit* NovaEdicao(const char* nome) {
  return Nomeado(new QLineEdit, nome);
}

QCheckBox* NovaCaixa(const char* nome, const QString& legenda) {
  return Nomeado(new QCheckBox(legenda), nome);
}

QPushButton* NovoBotao(const char* nome, const QString& legenda) {
  return Nomeado(new QPushButton(legenda), nome);
}

QComboBox* NovaLista(const char* nome, const QStringList& itens, int indice) {
  auto* lista = Nomeado(new QComboBox, nome);
  lista->addItems(itens);
  // Needs the items in place: on a list still empty it would select nothing.
  lista->setCurrentIndex(indice);
  return lista;
}

void MostrarTexto(QLineEdit& edicao, const QString& texto) {
  edicao.setText(texto);
  // setText leaves the cursor at the end, which would scroll a long text to its tail.
  edicao.setCursorPosition(0);
}

QLabel* NotaVermelha(const QStringList& linhas) {
  auto* nota = new QLabel(linhas.join(u'\n'));
  nota->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
  return nota;
}

}  // namespace bobinix::app
