// bobinix-cli dump FILE.xml: what the program's readers load from a CF-e, a
// CF-e cancellation or an NF-e/NFC-e file, as JSON on standard output.

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "cli/DocumentKinds.h"
#include "cli/DumpJson.h"
#include "cli/InputFiles.h"
#include "monitor/PreparacaoReciboNFCe.h"
#include "platform/Files.h"
#include "sat/CFe.h"
#include "sat/CFeCanc.h"

namespace bobinix::cli {
namespace {

// Only the NF-e branch reads the two CSC fields; for a CF-e or its cancellation they have no
// effect.
struct OpcoesDump {
  std::string arquivo;
  std::string idCSC;
  std::string csc;
};

Json carregarCFe(const std::string& nome) {
  TCFe cfe;
  lendoArquivo(nome, [&] { cfe.CarregaXML(nome); });
  return dumpCFe(cfe);
}

Json carregarCFeCanc(const std::string& nome) {
  TCFeCanc canc;
  lendoArquivo(nome, [&] { canc.CarregaXML(nome); });
  return dumpCFeCanc(canc);
}

// Set up as the monitor's receipt-printer route holds its NF-e component, so
// that the QR and consultation texts are the ones that route prints.
Json carregarNFe(const std::string& nome, const OpcoesDump& opcoes) {
  // The three objects share one scope because dumpNFe goes from the DANFE back to its component,
  // so all of them must live until the JSON is built.
  TBxNFe componente;
  TBxNFeDANFeESCPOS danfe;
  TBxPosPrinter driver;
  ConfiguraDANFeESCPOSDoMonitor(componente, danfe, driver);
  // Written after the monitor's setup, so the command line has the last word. Empty options are
  // written too, and an empty CSC makes the dump label a QR Code it builds "CSC substituto".
  componente.Configuracoes.Geral.SetIdCSC(opcoes.idCSC);
  componente.Configuracoes.Geral.SetCSC(opcoes.csc);
  lendoArquivo(nome, [&] { componente.NotasFiscais.CarregaArquivo(nome); });
  // A file that holds only events is accepted; it is refused when there is neither a note nor an
  // event.
  if (componente.NotasFiscais.Count() == 0 && componente.EventoNFe.Evento.empty()) {
    throw Exception(ansi("Nenhuma NF-e nem evento encontrado no arquivo \"") + nome + "\"");
  }
  return dumpNFe(danfe);
}

Json carregar(TipoDocumento tipo, const std::string& nome, const OpcoesDump& opcoes) {
  switch (tipo) {
    case TipoDocumento::CFe:
      return carregarCFe(nome);
    case TipoDocumento::CFeCanc:
      return carregarCFeCanc(nome);
    case TipoDocumento::NFe:
      return carregarNFe(nome, opcoes);
  }
  // Reached only by a value outside the three kinds; it would print as null.
  return {};
}

void mostrarDocumento(const OpcoesDump& opcoes) {
  const std::string nome = ansiPath(opcoes.arquivo);
  // The whole JSON text is built before anything is written, so an exception while loading leaves
  // standard output empty.
  std::cout << carregar(reconhecerDocumento(nome), nome, opcoes).dump(2) << '\n';
}

}  // namespace

void adicionarComandoDump(CLI::App& app) {
  // Parsing fills the options after this function has returned, so the callback shares ownership
  // of them.
  auto opcoes = std::make_shared<OpcoesDump>();
  CLI::App* comando = app.add_subcommand(
      "dump",
      "Mostra em JSON o que o programa lê de um CF-e, de um cancelamento de CF-e ou de uma "
      "NF-e/NFC-e (com os eventos que vierem junto, o QR Code e o endereço de consulta que o "
      "DANFE imprimiria).");
  comando->add_option("ARQUIVO", opcoes->arquivo, "Arquivo XML do documento")->required();
  comando->add_option("--csc-id", opcoes->idCSC, "Identificador do CSC para montar o QR Code");
  // CLI11 falls back on the environment variable only when --csc is not on the command line.
  comando
      ->add_option("--csc", opcoes->csc,
                   "CSC para montar o QR Code; prefira a variável de ambiente, que não aparece "
                   "na lista de processos")
      ->envname("BOBINIX_CSC");
  comando->callback([opcoes] { mostrarDocumento(*opcoes); });
}

}  // namespace bobinix::cli
