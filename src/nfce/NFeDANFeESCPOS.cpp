/*
 * Chooses which blocks make up each receipt and in what order, and sends the result to the
 * printer. A print operation activates the driver, settles which document to use and passes a
 * block-writing function to Imprime, which adds the footer and prints once. The sale, summary and
 * cancelled summary share one path; an event and a numbering void have their own block lists.
 */
#include "nfce/NFeDANFeESCPOS.h"

#include <functional>

#include "base/Errors.h"
#include "format/Ansi.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/BxNFe.h"
#include "nfce/NFe.h"
#include "nfce/NFeDANFeESCPOSBlocos.h"
#include "posprinter/PosPrinter.h"

namespace bobinix {
namespace {

// The blocks, the footer and one print. A failure while the lines are
// written leaves none of them behind for the next print to pick up.
void Imprime(const TBxNFeDANFeESCPOS& danfe, TBxPosPrinter& driver,
             const std::function<void(BlocosDANFeESCPOS&)>& escreve) {
  BlocosDANFeESCPOS blocos(danfe, driver);
  // The try covers the writing alone; printing starts after the last line, footer included, is in
  // the buffer.
  try {
    escreve(blocos);
    blocos.Rodape();
  } catch (...) {
    driver.Buffer().Clear();
    throw;
  }
  driver.Imprimir("", false, true, true, danfe.NumCopias());
}

}  // namespace

TBxNFeDANFeESCPOS::TBxNFeDANFeESCPOS() = default;

TBxNFeDANFeESCPOS::~TBxNFeDANFeESCPOS() = default;

void TBxNFeDANFeESCPOS::SetPosPrinter(TBxPosPrinter* driver) {
  posPrinter_.set(driver);
}

std::string TBxNFeDANFeESCPOS::ClassName() const {
  return "TBxNFeDANFeESCPOS";
}

// Called at the start of each print path, before a line is written, so a missing driver raises its
// error with the buffer untouched.
TBxPosPrinter& TBxNFeDANFeESCPOS::AtivaPosPrinter() {
  if (!posPrinter_) throw Exception(ansi("Componente PosPrinter não associado"));
  posPrinter_->Ativar();
  return *posPrinter_.get();
}

// Needed just when a document lacks its own QR text or lookup address; a document that carries
// both prints its sale without a bound component.
TBxNFe& TBxNFeDANFeESCPOS::ComponenteParaURL() const {
  if (!BxNFe()) throw Exception(ansi("Componente BxNFe não atribuído"));
  return *BxNFe();
}

std::string TBxNFeDANFeESCPOS::ConteudoQRCodeNFCe(const TNFe& nfe) const {
  if (const std::string qrCode = trim(nfe.infNFeSupl.qrCode); !qrCode.empty()) return qrCode;
  const nfe::TDest& dest = nfe.Dest;
  // A foreign identifier may hold letters and goes in as it is; a CPF or CNPJ is reduced to its
  // digits.
  const std::string consumidor =
      dest.idEstrangeiro.empty() ? ApenasDigitos(dest.CNPJCPF) : dest.idEstrangeiro;
  return ComponenteParaURL().MontaURLQRCode(nfe.Ide.cUF, nfe.Ide.tpAmb, nfe.infNFe.versao,
                                            nfe.signature.DigestValue, nfe.Total.ICMSTot.vICMS,
                                            nfe.Total.ICMSTot.vNF, nfe.Ide.dhEmi, consumidor,
                                            ApenasDigitos(nfe.infNFe.ID));
}

std::string TBxNFeDANFeESCPOS::URLConsultaNFCe(const TNFe& nfe) const {
  if (const std::string url = trim(nfe.infNFeSupl.urlChave); !url.empty()) return url;
  return ComponenteParaURL().MontaURLConsultaNFCe(nfe.Ide.cUF, nfe.Ide.tpAmb, nfe.infNFe.versao);
}

void TBxNFeDANFeESCPOS::ImprimirDANFE(TNFe* nfe) {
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
  // ImprimeVenda reads the public option ImprimeItens, so it is switched off for this print and
  // put back on both the normal and the failing path.
  const bool imprimeItens = ImprimeItens;
  ImprimeItens = false;
  try {
    ImprimeVenda(nfe, cancelada);
  } catch (...) {
    ImprimeItens = imprimeItens;
    throw;
  }
  ImprimeItens = imprimeItens;
}

void TBxNFeDANFeESCPOS::ImprimeVenda(TNFe* nfe, bool cancelada) {
  TBxPosPrinter& driver = AtivaPosPrinter();
  const TNFe& documento = DocumentoParaImprimir(nfe);
  Imprime(*this, driver, [&](BlocosDANFeESCPOS& blocos) {
    if (cancelada) blocos.Cancelada();
    blocos.Emitente(documento);
    blocos.Titulo(documento);
    if (ImprimeItens) blocos.Itens(documento);
    blocos.Totais(documento);
    blocos.Pagamentos(documento);
    // The lookup address and the QR text are worked out while the lines are being written. If
    // either raises an error, Imprime clears the blocks already in the buffer.
    blocos.ChaveAcesso(documento, URLConsultaNFCe(documento));
    blocos.ConsumidorEQRCode(documento, ConteudoQRCodeNFCe(documento));
    blocos.Observacoes(documento);
    blocos.Tributos(documento);
  });
}

void TBxNFeDANFeESCPOS::ImprimirCancelamentoNFCe(TNFe* nfe) {
  if (!nfe && BxNFe() && BxNFe()->NotasFiscais.Count() == 0) {
    throw Exception(ansi("XML da NFe não informado, obrigatório para o modelo ESCPOS"));
  }
  TNFe& documento = DocumentoParaImprimir(nfe);
  // Reached with a document given by the caller but no component: the events live in the
  // component, so there is nothing to read them from.
  if (!BxNFe()) throw Exception(ansi("Arquivo de Evento não informado!"));
  const TColecao<TEventoNFeItem>& eventos = BxNFe()->EventoNFe.Evento;
  if (eventos.empty()) {
    // This goes to the summary directly and not through ImprimirDANFE, which would return here
    // while EmCancelamento is set and never end. Passing the resolved document keeps ImprimeVenda
    // from choosing again.
    ImprimeResumo(&documento, true);
  } else {
    ImprimeEvento(documento, eventos[0]);
  }
}

void TBxNFeDANFeESCPOS::ImprimeEvento(const TNFe& nfe, const TEventoNFeItem& evento) {
  TBxPosPrinter& driver = AtivaPosPrinter();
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
  // The document serves just to print the emitter, so it may stay null: with none given and none
  // loaded, the report starts at its title and goes on to the void data.
  const TNFe* documento = nfe;
  if (!documento && componente->NotasFiscais.Count() > 0) {
    documento = &componente->NotasFiscais.Items(0).NFe;
  }
  TBxPosPrinter& driver = AtivaPosPrinter();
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
