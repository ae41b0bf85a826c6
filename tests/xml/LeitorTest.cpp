/*
 * Pins down how TLeitor reads fiscal XML. A document is set first, ExtraiGrupo() then brings a
 * group into a numbered level, and fields and attributes are read from the group extracted last.
 * Level 1 searches the document and level 2 the group held in level 1, so the order of the
 * extractions matters. Dates, character references and malformed input have their own cases, as do
 * the helpers that need no reader: UTC offsets, hex text and enum code tables.
 */
#include "xml/Leitor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/DateTime.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"
#include "xml/Codigos.h"
#include "xml/FieldConversion.h"

namespace bobinix {
namespace {

// Several tests lean on its details: versaoSB in single quotes, two MP groups inside pgto, and
// emit with a CNPJ ahead of dest with a CPF.
constexpr const char* kCFe =
    "<CFe><infCFe Id=\"CFe35\" versao=\"0.07\" versaoSB='010000'>"
    "<ide><cUF>35</cUF><nCFe>000123</nCFe><dEmi>20190131</dEmi><hEmi>235959</hEmi></ide>"
    "<emit><CNPJ>61099008000141</CNPJ><xNome>ARROZ &amp; FEIJAO</xNome></emit>"
    "<dest><CPF>12345678909</CPF></dest>"
    "<pgto><MP><cMP>01</cMP><vMP>10.00</vMP></MP><MP><cMP>03</cMP><vMP>5,50</vMP></MP></pgto>"
    "</infCFe></CFe>";

// The reader holds the document but no group yet; a test must call ExtraiGrupo() before it reads
// fields.
TLeitor readerOf(const std::string& xml) {
  TLeitor leitor;
  leitor.SetArquivo(xml);
  return leitor;
}

TEST(LeitorGrupos, LevelOneGroupRunsFromStartTagThroughEndTag) {
  TLeitor leitor = readerOf(kCFe);
  const std::string ide = leitor.ExtraiGrupo(1, "ide");
  EXPECT_EQ(ide,
            "<ide><cUF>35</cUF><nCFe>000123</nCFe><dEmi>20190131</dEmi><hEmi>235959</hEmi></ide>");
  EXPECT_EQ(leitor.Grupo(), ide);
  // A start tag with attributes is found too.
  EXPECT_TRUE(leitor.ExtraiGrupo(1, "infCFe").starts_with("<infCFe Id="));
}

TEST(LeitorGrupos, OccurrencesAreCountedInsideTheLevelAbove) {
  TLeitor leitor = readerOf(kCFe);
  ASSERT_FALSE(leitor.ExtraiGrupo(1, "pgto").empty());
  // The fourth argument is the occurrence, counted from 1 within pgto. Asking for the first after
  // the missing third shows that each search counts afresh and that a failure leaves level 1
  // usable.
  EXPECT_EQ(leitor.ExtraiGrupo(2, "MP", "", 2), "<MP><cMP>03</cMP><vMP>5,50</vMP></MP>");
  EXPECT_EQ(leitor.ExtraiGrupo(2, "MP", "", 3), "");
  EXPECT_EQ(leitor.ExtraiGrupo(2, "MP", "", 1), "<MP><cMP>01</cMP><vMP>10.00</vMP></MP>");
}

// Fields are read from Grupo(), which a failure empties. xNome therefore reads as empty, although
// level 1 still holds the emit group that has one; otherwise a missing group would lend its fields
// from the one before.
TEST(LeitorGrupos, FailedExtractionKeepsTheSlotAndEmptiesGrupo) {
  TLeitor leitor = readerOf(kCFe);
  ASSERT_FALSE(leitor.ExtraiGrupo(1, "emit").empty());
  EXPECT_EQ(leitor.ExtraiGrupo(1, "entrega"), "");
  EXPECT_EQ(leitor.Grupo(), "");
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, "xNome").asString(), "");
  EXPECT_TRUE(leitor.Nivel(1).starts_with("<emit>"));
}

