#pragma once

// The window as a store meets it, off screen, on a folder of the test's own;
// its dialogs answered by the test, the start-up entry written under the
// test's own XDG_CONFIG_HOME, "the program ends" counted.

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DialogosRespondidos.h"
#include "app/TfrmMonitorSAT.h"
#include "support/Fixtures.h"

namespace bobinix::test {

// The page-printer routes refused, the settings they were given recorded.
class ImpressoraSistemaRegistrada final : public ImpressoraSistemaIndisponivel {
 public:
  explicit ImpressoraSistemaRegistrada(std::vector<Configuracao>& aplicadas)
      : aplicadas_(aplicadas) {}
  void AplicarConfiguracao(const Configuracao& configuracao) override {
    aplicadas_.push_back(configuracao);
  }

 private:
  std::vector<Configuracao>& aplicadas_;
};

// Runs Qt's events until the condition holds; false when the limit passed.
bool ProcessarAte(const std::function<bool()>& condicao,
                  std::chrono::milliseconds limite = std::chrono::seconds(20));

class JanelaTeste : public ::testing::Test {
 protected:
  JanelaTeste();

  // FormCreate runs: hidden in the tray (or minimised without one), the
  // settings read.
  app::TfrmMonitorSAT& Abrir(bool bandejaDisponivel = true);
  // The window's settings file, section Extrato, with these lines.
  void Configurar(const std::string& linhas) const;
  std::string Ini() const;
  bool IniExiste() const;
  // The value written under that key (its name exactly as written), or nothing.
  std::optional<std::string> Gravado(const std::string& chave) const;
  // A picture of that size in the drop folder, in the format its extension
  // names; its path as the settings hold it (Windows-1252).
  std::string Imagem(const std::string& nomeUtf8, int largura, int altura) const;
  // The same path as the window's edits show it.
  QString Caminho(const std::string& ansi) const;

  template <class Controle>
  Controle& Achar(const char* nome) const {
    auto* controle = janela_->findChild<Controle*>(QString::fromLatin1(nome));
    if (controle == nullptr) throw std::runtime_error(std::string("sem controle ") + nome);
    return *controle;
  }
  // The texts of the boxes shown so far.
  std::vector<QString> TextosDasCaixas() const;

  TempDir pasta_;
  TempDir configuracaoXdg_;
  DialogosRespondidos dialogos_;
  std::vector<Configuracao> aplicadas_;
  int encerramentos_ = 0;
  std::unique_ptr<app::TfrmMonitorSAT> janela_;
};

}  // namespace bobinix::test
