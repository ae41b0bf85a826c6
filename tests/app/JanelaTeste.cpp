/*
 * Opens the monitor's window inside the test process, on a temporary folder, and reads back the
 * settings file found there. Settings have to be written before the window is opened if it is to
 * start with them. The window works on the fixture's own dialogs and lists, so a test queues
 * answers there and looks there for what was shown or applied. Paths are converted between the
 * Windows-1252 of the settings and the Unicode of the edits.
 */
#include "JanelaTeste.h"

#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Files.h"
#include "report/QtApplication.h"

namespace bobinix::test {

bool ProcessarAte(const std::function<bool()>& condicao, std::chrono::milliseconds limite) {
  const auto fim = std::chrono::steady_clock::now() + limite;
  while (!condicao()) {
    // The condition is tried before the clock, so one that already holds succeeds without any
    // event being processed.
    if (std::chrono::steady_clock::now() > fim) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(20);
  }
  return true;
}

JanelaTeste::JanelaTeste() {
  report::ensureQtApplication();
  ::setenv("XDG_CONFIG_HOME", configuracaoXdg_.path().c_str(), 1);
}

app::TfrmMonitorSAT& JanelaTeste::Abrir(bool bandejaDisponivel) {
  app::TfrmMonitorSAT::Opcoes opcoes{pasta_.path(), ansiPath(pasta_ / "bobinix.ini"),
                                     bandejaDisponivel, [this] { ++encerramentos_; }};
  // On a second call the new window is built before the old one is destroyed. References into the
  // old window, its controls included, dangle from then on.
  janela_ = std::make_unique<app::TfrmMonitorSAT>(
      std::move(opcoes), dialogos_, std::make_unique<ImpressoraSistemaRegistrada>(aplicadas_));
  return *janela_;
}

void JanelaTeste::Configurar(const std::string& linhas) const {
  pasta_.write("bobinix.ini", "[Extrato]\r\n" + linhas);
}

std::string JanelaTeste::Ini() const {
  return readFile(ansiPath(pasta_ / "bobinix.ini"));
}

std::optional<std::string> JanelaTeste::Gravado(const std::string& chave) const {
  const auto aparado = [](std::string texto) {
    texto.erase(0, texto.find_first_not_of(" \t"));
    // getline splits at "\n" and leaves the "\r", so it is trimmed here: "Preview = 1\r" gives the
    // key "Preview" and the value "1". For a blank text npos + 1 wraps to 0, which is still a
    // valid position.
    texto.erase(texto.find_last_not_of(" \t\r") + 1);
    return texto;
  };
  std::istringstream linhas(Ini());
  for (std::string linha; std::getline(linhas, linha);) {
    const size_t igual = linha.find('=');
    if (igual != std::string::npos && aparado(linha.substr(0, igual)) == chave)
      return aparado(linha.substr(igual + 1));
  }
  return std::nullopt;
}

bool JanelaTeste::IniExiste() const {
  return std::filesystem::exists(pasta_ / "bobinix.ini");
}

std::string JanelaTeste::Imagem(const std::string& nomeUtf8, int largura, int altura) const {
  QImage imagem(largura, altura, QImage::Format_RGB32);
  imagem.fill(Qt::darkBlue);
  const std::filesystem::path caminho = pasta_ / nomeUtf8;
  // QImage takes the format from the extension; an extension it cannot write makes save() return
  // false.
  if (!imagem.save(QString::fromStdString(caminho.string())))
    throw std::runtime_error("imagem nao gravada: " + caminho.string());
  return ansiPath(caminho);
}

QString JanelaTeste::Caminho(const std::string& ansi) const {
  return QString::fromStdString(nativePath(ansi).string());
}

std::vector<QString> JanelaTeste::TextosDasCaixas() const {
  std::vector<QString> textos;
  for (const DialogoMostrado& caixa : dialogos_.Caixas()) textos.push_back(caixa.texto);
  return textos;
}

}  // namespace bobinix::test
