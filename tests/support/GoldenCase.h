#pragma once

// Golden pipeline cases: a folder tests/fixtures/cases/<name>/ with case.ini
// (what the case shows, its documents and settings), documents of its own
// and the expected outputs (expected.tags, expected.hex).

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "format/IniFile.h"

namespace bobinix::test {

class CasoGolden {
 public:
  explicit CasoGolden(const std::string& nome);

  // As written in case.ini (UTF-8); padrao when absent.
  std::string Valor(std::string_view secao, std::string_view chave,
                    const std::string& padrao = "") const;
  bool TemSecao(std::string_view secao) const { return ini_.hasSection(secao); }
  // The file [documentos] names: in the case folder, else under
  // tests/fixtures; named as the program names files.
  std::string Documento(std::string_view chave) const;
  // A file of the case folder, as the golden helpers take it.
  std::string Arquivo(const std::string& nome) const;

 private:
  std::string nome_;
  IniFile ini_;
};

// The case folders whose names start with prefixo, sorted: what a suite's
// list of cases must hold so that no folder is forgotten.
std::vector<std::string> PastasDeCasos(std::string_view prefixo);

// A case folder's name as a test name ("-" is not allowed there).
std::string NomeDoCasoGolden(const ::testing::TestParamInfo<std::string>& caso);

}  // namespace bobinix::test
