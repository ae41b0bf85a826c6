#pragma once

// The blocks of tag-language lines the receipt-printer DANFEs are made of.
// Widths come from the driver when the blocks are written: W is its
// condensed column count.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "format/Currency.h"
#include "format/DateTime.h"
#include "nfce/NFeDANFCEClass.h"  // DataHoraDANFe, ValorBR

namespace bobinix {

class TBxNFeDANFeESCPOS;
class TBxPosPrinter;
class TNFe;
namespace nfe {
struct TDest;
}
struct TEventoNFeItem;
struct TInutNFe;

class BlocosDANFeESCPOS {
 public:
  BlocosDANFeESCPOS(const TBxNFeDANFeESCPOS& danfe, TBxPosPrinter& driver);

  // Emitter: beside the stored logo when the printer has page mode and the
  // lateral logo is asked for, else centred under it.
  void Emitente(const TNFe& nfe);
  // Sistema, Site and the cut.
  void Rodape();

  // Full and summary DANFE; Cancelada heads a cancelled NFC-e printed
  // without its event.
  void Cancelada();
  void Titulo(const TNFe& nfe);
  void Itens(const TNFe& nfe);
  void Totais(const TNFe& nfe);
  void Pagamentos(const TNFe& nfe);
  void ChaveAcesso(const TNFe& nfe, const std::string& urlConsulta);
  void ConsumidorEQRCode(const TNFe& nfe, const std::string& qrCode);
  void Observacoes(const TNFe& nfe);
  void Tributos(const TNFe& nfe);

  // Cancellation DANFE.
  void NotaCancelada(const TNFe& nfe);
  void Evento(const TNFe& nfe, const TEventoNFeItem& evento);
  void ConsumidorCancelado(const TNFe& nfe);
  void MotivoEvento(const TEventoNFeItem& evento);
  void QRCodeComProtocolo(const TNFe& nfe, const std::string& qrCode);

  // Numbering-void report.
  void TituloInutilizacao();
  void Inutilizacao(const TInutNFe& inutilizacao);

  void Adiciona(std::string linha);

 private:
  void Adiciona(const std::vector<std::string>& linhas);
  bool TemModoPagina() const;

  void EmitenteNormal(const TNFe& nfe);
  void EmitenteLateral(const TNFe& nfe);
  void Item(const TNFe& nfe, int indice);
  void ItemUmaLinha(const TNFe& nfe, int indice);
  void ItemDuasLinhas(const TNFe& nfe, int indice);
  void DescontoAcrescimoItem(const TNFe& nfe, int indice);
  void ConsumidorNormal(const TNFe& nfe, const std::string& qrCode);
  void ConsumidorLateral(const TNFe& nfe, const std::string& qrCode);

  std::vector<std::string> Consumidor(const TNFe& nfe, int largura) const;
  static std::string DocumentoConsumidor(const nfe::TDest& dest);
  std::string Identificacao(const TNFe& nfe, int largura, bool lateral) const;
  // Homologation and contingency warnings, lines joined; empty when none
  // applies. The fill centres "Pendente de autorização" across W; without
  // one the text is sized for the side column.
  std::string MensagemFiscal(const TNFe& nfe, std::optional<char> preenchimento) const;
  // The QR symbol with the driver's QR model 2, level 0 and a module of at
  // most 4 dots.
  std::string TagsQRCode(const std::string& qrCode) const;
  // Label padded to a column, then the value, which comes from the document.
  void Campos(const std::vector<std::pair<std::string, std::string>>& campos, int coluna);

  const TBxNFeDANFeESCPOS& danfe_;
  TBxPosPrinter& driver_;
  int W_;
};

}  // namespace bobinix
