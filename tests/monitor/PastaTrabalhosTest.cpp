/*
 * Checks how dropped files become print jobs: a file's name gives its kind, a folder is listed by
 * extension through a caller's filter, and a listed file is released once it has stopped changing.
 * The folder test writes real files to a temporary directory. The write checks use made-up entries
 * and a chosen clock, so nothing here sleeps.
 */
#include <gtest/gtest.h>

#include "monitor/ArquivosEmEscrita.h"
#include "monitor/PastaTrabalhos.h"
#include "monitor/TiposTrabalho.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using namespace std::chrono_literals;

TEST(TiposTrabalho, KindsByName) {
  struct Caso {
    const char* nome;
    std::optional<TipoTrabalho> tipo;
  };
  // XML names match by case, so A-SAT.XML has no kind although 35190-sat.xml has one.
  const Caso xml[] = {
      {"35190-sat.xml", TipoTrabalho::CFeVenda},
      {"35190canc-sat.xml", TipoTrabalho::CFeCancelamento},
      {"1_CSC-nfce.xml", TipoTrabalho::NFCe},
      {"x-nfce_cancelada.xml", TipoTrabalho::NFCeCancelada},
      {"A-SAT.XML", std::nullopt},
      {"notes.xml", std::nullopt},
  };
  for (const Caso& caso : xml) EXPECT_EQ(TipoTrabalhoXML(caso.nome), caso.tipo) << caso.nome;
  // Text names ignore case, so Tef.Txt is taken. A doubled extension still passes, but an extra
  // character beside TEF does not.
  const Caso texto[] = {
      {"tef.txt", TipoTrabalho::TEF},
      {"Tef.Txt", TipoTrabalho::TEF},
      {"TEF.TXT.txt", TipoTrabalho::TEF},
      {"TEF1.TXT", std::nullopt},
      {"XTEF.TXT", std::nullopt},
      {"relatorio.txt", TipoTrabalho::Relatorio},
      {"AbreGaveta.txt", TipoTrabalho::Gaveta},
      {"bobinix.txt", TipoTrabalho::ArquivoPrograma},
      {"RETORNOECF.TXT", std::nullopt},
  };
  for (const Caso& caso : texto) EXPECT_EQ(TipoTrabalhoTexto(caso.nome), caso.tipo) << caso.nome;
}

TEST(PastaTrabalhos, ListsAsNtfsDoesAndKeepsNamesInsideTheFolder) {
  const test::TempDir pasta;
  for (const char* nome : {"b.xml", "A.XML", "a.txt", ".oculto.txt", ".oculto.xml", "c.xmlx"})
    pasta.write(nome, "x");
  const PastaTrabalhos drop(pasta.path());
  std::vector<std::string> nomes;
  const auto todos = [](std::string_view) { return true; };
  for (const EntradaPasta& entrada : drop.ListarXML(todos)) nomes.push_back(entrada.nome);
  // A leading dot does not hide an XML file, and c.xmlx stays out because the extension must match
  // in full.
  EXPECT_EQ(nomes, (std::vector<std::string>{".oculto.xml", "A.XML", "b.xml"}));
  // Here .oculto.txt is left out, unlike its XML counterpart above.
  ASSERT_EQ(drop.ListarTexto(todos).size(), 1u);
  EXPECT_EQ(drop.ListarTexto(todos)[0].nome, "a.txt");
  EXPECT_TRUE(drop.ListarXML([](std::string_view nome) { return nome == "b.xml"; }).size() == 1);

  EXPECT_EQ(drop.Arquivo("x-sat.xml"), pasta.path() / "x-sat.xml");
  for (const char* nome : {"../x-sat.xml", "..\\..\\x-sat.xml", "..", ""}) {
    EXPECT_NE(test::errorMessage([&] { drop.Arquivo(nome); }), "(nenhum erro)") << nome;
  }
}

TEST(ArquivosEmEscrita, OnlyFilesThatStoppedChangingAreTaken) {
  const auto agora = std::filesystem::file_time_type::clock::now();
  const auto entrada = [&](std::uintmax_t tamanho, auto idade) {
    return EntradaPasta{"/p/a-sat.xml", "a-sat.xml", tamanho, agora - idade};
  };
  ArquivosEmEscrita emEscrita;
  EXPECT_EQ(emEscrita.Prontos({entrada(10, 5s)}, agora).size(), 1u) << "old when first seen";
  // Same time but 20 bytes instead of 10: the changed size alone holds the file back for a pass.
  EXPECT_EQ(emEscrita.Prontos({entrada(20, 5s)}, agora).size(), 0u) << "grew since";
  EXPECT_EQ(emEscrita.Prontos({entrada(20, 5s)}, agora).size(), 1u);

  ArquivosEmEscrita recente;
  EXPECT_EQ(recente.Prontos({entrada(10, 200ms)}, agora).size(), 0u) << "changed just now";
  EXPECT_EQ(recente.Prontos({entrada(10, 200ms)}, agora + 1s).size(), 1u);

  ArquivosEmEscrita futuro;  // a clock behind the file's
  EXPECT_EQ(futuro.Prontos({entrada(10, -1h)}, agora).size(), 0u);
  // agora has not moved, so the second identical sighting releases the file, not its age.
  EXPECT_EQ(futuro.Prontos({entrada(10, -1h)}, agora).size(), 1u) << "unchanged for one pass";
}

}  // namespace
}  // namespace bobinix
