/*
 * Moves receipt text from a line buffer to the printer port. Imprimir takes the buffered lines,
 * converts code page, line breaks and tags in that order, and hands the bytes to
 * EnviarStringDevice, which opens the device if needed, adds the initialisation and may close the
 * port again. ativo_ says the driver is switched on, but under ControlePorta the device may be
 * closed between sends, so the two are tested separately. TransmitirReceber writes to the device
 * directly, so its commands get neither the initialisation nor the OnEnviarStringDevice call.
 */
#include "posprinter/PosPrinter.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/Ansi.h"
#include "base/ScopeGuard.h"
#include "format/DateFormat.h"
#include "format/DateTime.h"
#include "format/Strings.h"
#include "posprinter/CodePages.h"
#include "posprinter/LogFile.h"
#include "posprinter/PosPrinterException.h"
#include "posprinter/PosPrinterModelos.h"
#include "posprinter/TabelaTags.h"

namespace bobinix {
namespace {

const std::string kTracos(80, '-');

std::string simNao(bool valor) {
  return valor ? "SIM" : "NAO";
}

// "USB:EPSON" names the brand EPSON; "USB" none.
std::string marcaDaPortaHook(std::string_view porta) {
  const std::size_t doisPontos = porta.find(':');
  // "USB:" with nothing after it gives an empty brand too, and so counts as plain "USB".
  return doisPontos == std::string_view::npos ? std::string{} : trim(porta.substr(doisPontos + 1));
}

}  // namespace

// The model receives the driver while tagProcessor_ and buffer_, declared after classe_, do not
// exist yet. A model's constructor may keep the reference but must not reach those members.
TBxPosPrinter::TBxPosPrinter() : classe_(CriarModelo(TBxPosPrinterModelo::ppTexto, *this)) {
  PreencherTabelaTags(tagProcessor_.Tags());
  tagProcessor_.AoTraduzirTag = [this](const std::string& tag) { return TraduzirTag(tag); };
  tagProcessor_.AoTraduzirTagBloco = [this](const std::string& tag, const std::string& conteudo) {
    return TraduzirTagBloco(tag, conteudo);
  };
  // Adding a line can therefore print: a change to the buffer leads to EsvaziarSeCheio and from
  // there to Imprimir.
  buffer_.AoMudar = [this] { EsvaziarSeCheio(); };
}

// A device closing after the driver must not call into a hook library whose
// owner is going away.
TBxPosPrinter::~TBxPosPrinter() {
  LimparHooks();
}

void TBxPosPrinter::SetModelo(TBxPosPrinterModelo modelo) {
  if (modelo == modelo_) return;
  // Switches off while the old model is still in place; the caller has to activate again after a
  // change of model.
  if (ativo_) Desativar();
  GravarLog("SetModelo(" + std::string(NomeEnum(modelo)) + ")", Forma::ComTempo);
  // Created before modelo_ changes, so if creation throws, the object and the model value still
  // agree. The old model object is destroyed here, and references from ModeloClasse end with it.
  classe_ = CriarModelo(modelo, *this);
  modelo_ = modelo;
  if (!TemConjuntoDeComandos(modelo)) {
    GravarLog(std::string(NomeEnum(modelo)) + ansi(" sem comandos próprios, usando o modelo Texto"),
              Forma::ComTempo);
  }
}

void TBxPosPrinter::SetPorta(std::string_view porta) {
  device_.SetPorta(porta);
}

void TBxPosPrinter::Ativar() {
  if (ativo_) return;
  VerificarConfiguracao();
  const std::string agora = FormataDataHoraBR(now(), "DD/MM/YY hh:nn:ss:zzz");
  GravarLog("\r\n" + kTracos + "\r\nATIVAR - " + agora + "\r\n  - Modelo.: " + classe_->NomeModelo +
                "\r\n  - TimeOut: " + std::to_string(device_.TimeOut) + "\r\n" + LinhaDaPorta() +
                "\r\n" + kTracos + "\r\n",
            Forma::Simples);
  // Must come before the device opens, since a hook port opens through these functions.
  PrepararHooks();
  device_.Ativar();
  // Set only once the device has opened; if opening throws, the driver stays inactive and Ativar
  // can be tried again.
  ativo_ = true;
  classe_->AoAtivar();
  // Cleared after AoAtivar, so that even if the model sends something there, the next send still
  // gets the initialisation.
  inicializacaoEnviada_ = false;
}

std::string TBxPosPrinter::LinhaDaPorta() {
  if (device_.IsFilePort()) return "  - Arquivo: " + Porta();
  if (device_.IsHookPort()) return "  - DLL....: " + Porta();
  if (device_.IsSerialPort()) return "  - Serial.: " + Porta() + " - " + device_.DeviceToString();
  return "  - Porta..: " + Porta();
}

// Hook ports go through the library of the brand named in the port; every
// other port writes by itself.
void TBxPosPrinter::PrepararHooks() {
  // Clears first, so that functions of an earlier library do not stay behind when the port is no
  // longer a hook port or no brand matches.
  LimparHooks();
  if (!device_.IsHookPort()) return;
  const std::string marca = marcaDaPortaHook(Porta());
  // The first match wins, and the brand is compared without regard to case. An empty brand matches
  // the first entry, so with no brand the search fails only when the list is empty.
  const auto biblioteca = std::find_if(
      BibliotecasUSB.begin(), BibliotecasUSB.end(), [&](const TBxBibliotecaUSB& candidata) {
        return marca.empty() || upperAnsi(candidata.Marca) == upperAnsi(marca);
      });
  if (biblioteca == BibliotecasUSB.end()) {
    if (marca.empty()) throw EPosPrinterException::noUsbLibrary();
    throw EPosPrinterException(ansi("Marca ") + marca + ansi(", não tem suporte em modo USB"));
  }
  // When Ativar calls this, ativo_ is still false, so SetModelo swaps the model without trying to
  // close the port.
  if (biblioteca->Modelo) SetModelo(*biblioteca->Modelo);
  device_.HookAtivar = biblioteca->Ativar;
  device_.HookDesativar = biblioteca->Desativar;
  device_.HookEnviaString = biblioteca->EnviaString;
  device_.HookLeString = biblioteca->LeString;
}

void TBxPosPrinter::LimparHooks() {
  device_.HookAtivar = nullptr;
  device_.HookDesativar = nullptr;
  device_.HookEnviaString = nullptr;
  device_.HookLeString = nullptr;
}

void TBxPosPrinter::Desativar() {
  if (!ativo_) return;
  const std::string agora = FormataDataHoraBR(now(), "DD/MM/YY hh:nn:ss:zzz");
  GravarLog("\r\n" + kTracos + "\r\nDESATIVAR - " + agora + "\r\n" + kTracos + "\r\n",
            Forma::Simples);
  // The flags fall before the device closes, so a failure while closing still leaves the driver
  // inactive.
  ativo_ = false;
  inicializacaoEnviada_ = false;
  device_.Desativar();
}

void TBxPosPrinter::Imprimir(const std::string& texto, bool pularLinha, bool decodificarTags,
                             bool codificarPagina, int copias) {
  // Taken out of Buffer first, so that a failed print leaves it empty.
  std::string saida = buffer_.Text(classe_->Cmd.QuebraLinha) + texto;
  buffer_.Clear();
  // Without ControlePorta the caller must have called Ativar. With it, the first print activates
  // the driver by itself.
  if (!ControlePorta && !ativo_) throw EPosPrinterException(ansi("Não está Ativo"));
  if (!ativo_) Ativar();
  // Checked again although Ativar did so, because the settings are public fields and may have
  // changed since.
  VerificarConfiguracao();
  if (VerificarImpressora) VerificarStatusParaImprimir();

  GravarLog("Imprimir, Copias:" + std::to_string(copias) + ", DecodificarTags:" +
                simNao(decodificarTags) + ", TraduzirTags:" + simNao(TraduzirTags()),
            Forma::ComTempo);
  // The test avoids building the readable copy of the whole receipt when nobody logs.
  if (LogAtivo()) GravarLog(readableBytes(saida), Forma::ComTempo);
  // Before the tags, so that command bytes are never converted.
  if (codificarPagina) saida = ConverterPaginaCodigo(saida, PaginaDeCodigo);
  // Also before the tags: a command may contain 0A or 0D as a parameter, which this step would
  // replace by a line break.
  saida = AjustarQuebrasDeLinha(std::move(saida));
  if (decodificarTags) saida = tagProcessor_.TraduzirTexto(saida);
  if (pularLinha) saida += classe_->Cmd.QuebraLinha;
  // Each copy is a send of its own, so under ControlePorta the port closes and reopens between
  // copies. With copias at 0 or less nothing is sent, yet the buffer is already empty.
  for (int copia = 0; copia < copias; ++copia) EnviarStringDevice(saida);
}

// Settings come from files and options: a column or line count no paper has
// would make lines of gigabytes out of one tag.
void TBxPosPrinter::VerificarConfiguracao() const {
  // Both limits are allowed values. ColunasFonteNormal at 300 throws "ColunasFonteNormal deve
  // estar entre 1 e 255: 300".
  const auto verificar = [](int valor, const char* nome, int minimo, int maximo) {
    if (valor < minimo || valor > maximo) {
      throw EPosPrinterException(std::string(nome) + " deve estar entre " + std::to_string(minimo) +
                                 " e " + std::to_string(maximo) + ": " + std::to_string(valor));
    }
  };
  verificar(ColunasFonteNormal, "ColunasFonteNormal", 1, kMaximoColunas);
  verificar(LinhasEntreCupons, "LinhasEntreCupons", 0, kMaximoLinhasEntreCupons);
}

void TBxPosPrinter::VerificarStatusParaImprimir() {
  using enum TBxPosTipoStatus;
  const TBxPosPrinterStatus status = LerStatusImpressora(1);
  std::string problema;
  // Only the first problem found is reported, so an open cover hides missing paper. Other items do
  // not stop the print, among them stNaoSerial, the answer for ports that cannot be queried.
  if (status.contains(stTampaAberta)) {
    problema = "com Tampa Aberta";
  } else if (status.contains(stSemPapel)) {
    problema = "Sem Papel";
  } else if (status.contains(stOffLine)) {
    problema = "Desligada";
  } else if (status.contains(stErro)) {
    problema = "em Erro";
  }
  if (!problema.empty()) throw EPosPrinterException("Impressora " + problema);
}

// Any CR LF, lone CR or LF becomes the model's line break.
std::string TBxPosPrinter::AjustarQuebrasDeLinha(std::string texto) const {
  const std::string& quebra = classe_->Cmd.QuebraLinha;
  // Text of nothing but white space returns as it came, its line breaks included.
  if (trimView(texto).empty()) return texto;
  std::string saida;
  saida.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      // Skips the LF of a pair so that it counts once: CR LF LF gives two breaks, and so does LF
      // CR.
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      saida += quebra;
    } else {
      saida += c;
    }
  }
  return saida;
}

