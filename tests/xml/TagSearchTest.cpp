#include "xml/TagSearch.h"

#include "xml/Leitor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
      "<det nItem=\"2\"><vProd>1.00</vProd><PROD >d</PROD></det"
      "<det\r\n nItem=\"3\"><prod\t>e</prod\r\n><x/><x />";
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
      // White space stands where a blank does, and may come before ">".
      {TagForm::opening, "PROD", true, 90, npos, 105},
      {TagForm::openingSpace, "det", false, 80, npos, 125},
      {TagForm::opening, "prod", false, 100, npos, 142},
      {TagForm::closing, "prod", false, 100, npos, 150},
      {TagForm::closing, "det", false, 80, npos, npos},  // "</det<" is no tag
      {TagForm::opening, "x", false, 0, npos, npos},     // whole elements "<x/>", "<x />"
      {TagForm::openingSpace, "x", false, 0, npos, 163},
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

// The items of a document with line breaks are read on a copy without them;
// its index, made from the document's, must answer as one made from the copy.
TEST(TagSearch, AnIndexMadeFromTheDocumentsAnswersAsTheCopysOwn) {
  const std::string text =
      "<NFe>\r\n<det nItem=\"1\">\r\n<prod><vProd>1.00</vProd>\r\n</prod>\r\n</det>\r\n"
      "<det nItem=\"2\"><ns:x>a\r\nb</ns:x><PROD >\r\n</PROD><y\t>1</y \t></det>\r\n"
      "<total><vProd>";
  // Parts that end inside "<vProd>", before the ">" of "</y \t>" and of "<y\t>".
  for (const auto& [begin, end] : {std::pair<size_t, size_t>{7, text.size() - 8},
                                   {0, text.size()},
                                   {20, text.size() - 3},
                                   {20, text.find("</y \t") + 5},
                                   {20, text.find("<y\t") + 3}}) {
    const size_t lastOpen = text.rfind('<', end - 1);
    const size_t cutTag = text.find('>', lastOpen) < end ? std::string::npos : lastOpen;
    std::string copy;
    std::vector<size_t> removed;
    for (size_t at = begin; at < end; ++at) {
      if (text.compare(at, 2, "\r\n") == 0 && at + 2 <= end) {
        removed.push_back(at++);
      } else {
        copy += text[at];
      }
    }
    const TagIndex source(text);
    const TagIndex derived(source, begin, end, removed, cutTag);
    const TagIndex fresh(copy);
    for (const char* name :
         {"det", "prod", "PROD", "vProd", "VPROD", "ns", "total", "NFe", "x", "y"}) {
      for (int form = 0; form < kTagForms; ++form) {
        for (const size_t from : {size_t{0}, size_t{30}, size_t{90}}) {
          SCOPED_TRACE(std::string(name) + " form " + std::to_string(form) + " from " +
                       std::to_string(from) + " part " + std::to_string(begin) + "-" +
                       std::to_string(end));
          const auto tagForm = static_cast<TagForm>(form);
          const size_t expected = TagWindow(copy).find(tagForm, name, false, from);
          EXPECT_EQ(TagWindow(copy, &fresh).find(tagForm, name, false, from), expected);
          EXPECT_EQ(TagWindow(copy, &derived).find(tagForm, name, false, from), expected);
          EXPECT_EQ(TagWindow(copy, &derived).find(tagForm, name, true, from),
                    TagWindow(copy).find(tagForm, name, true, from));
        }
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