TEST(LeitorGrupos, StartTagWithAttributeTextIsMatchedLiterally) {
  // The third argument names the end tag, since the first carries attribute text that no end tag
  // has. The first </det> closes item 1 and stands before item 2 begins, so item 2 comes back
  // empty.
  TLeitor leitor = readerOf("<a><det nItem=\"1\"><x>1</x></det><det nItem=\"2\"></det></a>");
  EXPECT_EQ(leitor.ExtraiGrupo(1, "det nItem=\"2\"", "det"), "");  // cut at the first </det>
  EXPECT_EQ(leitor.ExtraiGrupo(1, "det nItem=\"1\"", "det"), "<det nItem=\"1\"><x>1</x></det>");
  leitor.SetArquivo("<g><ns:det><x>1</x></det:ns></g>");
  EXPECT_EQ(leitor.ExtraiGrupo(1, "det"), "");  // start tags must not carry a prefix
}

// XML white space (blank, tab, CR, LF) after a tag's name and between its
// attributes reads as a blank does, in start and end tags, of groups and
// fields alike; "<infCFe\r\n Id=..." is how a real SAT writes them.
TEST(LeitorGrupos, WhiteSpaceInTagsReadsAsABlankDoes) {
  for (const std::string_view branco : {" ", "\t", "\r\n", "\n  \t"}) {
    const std::string b(branco);
    SCOPED_TRACE(testing::PrintToString(b));
    TLeitor leitor =
        readerOf("<CFe><infCFe" + b + "Id" + b + "=" + b + "\"CFe35\"" + b + "chCanc='CFe34'" + b +
                 "><ide" + b + "><nCFe" + b + ">7</nCFe" + b + "></ide" + b + "><Reference" + b +
                 "URI=\"#CFe35\"/></infCFe" + b + "></CFe>");
    ASSERT_FALSE(leitor.ExtraiGrupo(1, "infCFe").empty());
    EXPECT_EQ(leitor.LeAtributo("Id"), "CFe35");
    EXPECT_EQ(leitor.LeAtributo("chCanc"), "CFe34");
    // An element's name may stand before the attribute's. The blank between them in the request
    // matches whichever white space the document has there.
    EXPECT_EQ(leitor.LeAtributo("Reference URI="), "#CFe35");
    // White space is only tolerated in the search; the group is returned with it as written.
    EXPECT_EQ(leitor.ExtraiGrupo(2, "ide"),
              "<ide" + b + "><nCFe" + b + ">7</nCFe" + b + "></ide" + b + ">");
    EXPECT_EQ(leitor.LeInteiro("nCFe"), 7);
  }
}

// A group whose start tag is there but whose end tag is not cannot be read:
// it is refused rather than read as absent. An element that closes itself
// is whole, and empty.
TEST(LeitorGrupos, AGroupThatNeverClosesIsRefused) {
  // Only the occurrence asked for has to close: the first MP is read although the second never
  // ends. dest and entrega close themselves, with and without a blank before the slash.
  TLeitor leitor =
      readerOf("<CFe><ide><nCFe>1</nCFe></ide><dest/><entrega /><MP>1</MP><MP>2</CFe>");
  EXPECT_EQ(leitor.ExtraiGrupo(1, "dest"), "");
  EXPECT_EQ(leitor.ExtraiGrupo(1, "entrega"), "");
  EXPECT_EQ(leitor.ExtraiGrupo(1, "MP", "", 1), "<MP>1</MP>");
  EXPECT_EQ(test::errorMessage<Exception>([&] { leitor.ExtraiGrupo(1, "MP", "", 2); }),
            ansi("O grupo <MP> do XML não se fecha: falta </MP>"));
  // ide is whole, so the first extraction works. The missing end tag is noticed only when total
  // itself is asked for.
  leitor.SetArquivo("<CFe><ide><nCFe>1</nCFe><total></ide></CFe>");
  ASSERT_FALSE(leitor.ExtraiGrupo(1, "ide").empty());
  EXPECT_THROW(leitor.ExtraiGrupo(2, "total"), Exception);
}

TEST(LeitorGrupos, GroupTagsAreCaseSensitive) {
  // Unlike fields, which are found in any letter case.
  TLeitor leitor = readerOf(kCFe);
  EXPECT_EQ(leitor.ExtraiGrupo(1, "IDE"), "");
}

