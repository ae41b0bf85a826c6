/*
 * A file's name alone decides which job it is; its contents are never opened here. XML names are
 * searched for fixed endings with case respected, text names are compared by their whole stem in
 * upper case, and a name that fits nothing gives nullopt.
 */
#include "monitor/TiposTrabalho.h"

#include <string>

#include "base/Ansi.h"

namespace bobinix {

std::optional<TipoTrabalho> TipoTrabalhoXML(std::string_view nome) {
  const auto contem = [nome](std::string_view trecho) {
    return nome.find(trecho) != std::string_view::npos;
  };
  // This test must come before the next: "12canc-sat.xml" also contains "-sat.xml" and would be
  // taken for a sale.
  if (contem("canc-sat.xml")) return TipoTrabalho::CFeCancelamento;
  if (contem("-sat.xml")) return TipoTrabalho::CFeVenda;
  if (contem("-nfce.xml")) return TipoTrabalho::NFCe;
  if (contem("-nfce_cancelada.xml")) return TipoTrabalho::NFCeCancelada;
  return std::nullopt;
}

std::optional<TipoTrabalho> TipoTrabalhoTexto(std::string_view nome) {
  const std::string maiusculo = upperAnsi(nome);
  const size_t extensao = maiusculo.find(".TXT");
  if (extensao == std::string::npos) return std::nullopt;
  // The stem is a view into maiusculo, which must outlive it. For "tef.txt" the extension is found
  // at 3 and the stem is "TEF"; "tef1.txt" gives "TEF1" and no kind.
  const std::string_view radical = std::string_view(maiusculo).substr(0, extensao);
  if (radical == "BOBINIX") return TipoTrabalho::ArquivoPrograma;
  if (radical == "ABREGAVETA") return TipoTrabalho::Gaveta;
  if (radical == "TEF") return TipoTrabalho::TEF;
  if (radical == "RELATORIO") return TipoTrabalho::Relatorio;
  return std::nullopt;
}

bool EhTrabalhoXML(TipoTrabalho tipo) {
  // A new fiscal kind must be added to this list, or it counts as a text job.
  return tipo == TipoTrabalho::CFeCancelamento || tipo == TipoTrabalho::CFeVenda ||
         tipo == TipoTrabalho::NFCe || tipo == TipoTrabalho::NFCeCancelada;
}

std::string NomeTipoTrabalho(TipoTrabalho tipo) {
  switch (tipo) {
    case TipoTrabalho::CFeCancelamento:
      return "cancelamento de CF-e";
    case TipoTrabalho::CFeVenda:
      return "venda de CF-e";
    case TipoTrabalho::NFCe:
      return "NFC-e";
    case TipoTrabalho::NFCeCancelada:
      return "NFC-e cancelada";
    case TipoTrabalho::ArquivoPrograma:
      return "arquivo do programa";
    case TipoTrabalho::Gaveta:
      return "abertura de gaveta";
    case TipoTrabalho::TEF:
      return "comprovante TEF";
    case TipoTrabalho::Relatorio:
      return ansi("relatório");
  }
  // Reached only by a value outside the enumerators, as each of them returns above.
  return "";
}

}  // namespace bobinix
