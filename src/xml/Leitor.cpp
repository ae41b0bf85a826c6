#include "xml/Leitor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <iterator>
#include <vector>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Convert.h"
#include "format/Strings.h"
#include "platform/Files.h"
#include "xml/FieldConversion.h"

namespace bobinix {
namespace {

constexpr size_t npos = std::string_view::npos;

// Position and length of the first closing tag "</end>", else "</end:", at
// or after `from`.
struct Closing {
  size_t pos = npos;
  size_t length = 0;
};

Closing findClosing(const TagWindow& window, const TagWindow::Name& end, size_t from) {
  if (const size_t pos = window.find(TagForm::closing, end, false, from); pos != npos) {
    // White space may stand before its ">".
    return {pos, window.text().find('>', pos) + 1 - pos};
  }
  if (const size_t pos = window.find(TagForm::closingColon, end, false, from); pos != npos) {
    return {pos, end.text().size() + 3};
  }
  return {};
}

// The first "<start>", else "<start ", else "<start:", wholly before `limit`.
size_t findStart(const TagWindow& window, const TagWindow::Name& start, size_t from, size_t limit) {
  for (const TagForm form : {TagForm::opening, TagForm::openingSpace, TagForm::openingColon}) {
    if (const size_t pos = window.find(form, start, false, from, limit); pos != npos) return pos;
  }
  return npos;
}

// "<start/>" and "<start a='1' />" are whole elements: empty, never unclosed.
bool selfClosing(std::string_view text, size_t at) {
  const size_t close = text.find('>', at);
  return close != npos && text[close - 1] == '/';
}

// A start tag of the group at or after `from` that no end tag follows: the
// group is there, but cannot be read.
bool unclosedStart(const TagWindow& window, const TagWindow::Name& start,
                   const TagWindow::Name& end, size_t from) {
  size_t at = findStart(window, start, from, npos);
  while (at != npos && selfClosing(window.text(), at)) at = findStart(window, start, at + 1, npos);
  return at != npos && findClosing(window, end, at).pos == npos;
}

Exception grupoNaoSeFecha(std::string_view start, std::string_view end) {
  return Exception(ansi("O grupo <") + std::string(start) +
                   ansi("> do XML não se fecha: falta </") + std::string(end) + ">");
}

// Where the value of attribute `name` starts (just past its "="), when the
// attribute begins at `at`. White space may stand between the name and the
// "=", and wherever the name holds a blank ("Reference URI=").
size_t afterAttributeName(std::string_view text, size_t at, std::string_view name) {
  const auto skipSpace = [&](size_t pos) {
    while (pos < text.size() && isXmlSpace(text[pos])) ++pos;
    return pos;
  };
  size_t pos = at;
  for (const char c : name) {
    if (c == ' ') {
      if (pos >= text.size() || !isXmlSpace(text[pos])) return npos;
      pos = skipSpace(pos);
    } else if (c == '=') {
      pos = skipSpace(pos);
      if (pos >= text.size() || text[pos] != '=') return npos;
      ++pos;
    } else {
      if (pos >= text.size() || text[pos] != c) return npos;
      ++pos;
    }
  }
  if (name.ends_with('=')) return pos;
  pos = skipSpace(pos);
  return pos < text.size() && text[pos] == '=' ? pos + 1 : npos;
}

struct SemQuebras {
  std::string texto;
  size_t fim = 0;               // where the part ends in the document
  std::vector<size_t> quebras;  // where each CR LF started in the document
  bool quebraEmTag = false;     // one of them lay between "<" and ">"
  size_t tagCortada = npos;     // where a tag starts that the part's end cuts
};

SemQuebras semQuebras(std::string_view documento, size_t inicio, size_t tamanho) {
  const std::string_view trecho = documento.substr(std::min(inicio, documento.size()), tamanho);
  SemQuebras parte;
  parte.fim = inicio + trecho.size();
  parte.texto.reserve(trecho.size());
  bool tagAberta = false;  // the last "<" or ">" so far was "<"
  for (size_t de = 0;;) {
    const size_t quebra = trecho.find("\r\n", de);
    const std::string_view pedaco = trecho.substr(de, quebra == npos ? npos : quebra - de);
    if (const size_t sinal = pedaco.find_last_of("<>"); sinal != npos) {
      tagAberta = pedaco[sinal] == '<';
    }
    parte.texto.append(pedaco);
    if (quebra == npos) {
      if (tagAberta) parte.tagCortada = parte.fim - (trecho.size() - trecho.rfind('<'));
      return parte;
    }
    parte.quebraEmTag = parte.quebraEmTag || tagAberta;
    parte.quebras.push_back(inicio + quebra);
    de = quebra + 2;
  }
}

}  // namespace

const std::string& TLeitor::Nivel(int nivel) const {
  return niveis_.at(static_cast<size_t>(std::max(nivel, 0)));
}

void TLeitor::SetArquivo(std::string texto) {
  niveis_[0] = std::move(texto);
  nivelMudou(0);
}

TLeitor::TrechoSemQuebras::TrechoSemQuebras(TLeitor& leitor, size_t inicio, size_t tamanho)
    : leitor_(leitor),
      origem_(leitor.origens_[0]),
      tamanho_(leitor.tamanhoDoArquivo_),
      geracao_(leitor.geracao_) {
  SemQuebras parte = semQuebras(leitor.niveis_[0], inicio, tamanho);
  std::unique_ptr<TagIndex> indiceDaParte;
  if (leitor.indice_ && !parte.quebraEmTag) {
    indiceDaParte = std::make_unique<TagIndex>(*leitor.indice_, inicio, parte.fim, parte.quebras,
                                               parte.tagCortada);
  }
  documento_ = std::move(leitor.niveis_[0]);
  indice_ = std::move(leitor.indice_);
  leitor.SetArquivo(std::move(parte.texto));
  leitor.indice_ = std::move(indiceDaParte);
}

TLeitor::TrechoSemQuebras::~TrechoSemQuebras() {
  leitor_.SetArquivo(std::move(documento_));
  leitor_.indice_ = std::move(indice_);
  leitor_.origens_[0] = origem_;
  leitor_.tamanhoDoArquivo_ = tamanho_;
  leitor_.geracao_ = geracao_;
}

void TLeitor::LimitaArquivo(size_t inicio, size_t tamanho) {
  if (nivelDoGrupo_ == 0) SetGrupo({});
  origens_[0].inicio = std::min(inicio, niveis_[0].size());
  tamanhoDoArquivo_ = tamanho;
}

void TLeitor::SetGrupoArquivo() {
  nivelDoGrupo_ = 0;
}

std::string TLeitor::TomaArquivo() {
  std::string texto = std::move(niveis_[0]);
  niveis_[0].clear();
  nivelMudou(0);
  return texto;
}

const std::string& TLeitor::Grupo() const {
  return nivelDoGrupo_ == kGrupoProprio ? grupoProprio_
                                        : niveis_[static_cast<size_t>(nivelDoGrupo_)];
}

void TLeitor::SetGrupo(std::string grupo) {
  grupoProprio_ = std::move(grupo);
  nivelDoGrupo_ = kGrupoProprio;
}

void TLeitor::nivelMudou(size_t nivel) {
  // Grupo may be this very slot; a new text leaves no group behind.
  if (nivelDoGrupo_ == static_cast<int>(nivel)) SetGrupo({});
  if (nivel == 0) {
    geracao_ = ++ultimaGeracao_;
    origens_[0] = {geracao_, 0};
    tamanhoDoArquivo_ = std::string::npos;
    indice_.reset();
  }
}

std::string_view TLeitor::texto(size_t nivel) const {
  const std::string_view texto = niveis_[nivel];
  return nivel == 0 ? texto.substr(origens_[0].inicio, tamanhoDoArquivo_) : texto;
}

TagWindow TLeitor::janela(size_t nivel) const {
  const std::string_view texto = this->texto(nivel);
  const Origem& origem = origens_[nivel];
  // Positions are kept in 32 bits; nothing this program reads comes near.
  if (origem.geracao != geracao_ || niveis_[0].size() > UINT32_MAX) return TagWindow(texto);
  if (!indice_) indice_ = std::make_unique<TagIndex>(niveis_[0]);
  if (!indice_->completo()) return TagWindow(texto);
  return TagWindow(texto, indice_.get(), origem.inicio);
}

TagWindow TLeitor::janelaDoGrupo() const {
  return nivelDoGrupo_ == kGrupoProprio ? TagWindow(grupoProprio_)
                                        : janela(static_cast<size_t>(nivelDoGrupo_));
}

bool TLeitor::LeArquivo(const std::string& nomeArquivo) {
  const std::string content = readFile(nomeArquivo);
  // As a list of lines: every line break becomes CR LF, the last one is dropped.
  std::string joined;
  joined.reserve(content.size() + content.size() / 32);
  const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
  for (auto at = content.begin(); at != content.end();) {
    const auto lineEnd = std::find_if(at, content.end(), isBreak);
    joined.append(at, lineEnd);
    if (lineEnd == content.end()) break;
    at = lineEnd + (*lineEnd == '\r' && lineEnd + 1 != content.end() && lineEnd[1] == '\n' ? 2 : 1);
    if (at != content.end()) joined += "\r\n";
  }
  SetArquivo(std::move(joined));
  return true;
}

const std::string& TLeitor::ExtraiGrupo(int nivel, std::string_view tag, std::string_view tagFim,
                                        int ocorrencia) {
  if (nivel < 1 || nivel > kNiveis) throw Exception(ansi("Nível de grupo inválido"));
  const std::string_view start = trimView(tag);
  std::string_view end = trimView(tagFim);
  if (end.empty()) end = start;

  const auto pai = static_cast<size_t>(nivel - 1);
  const TagWindow window = janela(pai);
  const std::string_view text = window.text();
  const TagWindow::Name startName(window, start);
  const TagWindow::Name endName = end == start ? startName : TagWindow::Name(window, end);
  SetGrupo({});

  size_t from = 0;
  for (int i = 1; i < ocorrencia && from != npos; ++i) {
    const size_t pos = window.find(TagForm::closing, endName, false, from);
    from = pos == npos ? npos : pos + end.size() + 3;
  }
  if (from == npos) return Grupo();

  const Closing closing = findClosing(window, endName, from);
  const size_t cut =
      closing.pos == npos ? npos : std::min(text.size(), closing.pos + closing.length + 1);
  const size_t begin = closing.pos == npos ? npos : findStart(window, startName, from, cut);
  if (begin == npos || begin > closing.pos) {
    if (unclosedStart(window, startName, endName, from)) throw grupoNaoSeFecha(start, end);
    return Grupo();
  }

  const size_t closeBracket = text.substr(0, cut).find('>', closing.pos);
  const size_t groupEnd = closeBracket == npos ? cut : closeBracket + 1;
  const auto slot = static_cast<size_t>(nivel);
  // A fresh string: a slot that once held a whole document keeps no hold on its memory.
  niveis_[slot] = trimRight(text.substr(begin, groupEnd - begin));
  origens_[slot] = {origens_[pai].geracao, origens_[pai].inicio + begin};
  nivelDoGrupo_ = nivel;
  return niveis_[slot];
}

FieldValue TLeitor::LeCampo(TipoCampo tipo, std::string_view tag,
                            std::string_view tagParada) const {
  const std::string_view name = trimView(tag);
  const std::string_view stop = trimView(tagParada);
  const TagWindow window = janelaDoGrupo();
  const TagWindow::Name field(window, name);
  const size_t opening = window.find(TagForm::opening, field, true);
  // A stop tag that comes first hides the field.
  const bool hidden =
      opening != npos && !stop.empty() &&
      window.find(TagForm::opening, stop, true, 0, opening + stop.size() + 2) < opening;
  std::string_view content;
  if (opening != npos && !hidden) {
    // Past the ">" of the start tag, which white space may precede.
    const size_t from = window.text().find('>', opening) + 1;
    const size_t closing = window.find(TagForm::closing, field, true);
    if (closing != npos && closing > from) {
      content = trimView(window.text().substr(from, closing - from));
    }
  }
  return ConverteCampo(tipo, content, name);
}

std::string TLeitor::LeAtributo(std::string_view atributo, std::string_view tag) const {
  const std::string name = trim(atributo);
  if (name.empty()) return {};
  const std::string tagName = trim(tag);
  const std::string& grupo = Grupo();

  // Where the first value of the attribute at or after `from` starts.
  const auto findValue = [&](size_t from) -> std::pair<size_t, size_t> {
    const std::string_view first = std::string_view(name).substr(0, name.find_first_of(" ="));
    for (size_t at = grupo.find(first, from); at != npos; at = grupo.find(first, at + 1)) {
      if (const size_t value = afterAttributeName(grupo, at, name); value != npos) {
        return {at, value};
      }
    }
    return {npos, npos};
  };

  auto [pos, afterName] = findValue(0);
  if (!tagName.empty()) {
    if (const size_t t = grupo.find(tagName); t != npos && pos != npos && pos < t) {
      std::tie(pos, afterName) = findValue(t);
    }
  }
  if (pos == npos) return {};

  const std::string_view rest = trimView(std::string_view(grupo).substr(afterName));
  const size_t doubleQuote = rest.find('"');
  const size_t apostrophe = rest.find('\'');
  const char quote = (apostrophe != npos && apostrophe < doubleQuote) ? '\'' : '"';
  const size_t open = rest.find(quote);
  if (open == npos) return {};
  const std::string_view value = trimLeftView(rest.substr(open + 1));
  const size_t close = value.find(quote);
  if (close == npos || close == 0) return {};
  return DecodificaEntidades(value.substr(0, close));
}

std::string TLeitor::LeCNPJouCPF(std::string_view tagParada) const {
  std::string documento = LeTexto("CNPJ", tagParada);
  if (trim(documento).empty()) documento = LeTexto("CPF", tagParada);
  return documento;
}

}  // namespace bobinix