TEST(LeitorCampos, IntegersKeepOnlyTheirDigits) {
  // Signs and separators are dropped, not interpreted: "-5" gives 5 and "1.5" gives 15.
  // 99999999999 does not fit in 32 bits and gives 0, as do text without digits and an absent tag.
  TLeitor leitor = readerOf("<g><a>000123</a><b>-5</b><c>1.5</c><d>99999999999</d><e>x</e></g>");
  leitor.ExtraiGrupo(1, "g");
  const struct {
    const char* tag;
    int32_t value;
  } cases[] = {{"a", 123}, {"b", 5}, {"c", 15}, {"d", 0}, {"e", 0}, {"absent", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(leitor.LeCampo(TipoCampo::ctInteiro, c.tag), FieldValue(c.value)) << c.tag;
  }
}

TEST(LeitorCampos, DecimalsTakeEitherPointAndNeverFail) {
  // One separator, point or comma, is the decimal one. "1.234,56" has both and gives 0, not
  // 1234.56 and not an error. An empty field gives an integer zero.
  TLeitor leitor = readerOf("<g><a>10.50</a><b>10,50</b><c>1.234,56</c><d></d></g>");
  leitor.ExtraiGrupo(1, "g");
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctDecimal, "a"), FieldValue(10.5));
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctDecimal, "b"), FieldValue(10.5));
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctDecimal, "c").asDouble(), 0.0);
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctDecimal, "d"), FieldValue(int32_t{0}));
}

// Character references are code points, written in 1252 ("?" outside it);
// a CDATA section is text as it stands.
TEST(LeitorCampos, TextIsDecodedOnceAndTrimmed) {
  // One pass only: "&amp;amp;" becomes "&amp;" and stops there. In 1252 the euro sign is byte 80,
  // reached from &#x20AC;, &#8364; and &#128; alike, while &#20013; has no place and becomes "?".
  // Broken hexadecimal references lose their marks ("&#xZZ;" gives "ZZ"), but broken decimal ones
  // and a loose "&" stay as written. A CDATA section without an end runs to the end of the field.
  TLeitor leitor = readerOf(
      "<g><a> ARROZ &amp; FEIJAO </a><b>CAF&#xC9;</b><c>A &amp;amp; B</c>"
      "<d>&amp;lt;</d><e>&#x20AC;x</e><f>&#xZZ;</f><h>&#x41</h>"
      "<i>A&#231;&#227;O &#8364;&#128; &#20013; &#39;&apos;</i><j>&#12x; &#; & &amp</j>"
      "<k> <![CDATA[A &amp; B <c>]]> &amp; D </k><l><![CDATA[sem fim</l></g>");
  leitor.ExtraiGrupo(1, "g");
  const struct {
    const char* tag;
    std::string text;
  } cases[] = {{"a", "ARROZ & FEIJAO"},
               {"b", "CAF\xC9"},
               {"c", "A &amp; B"},
               {"d", "&lt;"},
               {"e", "\x80x"},
               {"f", "ZZ"},
               {"h", "A"},
               {"i", "A\xE7\xE3O \x80\x80 ? ''"},
               {"j", "&#12x; &#; & &amp"},
               {"k", "A &amp; B <c> & D"},
               {"l", "sem fim"}};
  for (const auto& c : cases) {
    EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, c.tag).asString(), c.text) << c.tag;
  }
  // The raw kind still trims the blanks at the ends, but leaves the references undecoded.
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTextoBruto, "a").asString(), "ARROZ &amp; FEIJAO");
}

TEST(LeitorCampos, FieldTagsMatchInAnyLetterCase) {
  // Start tag, end tag and the name asked for are each in a different letter case.
  TLeitor leitor = readerOf("<det><xprod>Arroz Tipo 1</XPROD></det>");
  leitor.ExtraiGrupo(1, "det");
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, "xProd").asString(), "Arroz Tipo 1");
}

TEST(LeitorCampos, StopTagHidesFieldsThatComeAfterIt) {
  // The third argument is a tag at which the search stops. The emitter's CNPJ comes before dest
  // and is found; the CPF lies inside dest and is not, so a customer's number cannot pass for the
  // emitter's.
  TLeitor leitor = readerOf(kCFe);
  leitor.ExtraiGrupo(1, "infCFe");
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, "CNPJ", "dest").asString(), "61099008000141");
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, "CPF", "dest").asString(), "");
  // The search ends where dest starts instead of jumping over it: a CNPJ after </dest> is hidden
  // too.
  leitor.SetArquivo("<g><dest><CPF>2</CPF></dest><CNPJ>1</CNPJ></g>");
  leitor.ExtraiGrupo(1, "g");
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, "CNPJ", "dest").asString(), "");
}

