#pragma once

// TBxNFeDANFCeReportFr: the report form of the NFC-e DANFE. It lays out
// rlVenda (the sale DANFE, with or without items) or rlCancelamento for one
// document, band by band. One form serves one print.

#include <functional>
#include <string>
#include <string_view>

#include "nfce/NFeDANFCeReport.h"
#include "report/BandGroup.h"
#include "report/ImageBox.h"
#include "report/Memo.h"
#include "report/Report.h"

namespace bobinix {

class TNFe;

// The text with every "|" turned into blanks spread as DistribuiEspacos
// spreads them, at the most characters whose width in the font stays below
// `largura` pixels.
std::string JustificaColunas(std::string_view texto, double largura, const report::Font& fonte);
// The memo's font stepped down one point at a time, not below `minimo`,
// until its whole text fits on one line of `largura` pixels.
void AjustaFonteMemo(report::Memo& memo, double largura, int minimo);

// The smallest count from `inicio` whose width reaches `alvo`, for widths
// that grow with the count; the search starts at `palpite`, so that a good
// guess costs two or three measurements.
int MenorComprimento(int inicio, double alvo, const std::function<double(int)>& largura,
                     int palpite);
// The count at which a text of `base` pixels at `inicio` characters, growing
// by one `passo` a character, reaches `alvo`.
int PalpiteComprimento(int inicio, double base, double passo, double alvo);

class TBxNFeDANFCeReportFr {
 public:
  TBxNFeDANFCeReportFr(const TBxNFeDANFCeReport& danfe, const TNFe& nfe, bool semItens,
                       TRelatorioDANFCe relatorio);
  TBxNFeDANFCeReportFr(const TBxNFeDANFCeReportFr&) = delete;
  TBxNFeDANFCeReportFr& operator=(const TBxNFeDANFCeReportFr&) = delete;

  report::Report& Relatorio();

  report::Report rlVenda;
  report::Report rlCancelamento;

 private:
  // The consumer and identification texts of the sale's bands 17 and 18 and
  // of the lateral QR band.
  struct TextosConsumidor {
    std::string consumidor;
    std::string nome;
    std::string endereco;
    std::string numeroSerie;
    std::string protocolo;
    std::string dataAutorizacao;
    std::string contingencia;
    std::string mensagemFiscal;
  };

  // Both reports (NFeDANFCeReportFr.cpp).
  void Geometria(report::Report& relatorio);
  std::string EnderecoEmitente() const;
  std::string DocumentosEmitente() const;
  std::string EnderecoConsumidor() const;
  bool ConsumidorIdentificado() const;
  bool Homologacao() const;
  bool ContingenciaSemProtocolo() const;
  // The QR Code in a strip of its height, or in a panel of the caller's.
  void QRCode(report::Container& onde, const std::string& nome) const;
  report::ImageBox& QRCodeEm(report::Container& painel, const std::string& nome) const;
  // The consultation address fitted to one line of `largura` if it can be.
  void URLConsulta(report::Container& onde, std::string texto, const report::Font& fonte,
                   double largura) const;
  // The access key, or in red that the note never reached the tax office.
  void ChaveDeAcessoOuNaoEnviada(report::Container& onde) const;
  std::string LinhaSistema() const;

  // The sale (NFeDANFCeReportVenda.cpp, NFeDANFCeReportItens.cpp,
  // NFeDANFCeReportRodape.cpp).
  void MontaVenda();
  void DadosCliche();
  void Mensagens();
  void Legenda();
  void Itens();
  void Item(report::BandGroup& itens);
  void DescontoItem(report::BandGroup& itens);
  void AcrescimoItem(report::BandGroup& itens);
  std::string LinhaUnica(int indice, double largura) const;
  void Totais(report::BandGroup& pagamentos);
  void Pagamentos();
  void ChaveDeAcesso();
  void Consumidor();
  void MensagemFiscal();
  void QRCodeAbaixo();
  void QRCodeAoLado();
  void Rodape();
  TextosConsumidor Textos() const;

  // The cancellation (NFeDANFCeReportCancelamento.cpp).
  void MontaCancelamento();
  void EmitenteCancelamento();
  void MensagemContribuinte();
  void ConsumidorCancelamento();
  void MensagemFiscalCancelamento();
  void RodapeCancelamento();

  const TBxNFeDANFCeReport& danfe_;
  const TNFe& nfe_;
  const bool semItens_;
  const TRelatorioDANFCe relatorio_;
  double largura_ = 0;  // of the bands' contents
  std::string qrCode_;
};

}  // namespace bobinix
