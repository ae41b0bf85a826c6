/*
 * Builds the settings window, hosts the job engine and keeps the tray icon in step with it. The
 * controls are the live settings: a running job calls back into ConfiguracaoAtual, which reads
 * them and adds the values no control holds. Finished jobs come back through TrabalhoTerminado,
 * which updates the state, the tray hint and, after a failure, an error box. Construction has a
 * fixed order, with controls and connections first, then the engine, then FormCreate, which reads
 * the settings file. The tray's "Encerrar" and the close box both ask first and meet in Encerrar.
 */
#include "app/TfrmMonitorSAT.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "app/ControlesConfiguracao.h"
#include "app/PastaMonitor.h"
#include "base/Ansi.h"
#include "monitor/InfoSistema.h"
#include "platform/Files.h"
#include "platform/LocalTime.h"
#include "report/QtText.h"

namespace bobinix::app {
namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QString kDesativar = QStringLiteral("Desativar");
const QString kAtivar = QStringLiteral("Ativar");
const QString kConfirmacao = QStringLiteral("Confirmação");
// The original's boxes break their lines with a lone CR.
const QString kPerguntaDesativar = QStringLiteral(
    "Deseja Desativar o Bobinix?\rPara o perfeito funcionamento de Impressão de Extrato \ré "
    "necessario que o Bobinix esteja Ativo!");
const QString kPerguntaFechar = QStringLiteral(
    "Deseja Fechar o Bobinix?\rPara o perfeito funcionamento de Extrato SAT\ré necessario que "
    "o Bobinix esteja Ativo!");

// These indices follow the order of the addTab calls in MontarJanela: 0 Extrato, 1 Fidelidade, 2
// Configuração. Moving a tab means changing them too.
constexpr int kAbaExtrato = 0;
constexpr int kAbaConfiguracao = 2;

std::string HoraAgora() {
  const platform::LocalTimeParts agora = platform::localNow();
  char hora[16];
  std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", agora.hour, agora.minute, agora.second);
  return hora;
}

}  // namespace

TfrmMonitorSAT::TfrmMonitorSAT(Opcoes opcoes, Dialogos& dialogos,
                               std::unique_ptr<ImpressoraSistema> impressoraSistema)
    : Abas(new QTabWidget),
      Extrato(new AbaExtrato(dialogos)),
      Fidelidade(new AbaFidelidade(dialogos)),
      Configuracoes(new AbaConfiguracao),
      btnSalvar(new QPushButton(QStringLiteral("Salvar"))),
      btnAtivarDesativar(new QPushButton(kDesativar)),
      opcoes_(std::move(opcoes)),
      dialogos_(dialogos),
      bandeja_({[this] { Restaurar1Click(); }, [this] { Ocultar1Click(); },
                [this] { Encerrar1Click(); }}) {
  // The engine's callbacks read the controls, so those come first; FormCreate applies the settings
  // through hospede_, so it comes last.
  MontarJanela();
  Conectar();
  hospede_ = std::make_unique<HospedeMonitor>(
      opcoes_.pasta, std::move(impressoraSistema), [this] { return ConfiguracaoAtual(); },
      [this](const RegistroTrabalho& registro) { TrabalhoTerminado(registro); });
  FormCreate();
}

// hospede_, declared last, is destroyed first. The controls are Qt children and are deleted later,
// by the QWidget base, so they are still there while the engine shuts down.
TfrmMonitorSAT::~TfrmMonitorSAT() = default;

void TfrmMonitorSAT::MontarJanela() {
  setObjectName(QStringLiteral("frmMonitorSAT"));
  // With CustomizeWindowHint the title bar gets just the parts listed, which leaves out a maximise
  // button for this fixed-size window.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  Abas->setObjectName(QStringLiteral("Abas"));
  Abas->addTab(Extrato, QStringLiteral("Extrato"));
  Abas->addTab(Fidelidade, QStringLiteral("Fidelidade"));
  Abas->addTab(Configuracoes, QStringLiteral("Configuração"));
  btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
  btnAtivarDesativar->setObjectName(QStringLiteral("btnAtivarDesativar"));

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(btnSalvar);
  botoes->addWidget(btnAtivarDesativar);
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(Abas);
  coluna->addLayout(botoes);
  // A fixed single border, as the original's.
  setFixedSize(sizeHint());
}

