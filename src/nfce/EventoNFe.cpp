/*
 * Cuts a text into event fragments and reads each one into a new item of the collection. LeEventos
 * finds the fragments and loads them one at a time into a shared reader, then leEvento takes the
 * request and leRetorno the answer. A fragment that is only an answer has its request side filled
 * from that answer, with the description looked up in the table of DescricaoTipoEvento.
 */
#include "nfce/EventoNFe.h"

#include <array>
#include <utility>

#include "format/Strings.h"
#include "xml/Leitor.h"
#include "xml/TagSearch.h"

namespace bobinix {
namespace {

constexpr size_t npos = std::string_view::npos;

void leEvento(TLeitor& leitor, TInfEvento& inf) {
  // Request and answer both hold a group named infEvento, so the outer group has to be selected
  // first; it decides which infEvento the second level finds.
  if (leitor.ExtraiGrupo(1, "evento").empty()) return;
  if (leitor.ExtraiGrupo(2, "infEvento").empty()) return;
  inf.Id = leitor.LeAtributo("Id");
  inf.cOrgao = leitor.LeInteiro("cOrgao");
  inf.tpAmb = leitor.LeCodigo("tpAmb", kCodigosTipoAmbiente);
  inf.CNPJCPF = leitor.LeCNPJouCPF();
  inf.chNFe = leitor.LeTexto("chNFe");
  inf.dhEvento = leitor.LeDataHora("dhEvento");
  inf.tpEvento = leitor.LeTexto("tpEvento");
  inf.nSeqEvento = leitor.LeInteiro("nSeqEvento");
  inf.verEvento = leitor.LeTexto("verEvento");
  // Without detEvento the fields read above are kept and only the detail texts stay empty.
  if (leitor.ExtraiGrupo(3, "detEvento").empty()) return;
  inf.detEvento.descEvento = leitor.LeTexto("descEvento");
  inf.detEvento.nProt = leitor.LeTexto("nProt");
  inf.detEvento.xJust = leitor.LeTexto("xJust");
  inf.detEvento.xCorrecao = leitor.LeTexto("xCorrecao");
}

void leRetorno(TLeitor& leitor, TRetInfEvento& ret) {
  if (leitor.ExtraiGrupo(1, "retEvento").empty()) return;
  if (leitor.ExtraiGrupo(2, "infEvento").empty()) return;
  ret.tpAmb = leitor.LeCodigo("tpAmb", kCodigosTipoAmbiente);
  ret.verAplic = leitor.LeTexto("verAplic");
  ret.cOrgao = leitor.LeInteiro("cOrgao");
  ret.cStat = leitor.LeInteiro("cStat");
  ret.xMotivo = leitor.LeTexto("xMotivo");
  ret.chNFe = leitor.LeTexto("chNFe");
  ret.tpEvento = leitor.LeTexto("tpEvento");
  ret.xEvento = leitor.LeTexto("xEvento");
  ret.nSeqEvento = leitor.LeInteiro("nSeqEvento");
  ret.dhRegEvento = leitor.LeDataHora("dhRegEvento");
  ret.nProt = leitor.LeTexto("nProt");
}

// An answer without its request: the event is known by what the answer says.
void completaPeloRetorno(TEventoNFeItem& evento) {
  const TRetInfEvento& ret = evento.RetInfEvento;
  TInfEvento& inf = evento.InfEvento;
  inf.cOrgao = ret.cOrgao;
  inf.tpAmb = ret.tpAmb;
  inf.chNFe = ret.chNFe;
  inf.tpEvento = ret.tpEvento;
  inf.nSeqEvento = ret.nSeqEvento;
  inf.detEvento.descEvento = DescricaoTipoEvento(ret.tpEvento);
}

}  // namespace

std::string DescricaoTipoEvento(std::string_view tpEvento) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kTipos{{
      {"110110", "Carta de Correcao"},
      {"110111", "Cancelamento"},
      {"110112", "Cancelamento por substituicao"},
  }};
  for (const auto& [codigo, descricao] : kTipos) {
    if (codigo == tpEvento) return std::string(descricao);
  }
  return {};
}

void TEventoNFe::LeEventos(std::string_view xml) {
  TLeitor leitor;
  for (size_t de = 0;;) {
    const size_t proc = findElement(xml, "procEventoNFe", de);
    const size_t ret = findElement(xml, "retEvento", de);
    // The nearer element wins. With procEventoNFe at 100 and its inner retEvento at 900, the outer
    // one is taken whole and de then moves past its end, so the inner answer is not read again as
    // a lone one. When neither is left both are npos, and the next test ends the loop.
    const bool completo = proc <= ret;
    const size_t inicio = completo ? proc : ret;
    if (inicio == npos) return;
    const std::string fecha = completo ? "</procEventoNFe>" : "</retEvento>";
    const size_t fim = findText(xml, fecha, inicio);
    // An element that is not closed ends the reading; the items added before it stay.
    if (fim == npos) return;
    de = fim + fecha.size();

    leitor.SetArquivo(std::string(xml.substr(inicio, de - inicio)));
    // Added before anything is read, so a fragment lacking its inner groups still leaves an item
    // with default values.
    TEventoNFeItem& evento = Evento.Add();
    if (completo) leEvento(leitor, evento.InfEvento);
    leRetorno(leitor, evento.RetInfEvento);
    if (!completo) completaPeloRetorno(evento);
  }
}

}  // namespace bobinix
