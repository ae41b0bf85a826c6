#pragma once

// Every modal dialog of the window goes through this interface: the program
// shows real boxes (DialogosQt), the tests answer them without a person.

#include <QString>
#include <exception>
#include <optional>
#include <string>

namespace bobinix::app {

class Dialogos {
 public:
  enum class Icone { Nenhum, Informacao, Erro };

  virtual ~Dialogos() = default;

  // A message box with an OK button. A CR (0x0D) in the text breaks the
  // line, as in the original's boxes.
  virtual void Mostrar(Icone icone, const QString& titulo, const QString& texto) = 0;
  // A question box with Yes and No: true for Yes.
  virtual bool Perguntar(const QString& titulo, const QString& texto) = 0;
  // A picture file to open; `filtro` as the original wrote it
  // ("Nome (*.jpg)|*.jpg|..."). Nothing when cancelled.
  virtual std::optional<QString> AbrirImagem(const QString& filtro) = 0;
  // The printer chosen in the system's printer dialog; nothing when cancelled.
  virtual std::optional<QString> EscolherImpressora() = 0;
};

// The application's title, on its plain messages and its error box.
inline const QString kTituloAplicacao = QStringLiteral("Bobinix");

// A plain message (Windows-1252 text) under the application's title.
void MostrarMensagem(Dialogos& dialogos, const std::string& texto);
// The application's error box: the error's own text.
void MostrarErro(Dialogos& dialogos, const std::string& texto);

// Runs an event handler; an error it raises goes to the error box, as an
// error leaving an event did in the original.
template <class Acao>
void ComCaixaDeErro(Dialogos& dialogos, Acao&& acao) {
  try {
    acao();
  } catch (const std::exception& erro) {
    MostrarErro(dialogos, erro.what());
  }
}

}  // namespace bobinix::app
