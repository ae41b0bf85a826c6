// Any text through every reader operation: groups at every level, fields of
// every kind, attributes, entity decoding; and the tag index must answer
// every search as a plain search of the text does.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "base/Ansi.h"
#include "base/Errors.h"
#include "xml/Leitor.h"
#include "xml/TagSearch.h"

using namespace bobinix;

namespace {

// Several searches on one index: each may start where the last one ended.
void comparaIndice(fuzz::FuzzInput& input, const std::string& text, const std::string& name) {
  const TagIndex index(text);
  for (int busca = 0; busca < 4; ++busca) {
    const auto form = static_cast<TagForm>(input.number(0, kTagForms - 1));
    const bool caseBlind = input.flag();
    const std::string wanted = input.flag() ? upperAnsi(name) : name;
    const size_t offset = input.number(0, 255) % (text.size() + 1);
    const size_t from = input.number(0, 255);
    const size_t limit = input.flag() ? TagWindow::npos : input.number(0, 255);
    const std::string_view window = std::string_view(text).substr(offset);
    if (TagWindow(window).find(form, wanted, caseBlind, from, limit) !=
        TagWindow(window, &index, offset).find(form, wanted, caseBlind, from, limit)) {
      __builtin_trap();
    }
  }
}

// The group as read, or nothing when the reader refuses it (a group that
// opens and never closes).
std::optional<std::string> grupoLido(TLeitor& leitor, const std::string& grupo, int nivel = 1,
                                     int ocorrencia = 1) {
  try {
    return leitor.ExtraiGrupo(nivel, grupo, "", ocorrencia);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

std::string semQuebras(std::string_view parte) {
  std::string texto;
  for (size_t de = 0; de <= parte.size();) {
    const size_t quebra = std::min(parte.find("\r\n", de), parte.size());
    texto.append(parte.substr(de, quebra - de));
    de = quebra + 2;
  }
  return texto;
}

// A part read in place of its document, its line breaks taken out, must
// read as that text loaded on its own: with the index made from the
// document's, or a new one when a break lay inside a tag.
void comparaParte(fuzz::FuzzInput& input, const std::string& text, const std::string& grupo,
                  const std::string& campo) {
  const size_t inicio = input.number(0, 255) % (text.size() + 1);
  const size_t tamanho = input.flag() ? std::string::npos : input.number(0, 4096);
  TLeitor sozinho;
  sozinho.SetArquivo(semQuebras(std::string_view(text).substr(inicio, tamanho)));
  TLeitor documento;
  documento.SetArquivo(text);
  grupoLido(documento, grupo);  // builds the document's index
  const TLeitor::TrechoSemQuebras parte(documento, inicio, tamanho);
  if (documento.Arquivo() != sozinho.Arquivo() ||
      grupoLido(documento, grupo) != grupoLido(sozinho, grupo) ||
      documento.LeCampo(TipoCampo::ctTexto, campo).asString() !=
          sozinho.LeCampo(TipoCampo::ctTexto, campo).asString()) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const std::string parent = input.text();
  const std::string child = input.text();
  const std::string field = input.text();
  const auto kind = static_cast<TipoCampo>(input.number(0, 11));
  const int occurrence = input.number(1, 4);
  const std::string text = input.rest();
  comparaIndice(input, text, field);
  comparaParte(input, text, parent, field);
  TLeitor leitor;
  leitor.SetArquivo(text);
  grupoLido(leitor, parent, 1, occurrence);
  grupoLido(leitor, child, 2);
  try {
    leitor.LeCampo(kind, field, parent);
  } catch (const Exception&) {
    // Impossible dates and unknown kinds are reported, never crash.
  }
  leitor.LeAtributo(field, child);
  leitor.LeCNPJouCPF();
  TLeitor::DecodificaEntidades(leitor.Arquivo());
  return 0;
}