void TBxPosPrinter::EnviarStringDevice(std::string bytes) {
  // Nothing to send means the port is neither opened nor closed.
  if (bytes.empty()) return;
  {
    // When the send fails, its failure is the one to report, not the closing's.
    const ScopeFail fecharAposFalha([this] {
      // This runs while another exception is on its way out; a second one escaping from here would
      // end the program.
      try {
        FecharPortaControlada();
      } catch (...) {
      }
    });
    EnviarAoDevice(std::move(bytes));
  }
  // After a good send, a failure to close does reach the caller.
  FecharPortaControlada();
}

void TBxPosPrinter::EnviarAoDevice(std::string bytes) {
  if (!device_.Ativo()) {
    GravarLog("Ativando a porta: " + Porta(), Forma::ComTempo);
    // Closed by the port control after an earlier send of this print.
    device_.Reabrir();
  }
  // The initialisation goes once per opening of the port, unless the
  // bytes already carry it or are the reset itself.
  if (!inicializacaoEnviada_) {
    const std::string prefixo = classe_->SeqInicializacao();
    // An empty prefix is found in any text, so a model without an initialisation sequence is
    // marked as done and nothing is inserted.
    if (bytes.find(prefixo) != std::string::npos) {
      inicializacaoEnviada_ = true;
    } else if (bytes != classe_->Cmd.Inicializa) {
      GravarLog("EnviarStringDevice - Inicializando: " + prefixo, Forma::ComTempoLegivel);
      bytes.insert(0, prefixo);
      inicializacaoEnviada_ = true;
    }
  }
  bool tratado = false;
  // The handler sees the final bytes, initialisation included, and the port is already open by
  // then.
  if (OnEnviarStringDevice) OnEnviarStringDevice(bytes, tratado);
  if (tratado) {
    GravarLog("OnEnviarStringDevice( " + bytes + ")", Forma::ComTempoLegivel);
  } else {
    GravarLog("EnviarStringDevice( " + bytes + ")", Forma::ComTempoLegivel);
    device_.EnviaString(bytes);
  }
}

