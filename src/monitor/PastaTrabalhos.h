#pragma once

// The drop folder: its listings in the order an NTFS listing gives (names
// compared without regard to case) and the paths of the files in it. Every
// file a job touches is addressed here, by full path, never through the
// current directory.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bobinix {

struct EntradaPasta {
  std::filesystem::path caminho;
  std::string nome;  // Windows-1252
  std::uintmax_t tamanho = 0;
  std::filesystem::file_time_type modificado;
};

class PastaTrabalhos {
 public:
  explicit PastaTrabalhos(std::filesystem::path pasta);

  const std::filesystem::path& Caminho() const { return pasta_; }

  // Only names the filter accepts are looked at further, so files no job
  // kind knows cost nothing but their name.
  using Filtro = bool (*)(std::string_view nome);

  // Files whose extension is ".xml" in any letter case, hidden ones included.
  // Folders are left out: none can be a job.
  std::vector<EntradaPasta> ListarXML(Filtro filtro) const;
  // Files whose extension is ".txt" in any letter case, hidden ones left out.
  std::vector<EntradaPasta> ListarTexto(Filtro filtro) const;

  // The file of that plain name in the folder. A name that holds a path
  // separator, or is "." or "..", would lead out of it: Exception.
  std::filesystem::path Arquivo(std::string_view nome) const;
  // A file the settings name (a logo): a relative name is taken in the folder.
  std::filesystem::path ArquivoConfigurado(std::string_view caminho) const;

 private:
  std::vector<EntradaPasta> listar(std::string_view extensao, bool comOcultos, Filtro filtro) const;

  std::filesystem::path pasta_;
};

// Exception with the system's reason when the file is there and cannot be
// removed; a file already gone is no error.
void ApagarArquivo(const std::filesystem::path& arquivo);
// Exception when the destination exists: a work file left by an interrupted
// job is never replaced.
void RenomearArquivo(const std::filesystem::path& de, const std::filesystem::path& para);
// The file's name, for messages (Windows-1252).
std::string NomeArquivo(const std::filesystem::path& arquivo);

}  // namespace bobinix
