/*
 * Prints the NFC-e receipt on a POS printer: the sale, its summary without items, the cancellation
 * and the voiding of numbers. Each public method settles which document and which layout apply,
 * then hands a list of blocks to Imprime, which runs them on the active driver and closes with the
 * footer. Cancellation reuses the sale's path when no event is loaded, so changes to ImprimeVenda
 * show there too.
 */
#include "nfce/NFeDANFeESCPOS.h"

#include <functional>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "base/ScopeGuard.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/BxNFe.h"
#include "nfce/NFe.h"
#include "nfce/NFeDANFeESCPOSBlocos.h"

namespace bobinix {
namespace {

// The blocks `escreve` chooses, then the footer, in one print.
void Imprime(const TBxNFeDANFeESCPOS& danfe, TBxPosPrinter& driver,
             const std::function<void(BlocosDANFeESCPOS&)>& escreve) {
  // The blocks object is created inside the callback, so it exists just while the driver is
  // printing.
  DriverRecibo::Imprime(driver, danfe.NumCopias(), [&] {
    BlocosDANFeESCPOS blocos(danfe, driver);
    escreve(blocos);
    blocos.Rodape();
  });
}

}  // namespace

TBxNFeDANFeESCPOS::TBxNFeDANFeESCPOS() = default;

TBxNFeDANFeESCPOS::~TBxNFeDANFeESCPOS() = default;

std::string TBxNFeDANFeESCPOS::ClassName() const {
  return "TBxNFeDANFeESCPOS";
}

void TBxNFeDANFeESCPOS::ImprimirDANFE(TNFe* nfe) {
  // The flag turns an ordinary print request into a cancellation, whatever the caller asked for.
  if (EmCancelamento) {
    ImprimirCancelamentoNFCe(nfe);
    return;
  }
  ImprimeVenda(nfe, false);
}

void TBxNFeDANFeESCPOS::ImprimirDANFEResumido(TNFe* nfe) {
  ImprimeResumo(nfe, false);
}

void TBxNFeDANFeESCPOS::ImprimeResumo(TNFe* nfe, bool cancelada) {
  // The guard must stay a named local: ImprimeVenda reads ImprimeItens while printing, and the old
  // value comes back when this scope ends, by an exception too.
  const auto semItens = temporarily(ImprimeItens, false);
  ImprimeVenda(nfe, cancelada);
}

void TBxNFeDANFeESCPOS::ImprimeVenda(TNFe* nfe, bool cancelada) {
  TBxPosPrinter& driver = driver_.Ativa();
  const TNFe& documento = DocumentoParaImprimir(nfe);
  Imprime(*this, driver, [&](BlocosDANFeESCPOS& blocos) {
    // Goes first, so the notice heads the receipt.
    if (cancelada) blocos.Cancelada();
    blocos.Emitente(documento);
    blocos.Titulo(documento);
    if (ImprimeItens) blocos.Itens(documento);
    blocos.Totais(documento);
    blocos.Pagamentos(documento);
    blocos.ChaveAcesso(documento, URLConsultaNFCe(documento));
    blocos.ConsumidorEQRCode(documento, ConteudoQRCodeNFCe(documento));
    blocos.Observacoes(documento);
    blocos.Tributos(documento);
  });
}

void TBxNFeDANFeESCPOS::ImprimirCancelamentoNFCe(TNFe* nfe) {
  // A null nfe means the component's loaded note, so with none loaded it stops here with a clear
  // message.
  if (!nfe && BxNFe() && BxNFe()->NotasFiscais.Count() == 0) {
    throw Exception(ansi("XML da NFe não informado, obrigatório para o modelo ESCPOS"));
  }
  TNFe& documento = DocumentoParaImprimir(nfe);
  if (!BxNFe()) throw Exception(ansi("Arquivo de Evento não informado!"));
  const TColecao<TEventoNFeItem>& eventos = BxNFe()->EventoNFe.Evento;
  if (eventos.empty()) {
    // Without an event there is no protocol or reason to show, so the summary is printed with the
    // cancelled notice.
    ImprimeResumo(&documento, true);
  } else {
    // Further events in the list are not printed.
    ImprimeEvento(documento, eventos[0]);
  }
}

void TBxNFeDANFeESCPOS::ImprimeEvento(const TNFe& nfe, const TEventoNFeItem& evento) {
  TBxPosPrinter& driver = driver_.Ativa();
  Imprime(*this, driver, [&](BlocosDANFeESCPOS& blocos) {
    blocos.Emitente(nfe);
    blocos.NotaCancelada(nfe);
    blocos.Evento(nfe, evento);
    blocos.ConsumidorCancelado(nfe);
    blocos.MotivoEvento(evento);
    blocos.QRCodeComProtocolo(nfe, ConteudoQRCodeNFCe(nfe));
  });
}

void TBxNFeDANFeESCPOS::ImprimirEVENTO(TNFe* nfe) {
  ImprimirCancelamentoNFCe(nfe);
}

void TBxNFeDANFeESCPOS::ImprimirINUTILIZACAO(TNFe* nfe) {
  TBxNFe* componente = BxNFe();
  if (!componente || !componente->InutNFe) {
    throw Exception(ansi("Objeto de inutilização não atribuído."));
  }
  const TNFe* documento = nfe;
  // The note is optional here: the first loaded one stands in for a null argument, and without
  // either the emitter's block is skipped.
  if (!documento && componente->NotasFiscais.Count() > 0) {
    documento = &componente->NotasFiscais.Items(0).NFe;
  }
  TBxPosPrinter& driver = driver_.Ativa();
  Imprime(*this, driver, [&](BlocosDANFeESCPOS& blocos) {
    blocos.TituloInutilizacao();
    if (documento) {
      blocos.Emitente(*documento);
      blocos.Adiciona("</linha_simples>");
    }
    blocos.Inutilizacao(*componente->InutNFe);
  });
}

}  // namespace bobinix