void TBxPosPrinter::FecharPortaControlada() {
  if (!ControlePorta) return;
  GravarLog("Desativando a porta: " + Porta(), Forma::ComTempo);
  // Closes only the device. ativo_ stays true, so the next send goes through Reabrir and does not
  // repeat the hook setup or AoAtivar.
  device_.Desativar();
  // A serial printer keeps its state while the port is closed; others may
  // be a new connection next time.
  if (!device_.IsSerialPort()) inicializacaoEnviada_ = false;
}

void TBxPosPrinter::EsvaziarSeCheio() {
  // The limit itself is still allowed: with LinhasBuffer at 10, the eleventh line triggers the
  // print. Zero and negative values leave before the cast, which would turn a negative one into a
  // huge count.
  if (LinhasBuffer <= 0 || buffer_.Count() <= static_cast<std::size_t>(LinhasBuffer)) return;
  GravarLog("Esvaziando Buffer: " + std::to_string(buffer_.Count()) + " linhas", Forma::ComTempo);
  // Imprimir empties the buffer before it sends, so a change reported during the print finds no
  // full buffer and does not start another.
  Imprimir("", false, true, true, 1);
}

int TBxPosPrinter::ColunasCondensado() const {
  // The fraction is dropped, so a line never exceeds the paper: 48 columns at 0.75 give 64, and 50
  // give 66.
  return static_cast<int>(ColunasFonteNormal / classe_->RazaoColunaFonte.Condensada);
}

