/*
 * Gives a golden case's settings and files by the case's name. case.ini is parsed once, at
 * construction, and each later lookup answers from that copy. A document name goes through
 * case.ini, then the case folder, then the shared fixtures. The free functions list the case
 * folders and turn their names into test names.
 */
#include "support/GoldenCase.h"

#include <algorithm>
#include <filesystem>

#include "platform/Files.h"
#include "support/Fixtures.h"

namespace bobinix::test {

CasoGolden::CasoGolden(const std::string& nome)
    : nome_(nome), ini_(IniFile::fromText(readFixture("cases/" + nome + "/case.ini"))) {}

std::string CasoGolden::Valor(std::string_view secao, std::string_view chave,
                              const std::string& padrao) const {
  return ini_.readString(secao, chave, padrao);
}

std::string CasoGolden::Documento(std::string_view chave) const {
  const std::string nome = Valor("documentos", chave);
  // The case's own file wins over a shared one of the same name. The shared path is returned
  // without a check that it exists.
  const auto local = fixturePath(Arquivo(nome));
  return ansiPath(std::filesystem::exists(local) ? local : fixturePath(nome));
}

std::string CasoGolden::Arquivo(const std::string& nome) const {
  return "cases/" + nome_ + "/" + nome;
}

std::vector<std::string> PastasDeCasos(std::string_view prefixo) {
  std::vector<std::string> pastas;
  for (const auto& entrada : std::filesystem::directory_iterator(fixturePath("cases"))) {
    const std::string nome = entrada.path().filename().string();
    if (entrada.is_directory() && nome.starts_with(prefixo)) pastas.push_back(nome);
  }
  // directory_iterator promises no order, so a comparison with a fixed list needs the sort.
  std::sort(pastas.begin(), pastas.end());
  return pastas;
}

std::string NomeDoCasoGolden(const ::testing::TestParamInfo<std::string>& caso) {
  std::string nome = caso.param;
  // "sat-desconto" becomes "sat_desconto"; two folders that differ only in "-" and "_" would get
  // the same name.
  std::replace(nome.begin(), nome.end(), '-', '_');
  return nome;
}

}  // namespace bobinix::test
