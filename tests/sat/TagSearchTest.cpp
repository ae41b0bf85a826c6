#include "sat/TagSearch.h"

#include "sat/Leitor.h"

#include <gtest/gtest.h>

#include <string>

namespace bobinix {
namespace {

constexpr size_t npos = TagWindow::npos;

struct Busca {
  TagForm form;
  const char* name;
  bool caseBlind;
  size_t from;
  size_t limit;
  size_t expected;
};

// The index must answer exactly as a search of the text does, inside a
// window that starts anywhere in the indexed text.
TEST(TagSearch, TheIndexAnswersAsTheTextDoes) {
  const std::string text =
      "xx<det nItem=\"1\"><Prod>a</prod><prod>b</prod><ns:prod>c</ns:prod></det>"
      "<det nItem=\"2\"><vProd>1.00</vProd><PROD >d</PROD></det";
  const Busca buscas[] = {
      {TagForm::opening, "prod", false, 0, npos, 31},
      {TagForm::opening, "PROD", true, 0, npos, 17},
      {TagForm::closing, "prod", false, 0, npos, 24},
      {TagForm::closing, "PROD", true, 25, npos, 38},
      {TagForm::openingColon, "ns", false, 0, npos, 45},
      {TagForm::closingColon, "ns", false, 0, npos, 55},
      {TagForm::openingSpace, "det", false, 3, npos, 71},
      {TagForm::openingSpace, "PROD", true, 0, npos, 105},
      {TagForm::opening, "prod", false, 0, 36, npos},  // lies past the limit
      {TagForm::opening, "prod", false, 0, 37, 31},
      {TagForm::closing, "det", false, 80, npos, npos},  // the last one never closes
      {TagForm::opening, "vprod", false, 0, npos, npos},
      {TagForm::opening, "VPROD", true, 0, npos, 86},
      {TagForm::opening, "det nItem=\"2\"", false, 0, npos, 71},  // not a plain name
      {TagForm::opening, "prod", false, 200, npos, npos},
  };
  const TagIndex index(text);
  for (const size_t offset : {size_t{0}, size_t{2}, size_t{18}}) {
    const std::string_view window = std::string_view(text).substr(offset);
    for (const Busca& busca : buscas) {
      SCOPED_TRACE(std::string(busca.name) + " from offset " + std::to_string(offset));
      const size_t from = busca.from;
      const size_t limit = busca.limit == npos ? npos : busca.limit - std::min(busca.limit, offset);
      const size_t direct =
          TagWindow(window).find(busca.form, busca.name, busca.caseBlind, from, limit);
      const size_t indexed = TagWindow(window, &index, offset)
                                 .find(busca.form, busca.name, busca.caseBlind, from, limit);
      EXPECT_EQ(indexed, direct);
      if (offset == 0) {
        EXPECT_EQ(direct, busca.expected);
      }
    }
  }
}

// A hostile text with a new name in every tag would make an index a
// hundred times its size: past a document's worth of names it has none,
// and the reader searches the text itself with the same results.
TEST(TagSearch, ATextWithMoreNamesThanAnyDocumentIsSearchedWithoutIndex) {
  std::string text = "<doc><campo>antes</campo>";
  for (size_t i = 0; i <= TagIndex::kMaximoNomes; ++i) text += "<t" + std::to_string(i) + ">";
  text += "<fim>x</fim></doc>";
  EXPECT_FALSE(TagIndex(text).completo());
  EXPECT_TRUE(TagIndex("<doc><campo>antes</campo></doc>").completo());

  TLeitor leitor;
  leitor.SetArquivo(text);
  ASSERT_FALSE(leitor.ExtraiGrupo(1, "doc").empty());
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, "CAMPO").asString(), "antes");
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, "fim").asString(), "x");
}

}  // namespace
}  // namespace bobinix