TEST(LeitorCampos, CnpjOrCpf) {
  // emit has only a CNPJ and dest only a CPF, so each call must find the one that is there.
  TLeitor leitor = readerOf(kCFe);
  leitor.ExtraiGrupo(1, "emit");
  EXPECT_EQ(leitor.LeCNPJouCPF(), "61099008000141");
  leitor.ExtraiGrupo(1, "dest");
  EXPECT_EQ(leitor.LeCNPJouCPF(), "12345678909");
}

TEST(LeitorDatas, EveryKindReadsItsLayout) {
  TLeitor leitor = readerOf(
      "<g><d>2019-01-31</d><dh>2019-01-31T23:59:58-03:00</dh><dhbr>31/01/2019 23:59:58</dhbr>"
      "<h>23:59:58</h><dc>20190131</dc><hc>235958</hc><br>31/01/2019</br>"
      "<dhc>20190131235958</dhc></g>");
  leitor.ExtraiGrupo(1, "g");
  // Date and time are numbers that add up to a date-time. The "-03:00" in dh must not shift the
  // clock: 23:59:58 is expected as written. ctDataHora also takes the Brazilian layout.
  const DateTime date = encodeDate(2019, 1, 31);
  const DateTime time = encodeTime(23, 59, 58);
  const struct {
    TipoCampo tipo;
    const char* tag;
    DateTime value;
  } cases[] = {
      {TipoCampo::ctData, "d", date},
      {TipoCampo::ctDataHora, "dh", date + time},
      {TipoCampo::ctDataHora, "dhbr", date + time},
      {TipoCampo::ctHora, "h", time},
      {TipoCampo::ctDataCompacta, "dc", date},
      {TipoCampo::ctHoraCompacta, "hc", time},
      {TipoCampo::ctDataBR, "br", date},
      {TipoCampo::ctDataHoraCompacta, "dhc", date + time},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(leitor.LeCampo(c.tipo, c.tag).asDateTime(), c.value) << c.tag;
  }
  // An absent field is no error: it gives an integer zero, whereas malformed text raises.
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctDataHora, "absent"), FieldValue(int32_t{0}));
}

// The offset a date-time was written with is the document's, not the
// computer's: the NFC-e QR code repeats it.
TEST(LeitorDatas, OffsetFromUTCAsWritten) {
  // Minutes from UTC: "+05:30" is 5 * 60 + 30 = 330. Blanks around the text and fractions of a
  // second do not disturb it. "Z" is a real offset of 0, different from no value, which stands for
  // a missing, badly written or out-of-range offset.
  const struct {
    const char* texto;
    std::optional<int> minutos;
  } casos[] = {
      {"2015-11-13T11:08:02-02:00", -120},  {"2015-11-13T11:08:02-05:00", -300},
      {" 2019-07-01T12:00:00+05:30 ", 330}, {"2019-07-01T12:00:00.250-03:00", -180},
      {"2019-07-01T12:00:00Z", 0},          {"2019-07-01T12:00:00+00:00", 0},
      {"2019-07-01T12:00:00", {}},          {"2019-07-01", {}},
      {"2019-07-01T12:00:00-3:00", {}},     {"2019-07-01T12:00:00-03h00", {}},
      {"2019-07-01T12:00:00-99:00", {}},    {"", {}},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(FusoHorarioXML(caso.texto), caso.minutos) << caso.texto;
  }
}

TEST(LeitorDatas, ImpossibleOrMalformedDatesRaise) {
  // a is 31 February, b lacks the zero of its month, c has hour 25, d is a digit short and e has a
  // letter O for a zero. f and h carry signs that an ordinary number conversion would accept.
  TLeitor leitor = readerOf(
      "<g><a>20190231</a><b>2019-1-31</b><c>25:00:00</c><d>2019013</d><e>2O190131</e>"
      "<f>+2019131</f><h>-0:00:00</h></g>");
  leitor.ExtraiGrupo(1, "g");
  EXPECT_THROW(leitor.LeCampo(TipoCampo::ctDataCompacta, "a"), EConvertError);
  EXPECT_THROW(leitor.LeCampo(TipoCampo::ctData, "b"), EConvertError);
  EXPECT_THROW(leitor.LeCampo(TipoCampo::ctHora, "c"), EConvertError);
  EXPECT_THROW(leitor.LeCampo(TipoCampo::ctDataCompacta, "d"), EConvertError);
  EXPECT_THROW(leitor.LeCampo(TipoCampo::ctDataCompacta, "e"), EConvertError);
  EXPECT_THROW(leitor.LeCampo(TipoCampo::ctDataCompacta, "f"), EConvertError);
  EXPECT_THROW(leitor.LeCampo(TipoCampo::ctHora, "h"), EConvertError);
  // The message quotes the field's text as written, which helps to find it in the document.
  EXPECT_EQ(
      test::errorMessage<EConvertError>([&] { leitor.LeCampo(TipoCampo::ctDataCompacta, "a"); }),
      ansi("'20190231' não é uma data válida"));
}

