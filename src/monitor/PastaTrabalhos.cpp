/*
 * Job files are found, addressed, renamed and deleted here by paths built on the monitor's folder.
 * Both listings go through listar, which narrows by name before it asks the system about a file,
 * then sorts what is left. Listing problems shorten the result without an exception, while a bad
 * name, a failed delete or a failed rename throws with a message in Windows-1252. Names are
 * converted between that code page and the native form at this boundary.
 */
#include "monitor/PastaTrabalhos.h"

#include <algorithm>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Strings.h"
#include "platform/Files.h"
#include "platform/SystemError.h"

namespace bobinix {
namespace {

bool nomeSimples(std::string_view nome) {
  // Both slashes are refused on every platform, and a NUL too, since system calls that take C
  // strings would end the name there.
  return !nome.empty() && nome != "." && nome != ".." && nome.find_first_of("/\\") == nome.npos &&
         nome.find('\0') == nome.npos;
}

// By name without regard to case, as NTFS lists; names that differ in case
// only (Linux allows them) in byte order.
void ordenarSemCaixa(std::vector<EntradaPasta>& entradas) {
  // Each upper-case key is computed once and carries its entry's index. The sort moves only the
  // keys, so the comparison can still read the original names through those indexes; the entries
  // are moved once, after it.
  std::vector<std::pair<std::string, size_t>> chaves;
  chaves.reserve(entradas.size());
  for (size_t i = 0; i < entradas.size(); ++i) chaves.emplace_back(upperAnsi(entradas[i].nome), i);
  std::sort(chaves.begin(), chaves.end(), [&](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first
                              : entradas[a.second].nome < entradas[b.second].nome;
  });
  std::vector<EntradaPasta> ordenadas;
  ordenadas.reserve(entradas.size());
  for (const auto& chave : chaves) ordenadas.push_back(std::move(entradas[chave.second]));
  entradas = std::move(ordenadas);
}

}  // namespace

PastaTrabalhos::PastaTrabalhos(std::filesystem::path pasta) : pasta_(std::move(pasta)) {}

std::vector<EntradaPasta> PastaTrabalhos::ListarXML(Filtro filtro) const {
  return listar(".XML", true, filtro);
}

std::vector<EntradaPasta> PastaTrabalhos::ListarTexto(Filtro filtro) const {
  return listar(".TXT", false, filtro);
}

std::vector<EntradaPasta> PastaTrabalhos::listar(std::string_view extensao, bool comOcultos,
                                                 Filtro filtro) const {
  std::vector<EntradaPasta> entradas;
  std::error_code erro;
  // A folder that cannot be opened gives an empty list, and an error during the walk ends it with
  // the entries found so far.
  for (std::filesystem::directory_iterator it(pasta_, erro), fim; !erro && it != fim;
       it.increment(erro)) {
    const std::filesystem::path caminho = it->path();
    std::string nome = ansiPath(caminho.filename());
    if (!endsWith(upperAnsi(nome), extensao)) continue;
    if (!comOcultos && startsWith(nome, ".")) continue;
    // The name tests come before any query about the file itself, so a name the filter refuses
    // costs no further system call.
    if (!filtro(nome)) continue;
    // A name with characters Windows-1252 lacks could not be opened by it.
    if (nativePath(nome) != caminho.filename()) continue;
    std::error_code erroArquivo;
    // The error_code overload returns false on failure, so an entry that cannot be queried is
    // skipped just like a folder.
    if (!it->is_regular_file(erroArquivo)) continue;
    const auto tamanho = it->file_size(erroArquivo);
    const auto modificado = it->last_write_time(erroArquivo);
    if (erroArquivo) continue;  // gone since the listing
    entradas.push_back({caminho, std::move(nome), tamanho, modificado});
  }
  ordenarSemCaixa(entradas);
  return entradas;
}

std::filesystem::path PastaTrabalhos::Arquivo(std::string_view nome) const {
  if (!nomeSimples(nome)) {
    throw Exception(ansi("O nome \"") + std::string(nome) +
                    ansi("\" não é de um arquivo da pasta do monitor"));
  }
  return pasta_ / nativePath(nome);
}

std::filesystem::path PastaTrabalhos::ArquivoConfigurado(std::string_view caminho) const {
  const std::filesystem::path nativo = nativePath(caminho);
  // Unlike Arquivo, this accepts a path with folders in it: "img/logo.bmp" is taken under the
  // monitor's folder, an absolute path as it stands.
  return nativo.is_absolute() ? nativo : pasta_ / nativo;
}

std::string NomeArquivo(const std::filesystem::path& arquivo) {
  return ansiPath(arquivo.filename());
}

void ApagarArquivo(const std::filesystem::path& arquivo) {
  std::error_code erro;
  // remove returns false both for a file that was not there and for a failure; only the failure
  // sets erro, so both are tested.
  if (!std::filesystem::remove(arquivo, erro) && erro) {
    throw Exception(ansi("Não foi possível apagar o arquivo ") + NomeArquivo(arquivo) + ": " +
                    platform::systemErrorMessage(erro.value()));
  }
}

void RenomearArquivo(const std::filesystem::path& de, const std::filesystem::path& para) {
  std::error_code erro;
  // The destination is checked first because rename replaces an existing file on POSIX systems,
  // which would lose the interrupted job's work file. If the check itself fails, exists returns
  // false and the rename below reports its own outcome.
  if (std::filesystem::exists(para, erro)) {
    throw Exception(ansi("O arquivo de trabalho ") + NomeArquivo(para) +
                    ansi(" de um trabalho interrompido ainda está na pasta; ") + NomeArquivo(de) +
                    ansi(" espera até que ele seja impresso ou removido."));
  }
  std::filesystem::rename(de, para, erro);
  if (erro) {
    throw Exception(ansi("Não foi possível renomear o arquivo ") + NomeArquivo(de) + " para " +
                    NomeArquivo(para) + ": " + platform::systemErrorMessage(erro.value()));
  }
}

}  // namespace bobinix
