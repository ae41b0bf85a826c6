#pragma once

// TBxSATExtratoReportFr: the report form of the CF-e extrato. It lays out
// rlVenda (the full or summary extrato) or rlCancelamento for the printer's
// documents and options, band by band. One form serves one print.

#include <QImage>
#include <string>
#include <vector>

#include "report/BandGroup.h"
#include "report/Report.h"
#include "sat/CFe.h"
#include "sat/CFeCanc.h"

namespace bobinix {

class TBxSATExtratoReport;

class TBxSATExtratoReportFr {
 public:
  // Lays out the report of the printer's TipoExtrato; its documents must be
  // set.
  explicit TBxSATExtratoReportFr(const TBxSATExtratoReport& extrato);
  TBxSATExtratoReportFr(const TBxSATExtratoReportFr&) = delete;
  TBxSATExtratoReportFr& operator=(const TBxSATExtratoReportFr&) = delete;

  // rlCancelamento for a cancellation, else rlVenda.
  report::Report& Relatorio();

  report::Report rlVenda;
  report::Report rlCancelamento;

 private:
  // What the QR Code panel's side column holds when the QR Code is beside
  // the texts.
  enum class ColunaQRCode { Venda, VendaCancelada, Cancelamento };

  // Both reports (SATExtratoReportFr.cpp).
  void Geometria(report::Report& relatorio);
  void Emitente(report::Container& banda) const;
  void Titulo(report::Container& banda, const std::string& numero) const;
  void Teste(report::Report& relatorio) const;
  bool ConsumidorImpresso() const;
  std::string ConsumidorIdentificado() const;

  // Their feet (SATExtratoReportRodape.cpp).
  void PainelSAT(report::Container& banda, const TIdentificacaoCFe& ide) const;
  void ChaveDeAcesso(report::Container& banda, const std::string& id) const;
  void PainelQRCode(report::Container& banda, const std::string& conteudo,
                    const TIdentificacaoCFe& ide, ColunaQRCode coluna) const;
  void Encerramento(report::Container& banda, const std::string& nomeEspacoFinal) const;
  std::string ConsumidorAoLadoDoQRCode() const;

  // The sale (SATExtratoReportVenda.cpp, SATExtratoReportItens.cpp).
  void MontaVenda();
  void Consumidor();
  void Legenda();
  void Itens();
  void Item(report::BandGroup& itens);
  void DetalhesDoItem(report::BandGroup& itens);
  void Totais(report::BandGroup& itens);
  void Pagamentos();
  void MensagensFiscais();
  void Entrega();
  void Observacoes();
  void RodapeVenda();
  std::string TextoItem(const TDetCollectionItem& item, int largura) const;

  // The cancellation (SATExtratoReportCancelamento.cpp).
  void MontaCancelamento();
  void DadosCancelado(report::Band& banda) const;
  void RodapeCancelamento(report::Band& banda) const;

  const TBxSATExtratoReport& extrato_;
  const TCFe& cfe_;
  const bool resumido_;
  const QImage logo_;
  double largura_ = 0;  // of the bands' contents
  std::vector<std::string> mensagensFiscais_;
};

}  // namespace bobinix
