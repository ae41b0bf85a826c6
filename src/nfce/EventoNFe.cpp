/*
 * Scans the raw text of a document file for event elements and turns them into items of Evento.
 * LeEventos cuts out one fragment at a time and hands it to a single reader, which is reloaded for
 * each fragment. A procEventoNFe fills both halves of the item, while a lone retEvento fills the
 * answer and then copies what it can into the request half.
 */
#include "nfce/EventoNFe.h"

#include <array>
#include <utility>

#include "format/Strings.h"
#include "sat/Leitor.h"
#include "sat/LeituraCFe.h"

namespace bobinix {
namespace {

constexpr size_t npos = std::string_view::npos;

TpcnTipoAmbiente ambiente(const TLeitor& leitor) {
  bool ok = false;
  return TextoParaEnum<TpcnTipoAmbiente>(ok, LeTexto(leitor, "tpAmb"), kCodigosTipoAmbiente);
}

// The start of element `nome` from `de` on, not of a longer name.
size_t achaElemento(std::string_view xml, std::string_view nome, size_t de) {
  // The opening text alone would also match a longer name, so the character after it must end the
  // name: "<retEvento versao" passes, "<retEventoX" is skipped and the search resumes one
  // character on.
  const std::string abre = "<" + std::string(nome);
  for (size_t pos = findText(xml, abre, de); pos != npos; pos = findText(xml, abre, pos + 1)) {
    const size_t depois = pos + abre.size();
    if (depois < xml.size() && std::string_view("> \t\r\n/:").find(xml[depois]) != npos) return pos;
  }
  return npos;
}

void leEvento(TLeitor& leitor, TInfEvento& inf) {
  // infEvento exists inside both evento and retEvento, so the outer group is selected first. A
  // missing group ends the reading and leaves the remaining fields at their defaults.
  if (leitor.ExtraiGrupo(1, "evento").empty()) return;
  if (leitor.ExtraiGrupo(2, "infEvento").empty()) return;
  inf.Id = leitor.LeAtributo("Id");
  inf.cOrgao = LeInteiro(leitor, "cOrgao");
  inf.tpAmb = ambiente(leitor);
  inf.CNPJCPF = leitor.LeCNPJouCPF();
  inf.chNFe = LeTexto(leitor, "chNFe");
  inf.dhEvento = leitor.LeCampo(TipoCampo::ctDataHora, "dhEvento").asDateTime();
  inf.tpEvento = LeTexto(leitor, "tpEvento");
  inf.nSeqEvento = LeInteiro(leitor, "nSeqEvento");
  inf.verEvento = LeTexto(leitor, "verEvento");
  if (leitor.ExtraiGrupo(3, "detEvento").empty()) return;
  inf.detEvento.descEvento = LeTexto(leitor, "descEvento");
  inf.detEvento.nProt = LeTexto(leitor, "nProt");
  inf.detEvento.xJust = LeTexto(leitor, "xJust");
  inf.detEvento.xCorrecao = LeTexto(leitor, "xCorrecao");
}

void leRetorno(TLeitor& leitor, TRetInfEvento& ret) {
  if (leitor.ExtraiGrupo(1, "retEvento").empty()) return;
  if (leitor.ExtraiGrupo(2, "infEvento").empty()) return;
  ret.tpAmb = ambiente(leitor);
  ret.verAplic = LeTexto(leitor, "verAplic");
  ret.cOrgao = LeInteiro(leitor, "cOrgao");
  ret.cStat = LeInteiro(leitor, "cStat");
  ret.xMotivo = LeTexto(leitor, "xMotivo");
  ret.chNFe = LeTexto(leitor, "chNFe");
  ret.tpEvento = LeTexto(leitor, "tpEvento");
  ret.xEvento = LeTexto(leitor, "xEvento");
  ret.nSeqEvento = LeInteiro(leitor, "nSeqEvento");
  ret.dhRegEvento = leitor.LeCampo(TipoCampo::ctDataHora, "dhRegEvento").asDateTime();
  ret.nProt = LeTexto(leitor, "nProt");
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
  // The description comes from the type code, not from the answer's xEvento. Fields the answer is
  // not asked for, such as xJust and dhEvento, keep their defaults.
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
    const size_t proc = achaElemento(xml, "procEventoNFe", de);
    const size_t ret = achaElemento(xml, "retEvento", de);
    // A procEventoNFe starts before the retEvento it holds, so the smaller position wins. With
    // proc at 0 and ret at 300 the whole fragment is taken at once. If neither is found both are
    // npos and the next test ends the loop.
    const bool completo = proc <= ret;
    const size_t inicio = completo ? proc : ret;
    if (inicio == npos) return;
    const std::string fecha = completo ? "</procEventoNFe>" : "</retEvento>";
    const size_t fim = findText(xml, fecha, inicio);
    if (fim == npos) return;
    // Moving past the closing tag keeps a retEvento inside a procEventoNFe from being added a
    // second time as a lone answer.
    de = fim + fecha.size();

    leitor.SetArquivo(std::string(xml.substr(inicio, de - inicio)));
    TEventoNFeItem& evento = Evento.Add();
    if (completo) leEvento(leitor, evento.InfEvento);
    leRetorno(leitor, evento.RetInfEvento);
    if (!completo) completaPeloRetorno(evento);
  }
}

}  // namespace bobinix