TEST(LeitorCampos, UnknownKindNamesTheTag) {
  TLeitor leitor = readerOf("<g><nCFe>1</nCFe></g>");
  leitor.ExtraiGrupo(1, "g");
  // 99 is no kind of field, so the cast reaches the branch for unknown kinds. The message has the
  // tag in capitals, then the content.
  EXPECT_EQ(
      test::errorMessage<Exception>([&] { leitor.LeCampo(static_cast<TipoCampo>(99), "nCFe"); }),
      ansi("Tag <NCFE> com conteúdo inválido. 1"));
}

TEST(LeitorAtributos, QuotesOfEitherKind) {
  TLeitor leitor = readerOf(kCFe);
  leitor.ExtraiGrupo(1, "infCFe");
  EXPECT_EQ(leitor.LeAtributo("versao"), "0.07");
  EXPECT_EQ(leitor.LeAtributo("versaoSB"), "010000");
  // A name with its "=" works as one without it.
  EXPECT_EQ(leitor.LeAtributo("Id="), "CFe35");
  EXPECT_EQ(leitor.LeAtributo("ausente"), "");
  // A blank name must find nothing, although blanks stand before each attribute.
  EXPECT_EQ(leitor.LeAtributo(" "), "");
}

TEST(LeitorAtributos, TagNameMovesTheSearchAndBrokenValuesAreEmpty) {
  TLeitor leitor =
      readerOf("<g><a versao=\"1\"/><b versao = ' 2' x=\"&lt;\"/><c v=\"\"/><d w=\"open/></g>");
  leitor.ExtraiGrupo(1, "g");
  // Without a tag name the first versao in the group answers, here the one of a; "<b" makes the
  // search begin at b.
  EXPECT_EQ(leitor.LeAtributo("versao"), "1");
  EXPECT_EQ(leitor.LeAtributo("versao", "<b"), "2");  // leading blank of the value dropped
  // References are decoded in attributes as in fields.
  EXPECT_EQ(leitor.LeAtributo("x"), "<");
  EXPECT_EQ(leitor.LeAtributo("v"), "");
  // The value of w has no closing quote; it is empty rather than the rest of the group.
  EXPECT_EQ(leitor.LeAtributo("w"), "");
}

TEST(LeitorArquivo, LinesAreJoinedByCrLf) {
  test::TempDir dir;
  const auto path = dir / "doc.xml";
  // Binary mode keeps the mixed line ends as written; in text mode Windows would turn each "\n"
  // into "\r\n".
  std::ofstream(path, std::ios::binary) << "<a>\n<b>1</b>\r\n</a>\n";
  TLeitor leitor;
  EXPECT_TRUE(leitor.LeArquivo(path.string()));
  // A lone LF and a CR LF both become CR LF, and the break at the end of the file is dropped.
  EXPECT_EQ(leitor.Arquivo(), "<a>\r\n<b>1</b>\r\n</a>");
  EXPECT_THROW(leitor.LeArquivo((dir / "nada.xml").string()), EFileError);
}

