#pragma once

// TBxPosPrinter, the receipt-printer driver. Document printers write lines
// of the tag language into Buffer and call Imprimir; the driver converts the
// text to the printer's code page, turns each tag into the selected model's
// command bytes and writes the result to the output device.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Link.h"
#include "posprinter/PosPrinterClass.h"
#include "posprinter/PosPrinterConfig.h"
#include "posprinter/PosPrinterTypes.h"
#include "posprinter/TagProcessor.h"
#include "posprinter/TextBuffer.h"
#include "posprinter/device/Device.h"

namespace bobinix {

// An outside library that drives printers on "USB" / "DLL" hook ports: the
// device's open, close, write and read go through its functions. A port
// "USB:MARCA" picks the library of that brand, "USB" the first one.
struct TBxBibliotecaUSB {
  std::string Marca;
  std::optional<TBxPosPrinterModelo> Modelo;  // the model the library speaks
  TBxHookAtivar Ativar;
  TBxHookDesativar Desativar;
  TBxHookEnviaString EnviaString;
  TBxHookLeString LeString;
};

class TBxPosPrinter final : public Linkable {
 public:
  // The line about to be logged; set handled to keep it out of the file.
  using EventoGravarLog = std::function<void(const std::string& linha, bool& tratado)>;
  // The bytes about to be sent; set handled to keep them from the port.
  using EventoEnviarStringDevice = std::function<void(const std::string& bytes, bool& tratado)>;

  TBxPosPrinter();
  ~TBxPosPrinter();
  TBxPosPrinter(const TBxPosPrinter&) = delete;
  TBxPosPrinter& operator=(const TBxPosPrinter&) = delete;

  // Settings with effects.
  TBxPosPrinterModelo Modelo() const { return modelo_; }
  void SetModelo(TBxPosPrinterModelo modelo);
  const std::string& Porta() const { return device_.Porta(); }
  void SetPorta(std::string_view porta);
  bool TraduzirTags() const { return tagProcessor_.TraduzirTags; }
  void SetTraduzirTags(bool traduzir) { tagProcessor_.TraduzirTags = traduzir; }
  bool IgnorarTags() const { return tagProcessor_.IgnorarTags; }
  void SetIgnorarTags(bool ignorar) { tagProcessor_.IgnorarTags = ignorar; }
  TBxDevice& Device() { return device_; }

  // No receipt paper is wider, and no feed before a cut longer, than this;
  // Ativar and Imprimir refuse other values before any line is built.
  static constexpr int kMaximoColunas = 255;
  static constexpr int kMaximoLinhasEntreCupons = 255;

  // Plain settings.
  TBxPosPaginaCodigo PaginaDeCodigo = TBxPosPaginaCodigo::pc850;
  int ColunasFonteNormal = 48;    // 1 to kMaximoColunas
  uint8_t EspacoEntreLinhas = 0;  // 0 = the model's default spacing
  int LinhasEntreCupons = 0;      // 0 to kMaximoLinhasEntreCupons
  bool CortaPapel = true;
  TBxPosTipoCorte TipoCorte = TBxPosTipoCorte::ctTotal;
  int LinhasBuffer = 0;        // above 0: Buffer prints itself when it holds more lines
  bool ControlePorta = false;  // open the port for each send only
  bool VerificarImpressora = false;
  std::string ArqLOG;
  TBxECFConfigBarras ConfigBarras;
  TBxConfigQRCode ConfigQRCode;
  TBxConfigLogo ConfigLogo;
  TBxConfigGaveta ConfigGaveta;
  TBxConfigModoPagina ConfigModoPagina;
  EventoGravarLog OnGravarLog;
  EventoEnviarStringDevice OnEnviarStringDevice;
  std::vector<TBxBibliotecaUSB> BibliotecasUSB;  // none unless the program adds them

  bool Ativo() const { return ativo_; }
  TextBuffer& Buffer() { return buffer_; }
  TBxPosPrinterClass& ModeloClasse() { return *classe_; }
  const TBxTagProcessor& TagProcessor() const { return tagProcessor_; }
  TBxPosEstiloFonte EstiloFonte() const { return estiloFonte_; }
  int AlinhamentoAtual() const { return alinhamentoAtual_; }  // 0 left, 1 centre, 2 right
  bool InicializacaoEnviada() const { return inicializacaoEnviada_; }

  void Ativar();
  void Desativar();
  // Prints Buffer followed by texto, copias times. Buffer is emptied even
  // when printing fails.
  void Imprimir(const std::string& texto = {}, bool pularLinha = false, bool decodificarTags = true,
                bool codificarPagina = true, int copias = 1);
  // The bytes as they are: no tags, no code page.
  void EnviarStringDevice(std::string bytes);

  std::string TraduzirTag(const std::string& tag);
  std::string TraduzirTagBloco(const std::string& tag, const std::string& conteudo);

  int ColunasCondensado() const;
  int ColunasExpandido() const;
  int ColunasAtuais() const;
  const std::vector<std::string>& TagsSemSuporte() const { return classe_->TagsSemSuporte; }
  int AlturaLinhasTexto(int linhas) const;
  // Dots to reserve for a QR symbol of this content; EPosPrinterException
  // "QRCode muito grande" from 600 characters on.
  int AlturaSimboloQRCode(std::string_view conteudo) const;
  std::string TagsRegiaoModoPagina(int esquerda, int topo, int altura, int largura) const;

  TBxPosPrinterStatus LerStatusImpressora(int tentativas = 1);
  // Sends a command and reads the answer: quantidade bytes, or up to the
  // byte of value quantidade when aguardarTerminador.
  std::string TransmitirReceber(const std::string& comando, int quantidade, bool aguardarTerminador,
                                int timeoutMs);

 private:
  enum class Forma { Simples, ComTempo, ComTempoLegivel };

  bool LogAtivo() const { return !ArqLOG.empty() || static_cast<bool>(OnGravarLog); }
  void GravarLog(std::string_view mensagem, Forma forma);
  std::string LinhaDaPorta();
  void PrepararHooks();
  void LimparHooks();
  void VerificarConfiguracao() const;
  void VerificarStatusParaImprimir();
  TBxPosPrinterStatus ConsultarStatusDaPorta(int tentativas);
  // EnviarStringDevice without the closing of a port opened per send.
  void EnviarAoDevice(std::string bytes);
  void FecharPortaControlada();
  void EsvaziarSeCheio();
  std::string AjustarQuebrasDeLinha(std::string texto) const;

  std::string TraduzirTagSimples(const std::string& tag);
  std::string TraduzirTagBlocoPadrao(const std::string& tag, const std::string& conteudo);
  bool AjustarConfiguracao(const std::string& tag, const std::string& conteudo);
  std::string AlterarFonte(AtributoFonte atributo, bool ligar);
  void VoltarFontePadrao();
  std::string Corte(bool total);

  TBxDevice device_;
  TBxPosPrinterModelo modelo_ = TBxPosPrinterModelo::ppTexto;
  std::unique_ptr<TBxPosPrinterClass> classe_;
  TBxTagProcessor tagProcessor_;
  TextBuffer buffer_;
  bool ativo_ = false;
  bool inicializacaoEnviada_ = false;
  TBxPosEstiloFonte estiloFonte_{AtributoFonte::afNormal};
  int alinhamentoAtual_ = 0;
};

}  // namespace bobinix
