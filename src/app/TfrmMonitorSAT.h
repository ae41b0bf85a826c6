#pragma once

// The main window: three tabs of settings (the live settings the jobs read
// when they run), the save and activation buttons, the tray icon, and the
// monitor engine it hosts. Created hidden: it lives in the tray until
// "Restaurar", and the program ends only after a Yes to its closing
// question.

#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AbaConfiguracao.h"
#include "app/AbaExtrato.h"
#include "app/AbaFidelidade.h"
#include "app/BandejaMonitor.h"
#include "app/Dialogos.h"
#include "app/EstadoMonitor.h"
#include "app/HospedeMonitor.h"
#include "loyalty/PedidosTeste.h"
#include "loyalty/TesteCodigoBarras.h"
#include "monitor/ArquivoConfiguracao.h"

namespace bobinix::app {

class TfrmMonitorSAT final : public QWidget {
 public:
  struct Opcoes {
    std::filesystem::path pasta;  // the drop folder
    std::string caminhoIni;       // the settings file (Windows-1252)
    // Without a tray to hide in, "hidden" is minimised in the task bar.
    bool bandejaDisponivel = true;
    std::function<void()> encerrar;  // ends the program
  };

  // FormCreate runs here: caption, start-up entry, hidden, settings read.
  TfrmMonitorSAT(Opcoes opcoes, Dialogos& dialogos,
                 std::unique_ptr<ImpressoraSistema> impressoraSistema);
  ~TfrmMonitorSAT() override;

  // The settings file into the controls; without the file the controls keep
  // their design state.
  void LerConfiguracao();
  // The report printers' settings from the controls.
  void AplicarConfiguracao();
  // The number checks, the writing with its port checks, the message.
  void btnSalvarClick();
  // What a job reads when it runs.
  Configuracao ConfiguracaoAtual() const;

  // "Desativar" asks first; "Ativar" does not.
  void btnAtivarDesativarClick();
  void Ocultar1Click();
  void Restaurar1Click();
  void Encerrar1Click();

  void btnTesteCodBarrasClick();
  // The loyalty tests ("Testar Cupom", "Testar Resgate", "Testar Beneficio").
  void Button1Click();
  void Button2Click();
  void btnBeneficioClick();

  const EstadoMonitor& Estado() const { return estado_; }
  BandejaMonitor& Bandeja() { return bandeja_; }
  MonitorTrabalhos& Monitor() { return hospede_->Monitor(); }

  QTabWidget* Abas;
  AbaExtrato* Extrato;
  AbaFidelidade* Fidelidade;
  AbaConfiguracao* Configuracoes;
  QPushButton* btnSalvar;
  QPushButton* btnAtivarDesativar;

 protected:
  // FormCloseQuery: the close box asks before the program ends.
  void closeEvent(QCloseEvent* evento) override;
  // Minimising hides the window in the tray.
  void changeEvent(QEvent* evento) override;

 private:
  void MontarJanela();
  void Conectar();
  void FormCreate();
  void CriarAtalhoInicializacao();
  void GravarConfiguracao(const Configuracao& configuracao);
  // A refused value: its message, the third tab, the focus in its control.
  void Recusar(const CampoRecusado& recusado);
  void SetAtivo(bool ativo);
  bool ConfirmarFechamento();
  void Encerrar();
  void TrabalhoTerminado(const RegistroTrabalho& registro);
  void AtualizarDica();
  // The Yes/No boxes of the loyalty tests.
  Pergunta PerguntaDoTeste();

  Opcoes opcoes_;
  Dialogos& dialogos_;
  // PORTA_IMP and TIMER_TEF: read once at start, no control holds them.
  Configuracao semControle_;
  EstadoMonitor estado_;
  BandejaMonitor bandeja_;
  bool encerrando_ = false;
  std::unique_ptr<HospedeMonitor> hospede_;  // last: its timers read the controls
};

}  // namespace bobinix::app