// Items are read on the document's part without line breaks; afterwards the
// document, its groups and its index are back. A break inside a tag joins
// the tag up (its index cannot come from the document's then).
TEST(LeitorArquivo, APartWithoutLineBreaksStandsInForTheDocumentForAWhile) {
  // The first part has breaks between tags and inside a value. The second also has one in the
  // middle of a tag's name, "v" and "Prod", which must join into vProd.
  for (const std::string_view itens :
       {"<det nItem=\"1\">\r\n<vProd>5</vProd>\r\n<x>1\r\n2</x>\r\n</det>\r\n",
        "<det nItem=\"1\"><v\r\nProd>5</vProd><x>1\r\n2</x></det>"}) {
    SCOPED_TRACE(std::string(itens));
    const std::string documento = "<NFe>\r\n" + std::string(itens) + "<total>9</total></NFe>";
    TLeitor leitor;
    leitor.SetArquivo(documento);
    ASSERT_EQ(leitor.ExtraiGrupo(1, "NFe"), documento);
    {
      // The part starts at 7, right after "<NFe>" (5 bytes) and its line break (2). parte has to
      // be a named object: the replacement lasts until its block ends.
      const TLeitor::TrechoSemQuebras parte(leitor, 7, itens.size());
      EXPECT_EQ(leitor.Arquivo().find("\r\n"), std::string::npos);
      ASSERT_FALSE(leitor.ExtraiGrupo(1, "det nItem=\"1\"", "det").empty());
      EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, "vProd").asString(), "5");
      // Breaks inside a value go as well, with no blank left in their place.
      EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, "x").asString(), "12");
      // total stands after the part, so it cannot be found for now.
      EXPECT_TRUE(leitor.ExtraiGrupo(1, "total").empty());
    }
    // With parte gone, the text must be back byte for byte, and total can be found again.
    EXPECT_EQ(leitor.Arquivo(), documento);
    EXPECT_EQ(leitor.ExtraiGrupo(1, "total"), "<total>9</total>");
    EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, "total").asString(), "9");
  }
}

// "20AC" is two bytes, a blank and AC, not one code point. The last digit of an odd count is
// ignored, so "414" gives only 41, and a character that is no hex digit gives no value at all.
TEST(LeitorHex, PairsOfDigits) {
  EXPECT_EQ(TLeitor::HexParaTexto("E9").value(), "\xE9");
  EXPECT_EQ(TLeitor::HexParaTexto("20AC").value(), " \xAC");
  EXPECT_EQ(TLeitor::HexParaTexto("414").value(), "A");
  EXPECT_FALSE(TLeitor::HexParaTexto("G1"));
}

// Each row ties a text to a value, and the same table serves both directions.
enum class Ambiente { taProducao, taHomologacao };
constexpr CodigoEnum<Ambiente> kAmbientes[] = {{"1", Ambiente::taProducao},
                                               {"2", Ambiente::taHomologacao}};

TEST(Codigos, TextToEnumAndBack) {
  bool ok = false;
  EXPECT_EQ(TextoParaEnum<Ambiente>(ok, "2", kAmbientes), Ambiente::taHomologacao);
  EXPECT_TRUE(ok);
  // An unknown text still returns taProducao, a valid value, so only ok tells the two apart.
  EXPECT_EQ(TextoParaEnum<Ambiente>(ok, "", kAmbientes), Ambiente::taProducao);
  EXPECT_FALSE(ok);
  EXPECT_EQ(EnumParaTexto<Ambiente>(Ambiente::taHomologacao, kAmbientes), "2");
  enum class Letra { a, b };
  constexpr CodigoEnum<Letra> letras[] = {{"a", Letra::a}, {"B", Letra::b}};
  // "b" finds the row "B": letter case does not count. A value without a row gives an empty text.
  EXPECT_EQ(TextoParaEnum<Letra>(ok, "b", letras), Letra::b);
  EXPECT_EQ(EnumParaTexto<Letra>(static_cast<Letra>(7), letras), "");
}

TEST(LeitorAmostras, RealCFeAtGroupAndFieldLevel) {
  TLeitor leitor;
  leitor.SetArquivo(test::readFixture("sat/cfe-0.07-prod-desconto-item-debito.xml"));
  ASSERT_FALSE(leitor.ExtraiGrupo(1, "infCFe").empty());
  EXPECT_EQ(leitor.LeAtributo("versao"), "0.07");
  // Extracting det at level 1 replaces infCFe there, and pgto then replaces det; each is searched
  // in the whole document. MP goes to level 2 because it is sought inside pgto.
  ASSERT_FALSE(leitor.ExtraiGrupo(1, "det nItem=\"1\"", "det").empty());
  EXPECT_DOUBLE_EQ(leitor.LeCampo(TipoCampo::ctDecimal, "vDesc").asDouble(), 1.92);
  ASSERT_FALSE(leitor.ExtraiGrupo(1, "pgto").empty());
  ASSERT_FALSE(leitor.ExtraiGrupo(2, "MP").empty());
  EXPECT_EQ(leitor.LeCampo(TipoCampo::ctTexto, "cMP").asString(), "04");
}

}  // namespace
}  // namespace bobinix