void TfrmMonitorSAT::Conectar() {
  const auto clique = [this](QPushButton* botao, void (TfrmMonitorSAT::*acao)()) {
    // The inner lambda drops the checked flag that clicked carries, since the handlers take no
    // argument.
    connect(botao, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
  };
  clique(btnSalvar, &TfrmMonitorSAT::btnSalvarClick);
  clique(btnAtivarDesativar, &TfrmMonitorSAT::btnAtivarDesativarClick);
  clique(Extrato->btnTesteCodBarras, &TfrmMonitorSAT::btnTesteCodBarrasClick);
  clique(Fidelidade->Button1, &TfrmMonitorSAT::Button1Click);
  clique(Fidelidade->Button2, &TfrmMonitorSAT::Button2Click);
  clique(Fidelidade->btnBeneficio, &TfrmMonitorSAT::btnBeneficioClick);
  // As in the original, "Centralizar" runs the SAT check box's handler.
  connect(Fidelidade->chkCentralizar, &QCheckBox::clicked, this,
          [this] { Configuracoes->CheckSatESCPOSClick(); });
}

void TfrmMonitorSAT::FormCreate() {
  setWindowTitle(QStringLiteral("Bobinix ") + report::toQString(VersaoExe()));
  CriarAtalhoInicializacao();
  bandeja_.Mostrar();
  AtualizarDica();
  Ocultar1Click();
  // Last among the steps that can fail, so an unreadable settings file is told with the tray icon
  // already in place.
  ComCaixaDeErro(dialogos_, [this] { LerConfiguracao(); });
  Abas->setCurrentIndex(kAbaExtrato);
}

// Made once for the running program and its folder; a failure is told and
// tried again at the next start.
void TfrmMonitorSAT::CriarAtalhoInicializacao() {
  try {
    // The app:: is needed: inside the class the plain name finds this method, which hides the free
    // function.
    app::CriarAtalhoInicializacao(opcoes_.pasta);
  } catch (const std::exception& erro) {
    MostrarMensagem(dialogos_, erro.what());
  }
}

void TfrmMonitorSAT::LerConfiguracao() {
  // Starts from what the controls show; if no file is read, the return below leaves them
  // untouched.
  Configuracao configuracao = ConfiguracaoAtual();
  if (!bobinix::LerConfiguracao(opcoes_.caminhoIni, configuracao)) return;
  MostrarConfiguracao(*this, configuracao);
  // Must come before AplicarConfiguracao, whose settings pass through ConfiguracaoAtual and take
  // from here the values without a control.
  semControle_ = configuracao;
  // The two images are loaded in separate boxes, so a failure in one does not skip the other or
  // the steps after it.
  ComCaixaDeErro(dialogos_, [this] { Extrato->CarregarImagem(); });
  ComCaixaDeErro(dialogos_, [this] { Fidelidade->CarregarImagem(); });
  // Setting a check box from code does not emit clicked, so the handlers are called by hand to
  // follow the values just loaded.
  Configuracoes->CheckNFCeESCPOSClick();
  Configuracoes->CheckSatESCPOSClick();
  // A logo that cannot be read is said; the window still starts.
  ComCaixaDeErro(dialogos_, [this] { AplicarConfiguracao(); });
}

void TfrmMonitorSAT::AplicarConfiguracao() {
  hospede_->Impressora().AplicarConfiguracao(ConfiguracaoAtual());
}

Configuracao TfrmMonitorSAT::ConfiguracaoAtual() const {
  return ConfiguracaoDosControles(*this, semControle_);
}

void TfrmMonitorSAT::btnSalvarClick() {
  // One copy is checked and then written, so what reaches the file is what passed the number
  // checks. A refused number returns before anything is written.
  const Configuracao configuracao = ConfiguracaoAtual();
  if (const auto recusado = VerificarNumeros(configuracao)) {
    Recusar(*recusado);
    return;
  }
  ComCaixaDeErro(dialogos_, [&] { GravarConfiguracao(configuracao); });
  // Whatever the writing decided.
  ComCaixaDeErro(dialogos_, [this] { Fidelidade->CarregarImagem(); });
}

// A refused port leaves the values written; only applying them and the
// message are skipped.
void TfrmMonitorSAT::GravarConfiguracao(const Configuracao& configuracao) {
  if (const auto recusado = bobinix::GravarConfiguracao(opcoes_.caminhoIni, configuracao)) {
    Recusar(*recusado);
    return;
  }
  // An exception here ends in the box opened by btnSalvarClick and skips the "saved" message,
  // though the values are already written.
  AplicarConfiguracao();
  MostrarMensagem(dialogos_, MensagemConfiguracaoSalva());
  Configuracoes->SAT.caminho->setEnabled(Configuracoes->SAT.impressoraRecibo->isChecked());
}

void TfrmMonitorSAT::Recusar(const CampoRecusado& recusado) {
  MostrarMensagem(dialogos_, recusado.mensagem);
  // The tab comes to the front before the focus is set, so the control is visible when it gets it.
  // A name that matches no child just leaves the focus alone.
  Abas->setCurrentIndex(kAbaConfiguracao);
  if (auto* controle = findChild<QWidget*>(QString::fromStdString(recusado.controle)))
    controle->setFocus();
}

void TfrmMonitorSAT::btnAtivarDesativarClick() {
  // The button's caption holds the state: "Desativar" means the monitor is active and a click
  // would stop it. Changing the caption elsewhere would change what the next click does.
  if (btnAtivarDesativar->text() != kDesativar) {
    btnAtivarDesativar->setText(kDesativar);
    SetAtivo(true);
    return;
  }
  if (!dialogos_.Perguntar(kAtencao, kPerguntaDesativar)) return;
  btnAtivarDesativar->setText(kAtivar);
  SetAtivo(false);
}

void TfrmMonitorSAT::SetAtivo(bool ativo) {
  // The tray hint is built from estado_, so it is refreshed after the state has changed.
  hospede_->Monitor().SetAtivo(ativo);
  estado_.SetAtivo(ativo);
  AtualizarDica();
}

void TfrmMonitorSAT::Ocultar1Click() {
  if (!opcoes_.bandejaDisponivel) {
    showMinimized();
    return;
  }
  hide();
  bandeja_.Mostrar();
}

void TfrmMonitorSAT::Restaurar1Click() {
  // Clears the minimised bit alone and keeps the other window states; show by itself would bring
  // the window back still minimised.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TfrmMonitorSAT::Encerrar1Click() {
  if (ConfirmarFechamento()) Encerrar();
}

void TfrmMonitorSAT::closeEvent(QCloseEvent* evento) {
  // Once the program is ending, a further close event passes without asking the question a second
  // time.
  if (!encerrando_ && !ConfirmarFechamento()) {
    evento->ignore();
    return;
  }
  evento->accept();
  Encerrar();
}

bool TfrmMonitorSAT::ConfirmarFechamento() {
  return dialogos_.Perguntar(kAtencao, kPerguntaFechar);
}

void TfrmMonitorSAT::Encerrar() {
  if (encerrando_) return;
  // Set before the callback runs, because ending the application can close this window and come
  // back here through closeEvent.
  encerrando_ = true;
  opcoes_.encerrar();
}

// The hiding is queued for the next turn of the event loop, so the window is not hidden from
// within its own state change. Without a tray nothing is queued, and the window stays minimised in
// the task bar.
void TfrmMonitorSAT::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  if (evento->type() == QEvent::WindowStateChange && isMinimized() && opcoes_.bandejaDisponivel)
    QTimer::singleShot(0, this, [this] { Ocultar1Click(); });
}

