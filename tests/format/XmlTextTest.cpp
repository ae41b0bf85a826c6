#include "format/XmlText.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Ansi.h"

namespace bobinix {
namespace {

const std::string kUtf8Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const std::string kLatinDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

TEST(XmlText, XMLEhUTF8LooksAtTheDeclaration) {
  EXPECT_TRUE(XMLEhUTF8(kUtf8Declaration + "<CFe/>"));
  EXPECT_TRUE(XMLEhUTF8("<?xml version='1.0' encoding='utf-8'?><CFe/>"));
  EXPECT_FALSE(XMLEhUTF8(kLatinDeclaration + "<CFe/>"));
  // The "utf-8" stands in a comment, outside the declaration, so it does not count.
  EXPECT_FALSE(XMLEhUTF8("<!-- utf-8 --><?xml encoding=\"x\"?>"));
  // Only the first 50 characters count.
  EXPECT_FALSE(XMLEhUTF8(std::string(50, ' ') + kUtf8Declaration));
}

TEST(XmlText, ConverteXMLNativo) {
  const std::string body = "<CFe><xNome>Padaria São João</xNome></CFe>";
  // The result carries no declaration, because "UTF-8" would be untrue of the converted bytes.
  EXPECT_EQ(ConverteXMLNativo(kUtf8Declaration + body), ansi(body));
  // Declared otherwise: unchanged, declaration and all.
  const std::string latin = kLatinDeclaration + ansi(body);
  EXPECT_EQ(ConverteXMLNativo(latin), latin);
  // Declared UTF-8 but written in 1252: the bytes stay as they are.
  EXPECT_EQ(ConverteXMLNativo(kUtf8Declaration + ansi(body)), ansi(body));
  EXPECT_EQ(ConverteXMLNativo(kUtf8Declaration), "");
}

// XML reads a document that declares no encoding as UTF-8: so does the
// program, unless the bytes are not UTF-8 at all. A declared 8-bit encoding
// is honoured even where its bytes would also read as UTF-8.
TEST(XmlText, ConverteXMLNativoReadsUndeclaredUtf8AsUtf8) {
  const std::string body = "<CFe><xNome>João</xNome></CFe>";
  const std::string bom = "\xEF\xBB\xBF";
  const std::string semCodificacao = "<?xml version=\"1.0\"?>";
  const struct {
    const char* caso;
    std::string xml;
    std::string esperado;
  } casos[] = {
      {"sem declaração", body, ansi(body)},
      {"declaração sem codificação", semCodificacao + "\r\n" + body, "\r\n" + ansi(body)},
      {"BOM sem declaração", bom + body, ansi(body)},
      {"BOM e UTF-8 declarado", bom + kUtf8Declaration + body, ansi(body)},
      {"sem declaração, em Latin-1", ansi(body), ansi(body)},
      {"ISO-8859-1 declarado", kLatinDeclaration + body, kLatinDeclaration + body},
      {"windows-1252 declarado", "<?xml version='1.0' encoding='windows-1252'?>" + body,
       "<?xml version='1.0' encoding='windows-1252'?>" + body},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(ConverteXMLNativo(caso.xml), caso.esperado) << caso.caso;
  }
}

TEST(XmlText, ConverteXMLParaUTF8) {
  const std::string body = "<xNome>Padaria São João</xNome>";
  EXPECT_EQ(ConverteXMLParaUTF8(ansi(body)), kUtf8Declaration + body);
  // Text already declared as UTF-8 is not encoded again, which would spoil its accented letters.
  EXPECT_EQ(ConverteXMLParaUTF8(kUtf8Declaration + body), kUtf8Declaration + body);
  // The old declaration would name the old encoding: the new one replaces it.
  EXPECT_EQ(ConverteXMLParaUTF8(kLatinDeclaration + "\r\n" + ansi(body)),
            kUtf8Declaration + "\r\n" + body);
}

TEST(XmlText, TrataEntidadesDecodes) {
  struct Case {
    std::string text;
    bool utf8;
    std::string expected;
  };
  const Case cases[] = {
      {"&lt;a&gt; &amp; &quot;x&quot; &#39;y&apos;", false, "<a> & \"x\" 'y'"},
      {"P&atilde;o de a&ccedil;&uacute;car &Eacute; &Uuml;", false, ansi("Pão de açúcar É Ü")},
      {"João &amp; Maria", true, ansi("João & Maria")},
      {ansi("João"), true, ansi("João")},
      // One pass: a decoded "&" does not start another entity.
      {"&amp;lt;", false, "&lt;"},
      {"&nbsp; & &amp", false, "&nbsp; & &amp"},
  };
  // The second argument selects decoding. With utf8 set the text is also taken from UTF-8 to ANSI,
  // but bytes that are not valid UTF-8, as in ansi("João"), stay as they are.
  for (const Case& c : cases) EXPECT_EQ(TrataEntidades(c.text, true, c.utf8), c.expected) << c.text;
}

TEST(XmlText, DecodificaLetrasNomeadasLeavesTheMarkupEntities) {
  EXPECT_EQ(DecodificaLetrasNomeadas("&lt;a&gt; &amp;ccedil; &ccedil;&apos;&quot;", false),
            ansi("&lt;a&gt; &amp;ccedil; ç'&quot;"));
  EXPECT_EQ(DecodificaLetrasNomeadas("Jo\xC3\xA3o &atilde;", true), ansi("João ã"));
}

TEST(XmlText, TrataEntidadesEncodes) {
  EXPECT_EQ(TrataEntidades("<a href='x'>\"&\"</a>", false, false),
            "&lt;a href=&#39;x&#39;&gt;&quot;&amp;&quot;&lt;/a&gt;");
  // The text already holds an entity: "&lt;" is encoded to "&amp;lt;", and a single decoding pass
  // brings back "&lt;" and not "<".
  const std::string text = ansi("R&D <ação> &lt;");
  EXPECT_EQ(TrataEntidades(TrataEntidades(text, false, false), true, false), text);
}

}  // namespace
}  // namespace bobinix
