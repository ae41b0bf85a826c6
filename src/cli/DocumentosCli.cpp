/*
 * Fills the components behind the cfe and nfce commands and turns away files that do not fit their
 * place. A sale must not be a cancellation, must load with an Id and, when a cancellation comes
 * with it, must be the one that it cancels. An NF-e file must yield at least one note. Each
 * refusal is thrown as an exception that names the file.
 */
#include "cli/DocumentosCli.h"

#include "base/Ansi.h"
#include "base/Errors.h"
#include "cli/CliMessages.h"
#include "cli/DocumentKinds.h"
#include "cli/InputFiles.h"
#include "format/Convert.h"
#include "format/TextShaping.h"
#include "nfce/BxNFe.h"
#include "platform/Files.h"
#include "sat/BxSAT.h"
#include "sat/BxSATErro.h"

namespace bobinix::cli {
namespace {

// A cancellation prints only beside the sale it cancels, which the sale's
// place on the command line must then hold.
void recusarCancelamentoComoVenda(const OpcoesCfe& opcoes) {
  const std::string venda = utf8ToAnsi(opcoes.venda);
  if (tipoDoDocumento(lerDocumentoXML(ansiPath(opcoes.venda))) != TipoDocumento::CFeCanc) return;
  throw EBxSATErro(venda +
                   ansi(" é um cancelamento de CF-e-SAT, não uma venda: imprima-o com a venda "
                        "que ele cancela, em bobinix-cli cfe VENDA.xml --cancel ") +
                   venda);
}

// Only the digits are compared, so a sale's Id of "CFe35..." matches a chCanc of "35..." or
// "CFe35...". Both documents must be loaded before this runs.
void verificarChaves(const TCFe& venda, const TCFeCanc& cancelamento, const OpcoesCfe& opcoes) {
  const std::string chaveVenda = ApenasDigitos(venda.infCFe.Id);
  const std::string chaveCancelada = ApenasDigitos(cancelamento.infCFe.chCanc);
  if (chaveCancelada == chaveVenda) return;
  throw EBxSATErro(utf8ToAnsi(opcoes.cancelamento) + ansi(" cancela o CF-e de chave ") +
                   chaveCancelada + ansi(", não a venda ") + utf8ToAnsi(opcoes.venda) +
                   ", de chave " + chaveVenda);
}

}  // namespace

void carregarCfe(TBxSAT& sat, const OpcoesCfe& opcoes) {
  recusarCancelamentoComoVenda(opcoes);
  sat.CFe().CarregaXML(ansiPath(opcoes.venda));
  if (sat.CFe().infCFe.Id.empty()) {
    throw EBxSATErro(ansi("Nenhum CFe carregado na memória: ") + utf8ToAnsi(opcoes.venda) +
                     ansi(" não é uma venda de CF-e-SAT"));
  }
  if (opcoes.cancelamento.empty()) return;
  // The returned document is dropped here; CarregaXML below takes the path again, not this text.
  lerDocumentoXML(ansiPath(opcoes.cancelamento));
  sat.CFeCanc().CarregaXML(ansiPath(opcoes.cancelamento));
  if (sat.CFeCanc().infCFe.chCanc.empty()) {
    throw EBxSATErro(utf8ToAnsi(opcoes.cancelamento) + ansi(" não é um cancelamento de CF-e-SAT"));
  }
  verificarChaves(sat.CFe(), sat.CFeCanc(), opcoes);
}

// `nome` is used as it comes, with no ansiPath here, unlike the paths in carregarCfe.
void carregarNfce(TBxNFe& componente, const std::string& nome, bool cancelada) {
  DocumentoXML documento = lerDocumentoXML(nome);
  // The lambda moves the text out of `documento`, so it can run only once and `documento.texto`
  // must not be read afterwards.
  lendoArquivo(nome,
               [&] { componente.NotasFiscais.CarregaArquivo(nome, std::move(documento.texto)); });
  if (componente.NotasFiscais.Count() == 0) {
    throw Exception(ansi("Nenhuma NFC-e encontrada no arquivo \"") + nome + "\"");
  }
  // The cancellation of an NF-e prints its event, not a DANFE of the note.
  if (!cancelada) componente.VerificaModeloNFCe(nome);
}

void avisarSeFaltaCSC(const TBxNFe& componente) {
  if (const std::string aviso = componente.AvisoQRCodeSemCSC(); !aviso.empty()) {
    relatarAviso(aviso + ansi(" Informe o CSC com --csc-id e --csc (ou a variável de ambiente "
                              "BOBINIX_CSC)."));
  }
}

}  // namespace bobinix::cli