// The error box comes after the job has unwound, as the original's came
// once the error had left the timer's event.
void TfrmMonitorSAT::TrabalhoTerminado(const RegistroTrabalho& registro) {
  // The state and hint change at once; the box is queued. Its lambda copies the error text, since
  // the record it comes from may be gone by then, and having the window as context drops the call
  // if the window is destroyed first.
  estado_.TrabalhoTerminado(registro, HoraAgora());
  AtualizarDica();
  if (registro.Falhou())
    QTimer::singleShot(0, this, [this, erro = registro.erro] { MostrarErro(dialogos_, erro); });
}

void TfrmMonitorSAT::AtualizarDica() {
  bandeja_.SetDica(report::toQString(estado_.Dica()));
}

void TfrmMonitorSAT::btnTesteCodBarrasClick() {
  if (Extrato->chkCodigoBarra->isChecked()) {
    ComCaixaDeErro(dialogos_, [this] { TestarCodigoBarras(PastaTrabalhos(opcoes_.pasta)); });
    return;
  }
  dialogos_.Mostrar(Dialogos::Icone::Informacao, QStringLiteral("Informação"),
                    QStringLiteral("Primeiro Marque a Opção de Usar o Cód de Barras!!"));
  // Takes the user to the option the message asks for; the test itself does not run until it is
  // clicked again.
  Abas->setCurrentIndex(kAbaExtrato);
  Extrato->chkCodigoBarra->setFocus();
}

// The loyalty tests drop a sample request into the folder; the text pass
// prints it as any other.
void TfrmMonitorSAT::Button1Click() {
  // Of the three loyalty tests, this one also takes the settings, read from the controls at the
  // click, so unsaved changes count.
  ComCaixaDeErro(dialogos_, [this] {
    TestarCupom(PastaTrabalhos(opcoes_.pasta), ConfiguracaoAtual(), PerguntaDoTeste());
  });
}

void TfrmMonitorSAT::Button2Click() {
  ComCaixaDeErro(dialogos_,
                 [this] { TestarResgate(PastaTrabalhos(opcoes_.pasta), PerguntaDoTeste()); });
}

void TfrmMonitorSAT::btnBeneficioClick() {
  ComCaixaDeErro(dialogos_,
                 [this] { TestarBeneficio(PastaTrabalhos(opcoes_.pasta), PerguntaDoTeste()); });
}

Pergunta TfrmMonitorSAT::PerguntaDoTeste() {
  // The returned function captures this window, so it must not be kept beyond the window's life.
  return [this](const std::string& pergunta) {
    return dialogos_.Perguntar(kConfirmacao, report::toQString(pergunta));
  };
}

}  // namespace bobinix::app