int TBxPosPrinter::ColunasExpandido() const {
  return static_cast<int>(ColunasFonteNormal / classe_->RazaoColunaFonte.Expandida);
}

int TBxPosPrinter::ColunasAtuais() const {
  // Condensed wins when both styles are on.
  if (estiloFonte_.contains(AtributoFonte::afCondensado)) return ColunasCondensado();
  if (estiloFonte_.contains(AtributoFonte::afExpandido)) return ColunasExpandido();
  return ColunasFonteNormal;
}

int TBxPosPrinter::AlturaLinhasTexto(int linhas) const {
  // Three lines with a spacing of 30 give 3 * (30 + 2) = 96.
  return linhas * (EspacoEntreLinhas + 2);
}

// The alphanumeric capacities of QR versions 1 to 15 at level M, and the
// symbol side of each version.
int TBxPosPrinter::AlturaSimboloQRCode(std::string_view conteudo) const {
  static constexpr int kCapacidades[] = {20,  38,  61,  90,  122, 154, 178, 221,
                                         262, 311, 366, 419, 483, 528, 600};
  for (std::size_t versao = 0; versao < std::size(kCapacidades); ++versao) {
    // The length must be below the capacity, not equal to it. 19 characters take the first entry,
    // side 21, and give (21 + 10) * 8 = 248; 20 characters move to side 25 and give 280.
    if (conteudo.size() < static_cast<std::size_t>(kCapacidades[versao])) {
      const int lado = 21 + 4 * static_cast<int>(versao);
      return (lado + 10) * 8;
    }
  }
  throw EPosPrinterException("QRCode muito grande");
}

std::string TBxPosPrinter::TagsRegiaoModoPagina(int esquerda, int topo, int altura,
                                                int largura) const {
  const auto tag = [](std::string_view nome, int valor) {
    return "<" + std::string(nome) + ">" + std::to_string(valor) + "</" + std::string(nome) + ">";
  };
  // The result is tag text, not command bytes, so it has to be printed with tag decoding on. The
  // closing mp_configurar tag comes last, after the values it belongs with.
  return tag("mp_esquerda", esquerda) + tag("mp_topo", topo) + tag("mp_altura", altura) +
         tag("mp_largura", largura) + tag("mp_espaco", EspacoEntreLinhas) + "</mp_configurar>";
}

TBxPosPrinterStatus TBxPosPrinter::LerStatusImpressora(int tentativas) {
  // Zero or a negative count still makes one attempt.
  tentativas = std::max(tentativas, 1);
  GravarLog("LerStatusImpressora( " + std::to_string(tentativas) + " )", Forma::ComTempo);
  // This answer stands for ports that are not serial, TCP or hook; for those three the query
  // replaces it entirely.
  TBxPosPrinterStatus status{TBxPosTipoStatus::stNaoSerial};
  if (device_.IsSerialPort() || device_.IsTCPPort() || device_.IsHookPort()) {
    status = ConsultarStatusDaPorta(tentativas);
  }
  if (!status.empty() && LogAtivo()) {
    std::string nomes = "   ";
    for (int i = 0; i < kQuantidadeTiposStatus; ++i) {
      const auto tipo = static_cast<TBxPosTipoStatus>(i);
      if (status.contains(tipo)) nomes += std::string(NomeEnum(tipo)) + ", ";
    }
    GravarLog(nomes, Forma::ComTempo);
  }
  return status;
}

TBxPosPrinterStatus TBxPosPrinter::ConsultarStatusDaPorta(int tentativas) {
  using enum TBxPosTipoStatus;
  TBxPosPrinterStatus status;
  // Remembers whether the driver was on, so that a query opens the port when needed and closes it
  // only if it opened it.
  const bool estavaAtivo = ativo_;
  Ativar();
  for (int tentativa = 0; tentativa < tentativas; ++tentativa) {
    // Each attempt starts empty, so a read error from an earlier one does not linger in the
    // result. The loop ends at the first attempt without stErroLeitura.
    status.clear();
    classe_->ConsultarStatus(status);
    if (!status.contains(stErroLeitura)) break;
  }
  if (!estavaAtivo) Desativar();
  // A drawer wired with the inverted signal reports open as closed.
  if (ConfigGaveta.SinalInvertido) status.toggle(stGavetaAberta);
  return status;
}

std::string TBxPosPrinter::TransmitirReceber(const std::string& comando, int quantidade,
                                             bool aguardarTerminador, int timeoutMs) {
  device_.Limpar();
  GravarLog("TX -> " + comando, Forma::ComTempoLegivel);
  std::string resposta;
  {
    const int timeoutAnterior = device_.TimeOutMilissegundos();
    device_.SetTimeOutMilissegundos(timeoutMs);
    // Restores the device's own timeout when the block ends, also when sending or reading throws.
    const ScopeExit restaurarTimeout([&] { device_.SetTimeOutMilissegundos(timeoutAnterior); });
    device_.EnviaString(comando);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // With aguardarTerminador, quantidade is a byte value: 3 reads up to ETX. The one-character
    // string is built by length, so a terminator of 0 works as well.
    resposta = aguardarTerminador
                   ? device_.LeString(timeoutMs, 0, std::string(1, static_cast<char>(quantidade)))
                   : device_.LeString(timeoutMs, quantidade);
  }
  GravarLog("RX <- " + resposta, Forma::ComTempoLegivel);
  return resposta;
}

void TBxPosPrinter::GravarLog(std::string_view mensagem, Forma forma) {
  if (!LogAtivo()) return;
  std::string linha =
      forma == Forma::ComTempoLegivel ? readableBytes(mensagem) : std::string(mensagem);
  if (forma != Forma::Simples) {
    // Added after the conversion to readable text, so the time stamp is the same in both timed
    // forms.
    linha.insert(0, "-- " + FormataDataHoraBR(now(), "DD/MM hh:nn:ss:zzz") + " - ");
  }
  bool tratado = false;
  if (OnGravarLog) OnGravarLog(linha, tratado);
  // With only a handler set, ArqLOG is empty and appendLogLine returns at once, so an unhandled
  // line is written nowhere.
  if (!tratado) appendLogLine(ArqLOG, linha);
}

}  // namespace bobinix
