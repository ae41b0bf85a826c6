// The CF-e extrato on a receipt printer: the rules of each block on a small
// sale built in memory, read back as the tag text the driver receives.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CFeTestSupport.h"
#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Strings.h"
#include "posprinter/PosPrinterException.h"
#include "sat/BxSAT.h"
#include "sat/SATExtratoESCPOS.h"
#include "support/DataHora.h"
#include "support/MemoryPrinter.h"
#include "support/TagsEmVariasLinhas.h"
#include "support/TextoComTags.h"

namespace bobinix {
namespace {

using test::dataHora;
using test::reais;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

// Prints small sales through TBxSATExtratoESCPOS into a MemoryPrinter and checks the lines of tag
// text, or the bytes where copies and literal text matter. The fixture joins one driver, one
// extrato, a sale and a cancellation; a test changes fields or options and prints again, each
// print reflecting the state at that moment. Parameterised fixtures derived from it cover the
// consumer, item and key blocks. Expected widths follow from the driver's columns: 42 normal
// columns give 56 condensed and 21 expanded ones. The key below agrees with vendaPequena:
// 31234567000189 is its CNPJ, 900012345 its serial and 000123 its number.
const std::string kChave = "35190131234567000189599000123450001234567890";

// Returns a fresh sale by value, so a test can change its own copy freely. The amounts fit
// together: 2 units at 3.50 make 7.00, and 10.00 paid leaves 3.00 of change. It has no consumer,
// discount, observation or approximate tax, so a test that needs one of these blocks sets it
// first.
TCFe vendaPequena() {
  TCFe cfe;
  cfe.infCFe.Id = kChave;
  cfe.ide.cUF = 35;
  cfe.ide.nserieSAT = 900012345;
  cfe.ide.nCFe = 123;
  cfe.ide.DataHoraEmissao = dataHora(2019, 1, 31, 15, 30, 0);
  cfe.ide.tpAmb = TpcnTipoAmbiente::taProducao;
  cfe.ide.assinaturaQRCODE = "QRSIG==";
  cfe.emit.CNPJ = "31234567000189";
  cfe.emit.xNome = "MERCADO BOM PRECO LTDA";
  cfe.emit.xFant = "BOM PRECO";
  cfe.emit.IE = "244555666777";
  cfe.emit.IM = "9988";
  // Positional values; the empty third one is the address complement, and the last is the CEP as a
  // number.
  cfe.emit.enderEmit = {"RUA DAS FLORES", "100", "", "CENTRO", "CAMPINAS", 13010100};
  cfe.emit.cRegTrib = TpcnRegTrib::RTRegimeNormal;
  TDetCollectionItem& item = cfe.det.Add();
  item.nItem = 1;
  item.prod.cProd = "A1";
  item.prod.cEAN = "7891234567895";
  item.prod.xProd = "ARROZ";
  item.prod.uCom = "UN";
  item.prod.qCom = reais(2);
  item.prod.vUnCom = 3.5;
  item.prod.vProd = reais(7);
  cfe.total.ICMSTot.vProd = reais(7);
  cfe.total.vCFe = reais(7);
  TMPCollectionItem& dinheiro = cfe.pgto.Add();
  dinheiro.vMP = reais(10);
  cfe.pgto.vTroco = reais(3);
  return cfe;
}

// Splits at line feeds without adding an empty element for a final one: "a\nb\n" gives "a" and
// "b", and an empty text gives no lines. Blank lines in the middle are kept, since tests count
// positions from a title line.
std::vector<std::string> linhasDe(const std::string& texto) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    const size_t fim = texto.find('\n', inicio);
    // Without a further line feed fim is npos and the length is huge, which substr cuts to the
    // rest of the text.
    linhas.push_back(texto.substr(inicio, fim - inicio));
    // Needed before the increment: npos + 1 wraps to 0 and the loop would start over without end.
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return linhas;
}

// The first line that starts with the prefix, without it; "(nenhuma)" when
// there is none.
std::string depoisDe(const std::vector<std::string>& linhas, const std::string& prefixo) {
  // Returns a copy, so callers can pass the temporary result of venda() directly.
  const auto linha = std::find_if(linhas.begin(), linhas.end(),
                                  [&](const std::string& l) { return l.starts_with(prefixo); });
  return linha == linhas.end() ? "(nenhuma)" : linha->substr(prefixo.size());
}

// The common set-up: a 42-column driver that keeps its output in memory, joined to an extrato,
// with the small sale and an empty cancellation. gtest builds a new one for each test, so options
// and fields changed in one don't reach the next.
class ExtratoESCPOS : public ::testing::Test {
 protected:
  ExtratoESCPOS() {
    extrato.SetPosPrinter(&driver());
    // With Sistema and Site both empty the closing line is left out, as ClosingLineAndCut shows.
    extrato.Sistema.clear();
    // The widths in the expected texts come from this value. Tests that set 32, 40, 48 or 64
    // columns do so before printing.
    driver().ColunasFonteNormal = 42;
  }

  TBxPosPrinter& driver() { return impressora.driver; }

  // Prints anew on each call, so a field changed between two calls shows in the second result. To
  // compare several lines of one print, keep the vector.
  std::vector<std::string> venda() {
    return linhasDe(impressora.capturarTextoTags([&] { extrato.ImprimeExtratoVenda(&cfe); }));
  }
  std::vector<std::string> resumo() {
    return linhasDe(impressora.capturarTextoTags([&] { extrato.ImprimeExtratoResumo(&cfe); }));
  }
  std::vector<std::string> cancelamento() {
    return linhasDe(impressora.capturarTextoTags([&] { extrato.ImprimeExtratoCanc(&cfe, &canc); }));
  }

  // Declared before extrato and so destroyed after it: the driver outlives the extrato that points
  // to it.
  test::MemoryPrinter impressora;
  TBxSATExtratoESCPOS extrato;
  TCFe cfe = vendaPequena();
  TCFeCanc canc;
};

// Covers three missing parts: the printer, the sale and the cancellation. The expected messages go
// through ansi because the program's texts are in Windows-1252 while this source is in UTF-8.
TEST_F(ExtratoESCPOS, WithoutDriverOrDocumentNothingIsPrinted) {
  TBxSATExtratoESCPOS semDriver;
  EXPECT_THAT([&] { semDriver.ImprimeExtratoVenda(&cfe); },
              ThrowsMessage<Exception>(ansi("Componente PosPrinter não associado")));
  // The documents are taken first: without one and without TBxSAT that fails.
  EXPECT_THAT([&] { semDriver.ImprimeExtratoResumo(nullptr); },
              ThrowsMessage<Exception>(ansi("Componente BxSAT não atribuído")));
  EXPECT_THAT([&] { extrato.ImprimeExtratoCanc(&cfe, nullptr); },
              ThrowsMessage<Exception>(ansi("Componente BxSAT não atribuído")));
  // Both places are checked: nothing waits in the driver's buffer for a later print, and nothing
  // went out to the port.
  EXPECT_TRUE(driver().Buffer().empty());
  EXPECT_EQ(impressora.enviado, "");

  auto outro = std::make_unique<TBxPosPrinter>();
  semDriver.SetPosPrinter(outro.get());
  // Destroying the driver must clear the pointer held by the extrato; otherwise the next print
  // would use a dead object.
  outro.reset();
  EXPECT_EQ(semDriver.PosPrinter(), nullptr);
}

// A printer as it comes, on an Epson driver: one copy, the product code on
// one line per item, the consumer line without a document, the tax line of
// the sale, and the QR Code beside the consumer with the app's message.
TEST_F(ExtratoESCPOS, WhatAFreshPrinterPrints) {
  // A new object and not the fixture's extrato, so that Sistema and the other options keep their
  // defaults. The driver is the shared one, still at 42 columns.
  TBxSATExtratoESCPOS novo;
  novo.SetPosPrinter(&driver());
  cfe.total.vCFeLei12741 = reais(1.23);
  const std::string bytes = impressora.capturarBytes([&] { novo.ImprimeExtratoVenda(&cfe); });
  const size_t titulo = bytes.find("EXTRATO No.");
  ASSERT_NE(titulo, std::string::npos);
  // No second title in the bytes means a single copy.
  EXPECT_EQ(bytes.find("EXTRATO No.", titulo + 1), std::string::npos);

  const std::string texto = impressora.capturarTextoTags([&] { novo.ImprimeExtratoVenda(&cfe); });
  const std::vector<std::string> linhas = linhasDe(texto);
  // Description on the left, values on the right: with the blanks between them the visible text is
  // exactly 56 columns wide.
  EXPECT_THAT(linhas, Contains("</ae><c>001 A1 ARROZ                            2 UN X 3,50 7,00"));
  EXPECT_THAT(linhas, Contains(HasSubstr("Valor aproximado dos tributos deste cupom")));
  // The text beside the QR Code is broken to half the width.
  EXPECT_THAT(linhas, Contains(HasSubstr("<qrcode>")));
  // Beside the QR Code the text is wrapped, so a phrase may be split across lines. Without the
  // line feeds it can be searched whole.
  const std::string aoLado = replaceAll(texto, "\n", "");
  EXPECT_THAT(
      aoLado,
      HasSubstr(ansi("</mp_configurar></ce><c><n>Consumidor:</n> CONSUMIDOR NÃO IDENTIFICADO")));
  EXPECT_THAT(aoLado, HasSubstr("\"De olho na nota\""));
}

// Every text the extrato prints from the sale and from its cancellation.
void PoeTextoEmTudo(TCFe& cfe, TCFeCanc& canc, const std::string& texto) {
  cfe.infCFe.Id = kChave + texto;
  cfe.ide.assinaturaQRCODE = texto;
  TEmit& emit = cfe.emit;
  // Several fields take the same text on purpose: whichever of them a form prints, the text
  // reaches the paper.
  emit.CNPJ = emit.xNome = emit.xFant = emit.IE = emit.IM = texto;
  emit.enderEmit = {texto, texto, texto, texto, texto, 13010100};
  emit.cRegTrib = TpcnRegTrib::RTSimplesNacional;
  cfe.dest.CNPJCPF = cfe.dest.xNome = texto;
  TProd& prod = cfe.det[0].prod;
  prod.cProd = prod.cEAN = prod.xProd = prod.uCom = texto;
  TobsFiscoCollectionItem& obs = cfe.obsFisco.Add();
  obs.xCampo = obs.xTexto = texto;
  cfe.entrega = {texto, texto, texto, texto, texto, texto};
  cfe.infAdic.infCpl = texto;
  canc.infCFe.Id = texto;
  canc.dest.CNPJCPF = texto;
  canc.ide.assinaturaQRCODE = texto;
}

// Whatever a field holds prints as written, in every form of the extrato,
// on both command sets: "</abre_gaveta>" in a name opens no drawer.
TEST_F(ExtratoESCPOS, DocumentTextPrintsLiterally) {
  // Two command sets, two layouts and three forms of the extrato make twelve combinations.
  for (const TBxPosPrinterModelo modelo :
       {TBxPosPrinterModelo::ppEscPosEpson, TBxPosPrinterModelo::ppEscBematech}) {
    driver().SetModelo(modelo);
    for (const bool lateral : {true, false}) {
      // One flag moves the QR Code, the logo and the item layout together, so both branches of
      // each are printed without trying every mixture.
      extrato.ImprimeQRCodeLateral = extrato.ImprimeLogoLateral = lateral;
      extrato.ImprimeEmUmaLinha = lateral;
      for (int tipo = 0; tipo < 3; ++tipo) {
        SCOPED_TRACE(std::to_string(static_cast<int>(modelo)) + (lateral ? " ao lado " : " ") +
                     std::to_string(tipo));
        // Builds a new sale for each print, because filling it adds an entry to obsFisco. Only the
        // form chosen by tipo is printed.
        const auto imprime = [&](const std::string& texto) {
          TCFe venda = vendaPequena();
          PoeTextoEmTudo(venda, canc, texto);
          return impressora.capturarBytes([&] {
            if (tipo == 0) extrato.ImprimeExtratoVenda(&venda);
            if (tipo == 1) extrato.ImprimeExtratoResumo(&venda);
            if (tipo == 2) extrato.ImprimeExtratoCanc(&venda, &canc);
          });
        };
        // Each combination is printed twice, with the tagged text and with its altered twin, and
        // the helper gets both byte strings and the driver they came from.
        test::EsperaTextoImpressoLiteralmente(
            imprime(test::kTextoComTags), imprime(test::MaiorNoLugarDoMenor(test::kTextoComTags)),
            driver());
      }
    }
  }
}

// Real sales and their cancellation with every tag laid over several lines
// print the extratos of the documents as written.
TEST_F(ExtratoESCPOS, TagsOverSeveralLinesPrintTheSameExtratos) {
  // Takes a function that rewrites the XML text, loads the rewritten documents and returns the
  // prints of three sales joined together. It reuses the fixture's cfe and canc, so each DefineXML
  // has to replace what the previous document left.
  const auto extratos = [&](const std::function<std::string(std::string_view)>& leiaute) {
    std::string impresso;
    for (const char* venda : {"cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml",
                              "cfe-0.07-hom-destcpf-entrega-obsfiscodet.xml",
                              "cfe-0.08-hom-cest-obsfisco-fora-infadic.xml"}) {
      cfe.DefineXML(leiaute(readFile(test::satFixture(venda))));
      // The same cancellation goes with each of the three sales. That is enough here, because the
      // test compares two printings of the same pairs and not the pairing itself.
      canc.DefineXML(leiaute(readFile(test::satFixture("cfecanc-0.06-hom-da-venda-31itens.xml"))));
      impresso += impressora.capturarTextoTags([&] { extrato.ImprimeExtratoVenda(&cfe); });
      impresso += impressora.capturarTextoTags([&] { extrato.ImprimeExtratoCanc(&cfe, &canc); });
    }
    return impresso;
  };
  // The reference run: the layout function hands the text back unchanged.
  const std::string comoEscritos = extratos([](std::string_view xml) { return std::string(xml); });
  // Makes sure that something was printed; two empty strings would also be equal.
  EXPECT_THAT(comoEscritos, HasSubstr("CANCELAMENTO"));
  EXPECT_EQ(extratos(test::TagsEmVariasLinhas), comoEscritos);
}

TEST_F(ExtratoESCPOS, AFailedExtratoLeavesNothingForTheNextOne) {
  // Makes the QR Code content too long, so the error comes from building the print and not from a
  // missing part.
  cfe.ide.assinaturaQRCODE = std::string(600, 'A');
  EXPECT_THAT([&] { extrato.ImprimeExtratoVenda(&cfe); },
              ThrowsMessage<EPosPrinterException>("QRCode muito grande"));
  // After the exception neither the buffer nor the port may hold a piece of the failed receipt.
  EXPECT_TRUE(driver().Buffer().empty());
  EXPECT_EQ(impressora.enviado, "");

  // Only the signature is put right; driver and extrato stay the same, since leftover state in
  // them is what the test looks for.
  cfe.ide.assinaturaQRCODE = "QRSIG==";
  const std::vector<std::string> linhas = venda();
  // Counts titles: text left over from the failed attempt would bring a second one.
  EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(),
                          [](const std::string& l) { return l.find("EXTRATO No.") != l.npos; }),
            1);
}

// The number has six digits, so 123 prints as 000123. A cancellation shows its own number and not
// that of the sale, and a test-environment sale shows 000000 whatever nCFe holds.
TEST_F(ExtratoESCPOS, TitleNumberAndTestBanner) {
  EXPECT_EQ(depoisDe(venda(), "</ce><c><n>EXTRATO No. <e>"),
            ansi("000123</e> do CUPOM FISCAL ELETRÔNICO - SAT</n>"));
  EXPECT_THAT(venda(), Not(Contains(" = T E S T E =")));

  canc.ide.nCFe = 456;
  EXPECT_EQ(depoisDe(cancelamento(), "</ce><c><n>EXTRATO No. <e>").substr(0, 6), "000456");

  cfe.ide.tpAmb = TpcnTipoAmbiente::taHomologacao;
  const std::vector<std::string> linhas = venda();
  const auto titulo = std::find_if(linhas.begin(), linhas.end(), [](const std::string& l) {
    return l.starts_with("</ce><c><n>EXTRATO No. <e>000000</e>");
  });
  // The next check reads seven lines after the title, so the title must have been found.
  ASSERT_NE(titulo, linhas.end());
  // As many as the normal columns of the fixture, so the banner fills the line.
  const std::string setas(42, '>');
  EXPECT_THAT(
      std::vector<std::string>(titulo + 1, titulo + 8),
      ::testing::ElementsAre("</ce></fn>", " = T E S T E =", " ", setas, setas, setas, " "));
}

// The 14 digits of the CNPJ get their punctuation when printed. An empty IM, "0" and "0" between
// blanks count as none, and then the label is left out too, with no blank at the end of the line.
TEST_F(ExtratoESCPOS, MunicipalRegistrationOnlyWhenThereIsOne) {
  EXPECT_EQ(depoisDe(venda(), "</ce><c>CNPJ:"), "31.234.567/0001-89 IE:244555666777 IM:9988");
  for (const char* semIM : {"", "0", " 0 "}) {
    cfe.emit.IM = semIM;
    EXPECT_EQ(depoisDe(venda(), "</ce><c>CNPJ:"), "31.234.567/0001-89 IE:244555666777") << semIM;
  }
}

// One consumer and the lines expected for it. ConsumidorESCPOS compares the whole list,
// ConsumidorAoLadoESCPOS only its first line; an empty list means that no consumer text is
// expected.
struct CasoConsumidor {
  // Becomes part of the test's name, so it must be unique within its list and hold only letters
  // and digits.
  const char* caso;
  const char* cnpjcpf;
  const char* nome;
  bool imprimeNaoInformado;
  std::vector<std::string> linhas;  // after the title
};

// WithParamInterface and not TestWithParam, because ExtratoESCPOS already derives from
// testing::Test and a second copy of that base would be ambiguous.
class ConsumidorESCPOS : public ExtratoESCPOS,
                         public ::testing::WithParamInterface<CasoConsumidor> {
 protected:
  // Runs after the fixture's constructor and before the test body, so the case's values replace
  // the sale's empty consumer in time for the first print.
  void SetUp() override {
    cfe.dest.CNPJCPF = GetParam().cnpjcpf;
    cfe.dest.xNome = GetParam().nome;
    extrato.ImprimeCPFNaoInformado = GetParam().imprimeNaoInformado;
  }
};

TEST_P(ConsumidorESCPOS, LinesBeforeTheItems) {
  const CasoConsumidor& caso = GetParam();
  // With the QR Code beside the text the consumer would move next to it; here the block belongs
  // between title and items.
  extrato.ImprimeQRCodeLateral = false;
  const std::vector<std::string> linhas = venda();
  const auto titulo = std::find_if(linhas.begin(), linhas.end(), [](const std::string& l) {
    return l.find("EXTRATO No.") != l.npos;
  });
  const auto itens = std::find_if(linhas.begin(), linhas.end(),
                                  [](const std::string& l) { return l.starts_with("</ae><c>#"); });
  // Also covers a missing title: its iterator would be the end, which is not less than itens. The
  // range built below is therefore valid.
  ASSERT_LT(titulo, itens);
  EXPECT_EQ(std::vector<std::string>(titulo + 1, itens), caso.linhas);
}

// The flag matters only without a document: the CNPJ case sets it and still prints just the
// number. A name of blanks counts as no name, so the omitted case prints no rule either.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConsumidorESCPOS,
    ::testing::Values(
        CasoConsumidor{
            "NaoIdentificado",
            "",
            "",
            true,
            {"</ae><c></linha_simples>",
             ansi("CPF/CNPJ do Consumidor: CONSUMIDOR NÃO IDENTIFICADO"), "</linha_simples>"}},
        CasoConsumidor{"NaoIdentificadoOmitido", "", "  ", false, {}},
        CasoConsumidor{"CPFeNome",
                       "12345678909",
                       "ANA SOUZA",
                       false,
                       {"</ae><c></linha_simples>", "CPF/CNPJ do Consumidor: 123.456.789-09",
                        ansi("Razão Social/Nome: ANA SOUZA"), "</linha_simples>"}},
        CasoConsumidor{"CNPJ",
                       "16716114000172",
                       "",
                       true,
                       {"</ae><c></linha_simples>", "CPF/CNPJ do Consumidor: 16.716.114/0001-72",
                        "</linha_simples>"}},
        // A name without a document still prints, below no rule of its own.
        CasoConsumidor{"SoNome",
                       "",
                       "ANA SOUZA",
                       false,
                       {ansi("Razão Social/Nome: ANA SOUZA"), "</linha_simples>"}}),
    test::NomeDoCaso());

// Beside the QR Code the consumer is the CPF or CNPJ, with the name after
// it, or the name alone; "not identified" only without both.
class ConsumidorAoLadoESCPOS : public ConsumidorESCPOS {};

// Finds the text that follows the page-mode set-up and reads it to the end of the line. This
// relies on the consumer being the first thing beside the QR Code.
TEST_P(ConsumidorAoLadoESCPOS, LineBesideTheQRCode) {
  const CasoConsumidor& caso = GetParam();
  driver().ColunasFonteNormal = 64;  // wide enough for the whole line beside the QR Code
  const std::string texto =
      impressora.capturarTextoTags([&] { extrato.ImprimeExtratoVenda(&cfe); });
  const size_t lado = texto.find("</mp_configurar></ce><c>");
  ASSERT_NE(lado, std::string::npos);
  // 24 is the length of the marker searched above: 16 for the first tag, 5 for the second and 3
  // for the third. Change both together.
  const std::string linha = texto.substr(lado + 24, texto.find('\n', lado) - lado - 24);
  // Without a consumer the text starts with the next entry, the serial 900012345 with its dots.
  EXPECT_EQ(linha,
            caso.linhas.empty() ? ansi("<n>No.Série do SAT:</n>900.012.345") : caso.linhas.front());
}

// The derived fixture needs its own list; it inherits SetUp from ConsumidorESCPOS, but not the
// tests or the cases of that suite.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConsumidorAoLadoESCPOS,
    ::testing::Values(
        CasoConsumidor{"CPF", "12345678909", "", true, {"<n>Consumidor:</n> 123.456.789-09"}},
        CasoConsumidor{
            "CNPJ", "16716114000172", " ", true, {"<n>Consumidor:</n> 16.716.114/0001-72"}},
        CasoConsumidor{"CPFeNome",
                       "12345678909",
                       "ANA SOUZA",
                       true,
                       {"<n>Consumidor:</n> 123.456.789-09 - ANA SOUZA"}},
        CasoConsumidor{"SoNome", "", "ANA SOUZA", true, {"<n>Consumidor:</n> ANA SOUZA"}},
        CasoConsumidor{"NaoIdentificado",
                       "",
                       "",
                       true,
                       {ansi("<n>Consumidor:</n> CONSUMIDOR NÃO IDENTIFICADO")}},
        CasoConsumidor{"NaoIdentificadoOmitido", "", "", false, {}}),
    test::NomeDoCaso());

// One item and the end of its line. vProd is not part of a case and stays at 7.00, so each
// expected ending closes with 7,00.
struct CasoItem {
  const char* caso;
  double quantidade;
  double valorUnitario;
  bool combustivel;
  // Zero means no approximate tax, and then the parentheses are left out.
  double tributos;
  const char* fim;  // what follows the description
};

// Adds the CasoItem parameter to the common fixture.
class ItemUmaLinhaESCPOS : public ExtratoESCPOS, public ::testing::WithParamInterface<CasoItem> {};

// At 48 columns the condensed width is 64: every item line is exactly that.
TEST_P(ItemUmaLinhaESCPOS, FillsTheCondensedWidth) {
  const CasoItem& caso = GetParam();
  driver().ColunasFonteNormal = 48;
  TProd& prod = cfe.det[0].prod;
  // 72 characters, more than the whole line of 64. The description has to be cut to make room, and
  // never the values.
  prod.xProd = "ARROZ TIPO 1 AGULHINHA LONGO FINO PACOTE DE CINCO QUILOS SUPER ECONOMICO";
  // The total isn't recalculated from these two: 1.5 at 3.50 would be 5.25, but the line must show
  // the document's 7,00.
  prod.qCom = reais(caso.quantidade);
  prod.vUnCom = caso.valorUnitario;
  prod.Combustivel = caso.combustivel;
  cfe.det[0].imposto.vItem12741 = reais(caso.tributos);

  const std::string linha = depoisDe(venda(), "</ae><c>001 ");
  // The 4 are the "001 " that depoisDe took off with the prefix.
  EXPECT_EQ(linha.size() + 4, 64u) << linha;
  EXPECT_THAT(linha, StartsWith("A1 ARROZ TIPO 1 AGULHINHA"));
  EXPECT_THAT(linha, EndsWith(caso.fim));
}

// A whole quantity prints without decimals, a fractional one with two. The fuel case keeps the
// third decimal of its price, 5,799, and the approximate tax stands in parentheses between price
// and total.
INSTANTIATE_TEST_SUITE_P(
    Casos, ItemUmaLinhaESCPOS,
    ::testing::Values(CasoItem{"QuantidadeInteira", 2, 3.5, false, 0, " 2 UN X 3,50 7,00"},
                      CasoItem{"QuantidadeFracionada", 1.5, 3.5, false, 0, " 1,50 UN X 3,50 7,00"},
                      CasoItem{"Combustivel", 2, 5.799, true, 0, " 2 UN X 5,799 7,00"},
                      CasoItem{"TributoAproximado", 2, 3.5, false, 1.23,
                               " 2 UN X 3,50 (1,23) 7,00"}),
    test::NomeDoCaso());

TEST_F(ExtratoESCPOS, ItemCodesAndTheTwoLineLayout) {
  extrato.ImprimeCodigoEan = true;
  EXPECT_THAT(depoisDe(venda(), "</ae><c>001 "), StartsWith("7891234567895 ARROZ "));
  // A blank EAN falls back to the product's own code, even with the EAN option on.
  cfe.det[0].prod.cEAN = " ";
  EXPECT_THAT(depoisDe(venda(), "</ae><c>001 "), StartsWith("A1 ARROZ "));

  extrato.ImprimeEmUmaLinha = false;
  const std::vector<std::string> linhas = venda();
  // An exact match: in the two-line layout nothing follows the description, not even blanks.
  const auto primeira = std::find(linhas.begin(), linhas.end(), "</ae><c>001 A1 ARROZ");
  ASSERT_NE(primeira, linhas.end());
  const std::string valores = primeira[1];
  // 8 characters for the tags </ae><c> and 56 for the condensed columns.
  EXPECT_EQ(valores.size(), 8u + 56u);
  EXPECT_THAT(valores, StartsWith("</ae><c>2               UN     X 3,50"));
  EXPECT_THAT(valores, EndsWith(" 7,00"));
}

// Two equal items, each with a discount, an apportioned increase and the two ISSQN lines, show the
// order of the detail lines and where blank lines go.
TEST_F(ExtratoESCPOS, ItemDiscountsIncreasesAndISSQN) {
  TDetCollectionItem& item = cfe.det[0];
  item.prod.vDesc = reais(0.5);
  item.prod.vRatAcr = reais(0.2);
  item.imposto.ISSQN.vDeducISSQN = reais(1);
  item.imposto.ISSQN.vBC = reais(6);
  // Copied by value first, so the assignment below doesn't depend on whether Add moves the stored
  // items and leaves the reference invalid.
  const TDetCollectionItem copia = item;
  cfe.det.Add() = copia;

  std::vector<std::string> linhas = venda();
  const auto primeiro = std::find_if(linhas.begin(), linhas.end(), [](const std::string& l) {
    return l.starts_with("</ae><c>001 ");
  });
  ASSERT_NE(primeiro, linhas.end());
  // Right-aligns the value within 56 columns: "desconto sobre item" has 19 characters and "-0,50"
  // has 5, so 32 blanks go between. Accented labels must come through ansi, where each letter is
  // one byte; in UTF-8 size() would count too much.
  const auto justificada = [](const std::string& rotulo, const std::string& valor) {
    return "</ae><c>" + rotulo + std::string(56 - rotulo.size() - valor.size(), ' ') + valor;
  };
  const std::vector<std::string> detalhes = {
      justificada("desconto sobre item", "-0,50"),
      justificada(ansi("rateio de acréscimo sobre subtotal"), "+0,20"),
      justificada(ansi("dedução para ISSQN"), "-1,00"),
      justificada(ansi("base de cálculo ISSQN"), "6,00"),
  };
  std::vector<std::string> esperado = detalhes;
  esperado.push_back(" ");  // between items only
  // The second item is a copy, number included, so its first line equals that of the first item
  // and is taken from the print itself.
  esperado.push_back(linhas[static_cast<size_t>(primeiro - linhas.begin())]);
  esperado.insert(esperado.end(), detalhes.begin(), detalhes.end());
  // Ten lines: four details, the blank, the second item and its four details.
  EXPECT_EQ(std::vector<std::string>(primeiro + 1, primeiro + 1 + 10), esperado);
  // Index 0 is the first item's line and 1 to 10 are the lines just compared, so 11 is the line
  // right after the last detail.
  EXPECT_EQ(primeiro[11], "</ae><c> ");  // the totals: no blank after the last item

  // Hides the discount but not the deduction for ISSQN, which doesn't depend on this option.
  extrato.ImprimeDescAcrescItem = false;
  linhas = venda();
  EXPECT_THAT(linhas, Not(Contains(detalhes[0])));
  EXPECT_THAT(linhas, Contains(detalhes[2]));
}

// Works in steps on the same sale, so each block starts from the amounts the previous one left.
TEST_F(ExtratoESCPOS, TotalsShowDiscountsAndIncreasesOnlyWhenThereAreSome) {
  const auto linhaTotal = [](const std::string& rotulo, const std::string& valor) {
    return rotulo + std::string(56 - rotulo.size() - valor.size(), ' ') + valor;
  };
  std::vector<std::string> linhas = venda();
  EXPECT_THAT(linhas, Not(Contains(HasSubstr("Total Bruto"))));
  // The total is in expanded letters, 21 to a line at 42 columns: 8 for the label, 9 blanks and 4
  // for the value.
  EXPECT_THAT(linhas, Contains("</ae></fn><e>TOTAL R$" + std::string(9, ' ') + "7,00</e>"));

  cfe.total.ICMSTot.vDesc = reais(1.5);
  linhas = venda();
  EXPECT_THAT(linhas, Contains(linhaTotal("Total Bruto de Itens", "7,00")));
  EXPECT_THAT(linhas,
              Contains(linhaTotal(ansi("Total de descontos/acréscimos sobre item"), "-1,50")));

  // Increases and discounts on items share one net line: 1.80 less the 1.50 set above prints as
  // +0,30.
  cfe.total.ICMSTot.vOutro = reais(1.8);
  cfe.total.DescAcrEntr.vAcresSubtot = reais(0.1);
  linhas = venda();
  EXPECT_THAT(linhas,
              Contains(linhaTotal(ansi("Total de descontos/acréscimos sobre item"), "+0,30")));
  EXPECT_THAT(linhas, Contains(linhaTotal(ansi("Acréscimo sobre subtotal"), "+0,10")));

  // Only a subtotal discount: the gross total still comes first.
  cfe.total.ICMSTot.vOutro = reais(1.5);
  cfe.total.DescAcrEntr.vAcresSubtot = Currency();
  cfe.total.DescAcrEntr.vDescSubtot = reais(0.1);
  linhas = venda();
  EXPECT_THAT(linhas, Contains(linhaTotal("Total Bruto de Itens", "7,00")));
  EXPECT_THAT(linhas, Contains(linhaTotal("Desconto sobre subtotal", "-0,10")));
  EXPECT_THAT(linhas, Not(Contains(HasSubstr("sobre item"))));
}

TEST_F(ExtratoESCPOS, ChangeLineOnlyWithChange) {
  // In normal letters: 8 for the label, 30 blanks and 4 for the value fill the 42 columns.
  EXPECT_THAT(venda(), Contains("Troco R$" + std::string(30, ' ') + "3,00"));
  cfe.pgto.vTroco = Currency();
  EXPECT_THAT(venda(), Not(Contains(HasSubstr("Troco"))));
}

TEST_F(ExtratoESCPOS, ObservationsBreakAtSemicolonsAndKeepTheTaxValueBold) {
  // Blanks at both ends are trimmed, and the semicolon becomes a line break without being printed.
  cfe.infAdic.infCpl = "  PRIMEIRA FRASE;SEGUNDA FRASE  ";
  cfe.total.vCFeLei12741 = reais(12.34);
  // Otherwise part of these texts would be wrapped beside the QR Code instead of standing under
  // the title.
  extrato.ImprimeQRCodeLateral = false;
  std::vector<std::string> linhas = venda();
  // The lines after the title are read by position, so a new line in this block shifts the indexes
  // below.
  const auto titulo = std::find(linhas.begin(), linhas.end(), ansi("OBSERVAÇÕES DO CONTRIBUINTE"));
  ASSERT_NE(titulo, linhas.end());
  EXPECT_EQ(titulo[1], "<c>PRIMEIRA FRASE");
  EXPECT_EQ(titulo[2], "SEGUNDA FRASE");
  EXPECT_EQ(titulo[3], "<c>*Valor aproximado dos tributos do item");
  // At 42 columns the text with its tags is longer than the 56 condensed
  // columns: it is not cut, so the closing tag stays whole.
  EXPECT_EQ(titulo[4], "<c>Valor aproximado dos tributos deste cupom R$ <n>12,34</n>");
  EXPECT_EQ(titulo[5], "(conforme Lei Fed. 12.741/2012)");

  driver().ColunasFonteNormal = 48;
  linhas = venda();
  // The tags count in the width: 44 characters of text, 8 blanks and the 12 of "<n>12,34</n>" make
  // the 64 condensed columns.
  EXPECT_THAT(linhas, Contains("<c>Valor aproximado dos tributos deste cupom R$" +
                               std::string(8, ' ') + "<n>12,34</n>"));

  extrato.ImprimeMsgOlhoNoImposto = false;
  // The approximate tax is still 12.34 here. With the message off and only a blank observation,
  // that amount alone doesn't bring the title back.
  cfe.infAdic.infCpl = " ";
  EXPECT_THAT(venda(), Not(Contains(ansi("OBSERVAÇÕES DO CONTRIBUINTE"))));
}

TEST_F(ExtratoESCPOS, ANarrowPaperKeepsTheWholeTotal) {
  driver().ColunasFonteNormal = 32;  // 16 expanded columns
  cfe.total.vCFe = reais(1234.56);
  // Label and value take 8 characters each and fill the 16 columns. The blank between them makes
  // 17, and the value still must not be cut.
  EXPECT_THAT(venda(), Contains("</ae></fn><e>TOTAL R$ 1.234,56</e>"));
}

// One printer set-up with the text form of the key and the barcodes expected below it. The key is
// the same in all cases; only columns, model and option vary.
struct CasoChave {
  const char* caso;
  int colunas;
  TBxPosPrinterModelo modelo;
  TAutoSimNao umaLinha;
  // A bare pointer into one of the namespace constants, which live as long as the program; the
  // c_str() of a temporary would not do.
  const char* texto;                // the key's text line, after </ce><c>
  std::vector<std::string> barras;  // the barcode lines that follow it
};

// Adds the CasoChave parameter to the common fixture.
class ChaveESCPOS : public ExtratoESCPOS, public ::testing::WithParamInterface<CasoChave> {};

TEST_P(ChaveESCPOS, OneOrTwoBarcodes) {
  const CasoChave& caso = GetParam();
  // The model decides which barcode tag is used, so it is set before printing, like the columns.
  driver().SetModelo(caso.modelo);
  driver().ColunasFonteNormal = caso.colunas;
  extrato.ImprimeChaveEmUmaLinha = caso.umaLinha;
  const std::vector<std::string> linhas = venda();
  const auto texto = std::find(linhas.begin(), linhas.end(), std::string("</ce><c>") + caso.texto);
  ASSERT_NE(texto, linhas.end());
  // Compares as many lines as the case lists, directly after the text. What follows the barcodes
  // is not checked here.
  EXPECT_EQ(std::vector<std::string>(texto + 1, texto + 1 + caso.barras.size()), caso.barras);
}

// Eleven groups of four digits and ten blanks make 54 characters, which fit in the 56 condensed
// columns of a 42-column printer.
const std::string kChaveFormatada = "3519 0131 2345 6700 0189 5990 0012 3450 0012 3456 7890";

// Automatic mode gives one barcode at 48 columns on Epson and two at 42; the explicit options win
// over the width. A split key is cut into two halves of 22 digits, an even count, as Code 128 C
// encodes digits in pairs.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChaveESCPOS,
    ::testing::Values(CasoChave{"Epson48Auto",
                                48,
                                TBxPosPrinterModelo::ppEscPosEpson,
                                TAutoSimNao::rAuto,
                                kChaveFormatada.c_str(),
                                {"<code128c>" + kChave + "</code128c>"}},
                      CasoChave{"Epson42Auto",
                                42,
                                TBxPosPrinterModelo::ppEscPosEpson,
                                TAutoSimNao::rAuto,
                                kChaveFormatada.c_str(),
                                {"<code128c>3519013123456700018959</code128c>",
                                 "<code128c>9000123450001234567890</code128c>"}},
                      CasoChave{"Epson42Sim",
                                42,
                                TBxPosPrinterModelo::ppEscPosEpson,
                                TAutoSimNao::rSim,
                                kChaveFormatada.c_str(),
                                {"<code128c>" + kChave + "</code128c>"}},
                      CasoChave{"Epson48Nao",
                                48,
                                TBxPosPrinterModelo::ppEscPosEpson,
                                TAutoSimNao::rNao,
                                kChaveFormatada.c_str(),
                                {"<code128c>3519013123456700018959</code128c>",
                                 "<code128c>9000123450001234567890</code128c>"}},
                      // 40 columns give 53 condensed: the 54 characters of the spaced key
                      // do not fit, its digits do.
                      CasoChave{"Epson40SoDigitos",
                                40,
                                TBxPosPrinterModelo::ppEscPosEpson,
                                TAutoSimNao::rAuto,
                                kChave.c_str(),
                                {"<code128c>3519013123456700018959</code128c>",
                                 "<code128c>9000123450001234567890</code128c>"}},
                      // Without Code 128 C only "sim" puts the key on one line.
                      CasoChave{"Bematech48Auto",
                                48,
                                TBxPosPrinterModelo::ppEscBematech,
                                TAutoSimNao::rAuto,
                                kChaveFormatada.c_str(),
                                {"<code128>3519013123456700018959</code128>",
                                 "<code128>9000123450001234567890</code128>"}},
                      CasoChave{"Bematech48Sim",
                                48,
                                TBxPosPrinterModelo::ppEscBematech,
                                TAutoSimNao::rSim,
                                kChaveFormatada.c_str(),
                                {"<code128>" + kChave + "</code128>"}}),
    test::NomeDoCaso());

// With the QR Code at the side the summary still carries the item tax note; with it below, the
// note is gone from the summary while the sale keeps it.
TEST_F(ExtratoESCPOS, TheSummaryHasNoItemsAndTheItemTaxNoteOnlyBesideTheQRCode) {
  cfe.infAdic.infCpl = "OBRIGADO";
  std::vector<std::string> linhas = resumo();
  EXPECT_THAT(linhas, Not(Contains(StartsWith("</ae><c>#"))));
  EXPECT_THAT(linhas, Not(Contains(HasSubstr("ARROZ"))));
  EXPECT_THAT(linhas, Not(Contains("<c>*Valor aproximado dos tributos do item")));
  // The side text of the QR Code, broken at half the condensed width, ends
  // with the item tax note.
  EXPECT_THAT(linhas, Contains(StartsWith("*Valor aproximado dos ")));
  EXPECT_THAT(linhas, Contains(StartsWith("tributos do item")));

  extrato.ImprimeQRCodeLateral = false;
  linhas = resumo();
  EXPECT_THAT(linhas, Not(Contains(HasSubstr("*Valor aproximado dos tributos do item"))));
  EXPECT_THAT(venda(), Contains("<c>*Valor aproximado dos tributos do item"));
}

TEST_F(ExtratoESCPOS, TheCancellationShowsTheSaleThenItsOwnKeyAndQRCode) {
  canc.infCFe.Id = "35190131234567000189599000123450004569876543";
  // Guards the literal above against a typing error, since its length also matters to how the key
  // is printed.
  ASSERT_EQ(canc.infCFe.Id.size(), 44u);
  canc.ide.nserieSAT = 900012345;
  canc.ide.nCFe = 456;
  canc.ide.DataHoraEmissao = dataHora(2019, 1, 31, 15, 45, 10);
  canc.ide.assinaturaQRCODE = "CANCSIG==";
  canc.total.vCFe = reais(7);
  // Puts both QR Codes on lines of their own, so that each can be found by its complete text.
  extrato.ImprimeQRCodeLateral = false;
  cfe.dest.CNPJCPF = "12345678909";

  const std::vector<std::string> linhas = cancelamento();
  // Gives the index of a line, or the number of lines when it is absent. The chain of comparisons
  // below uses that: the last index must be less than the size, so the lines before it were found
  // as well.
  const auto posicao = [&linhas](const std::string& linha) {
    return std::find(linhas.begin(), linhas.end(), linha) - linhas.begin();
  };
  const auto titulo = posicao("</ce></fn><n>CANCELAMENTO</n>");
  const auto total = posicao("</ae></fn><n>TOTAL R$</n> 7,00");
  // The first QR Code is built from the sale, with the sale's own key, time and signature and the
  // consumer's digits without punctuation.
  const auto qrVenda =
      posicao("<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode>" + kChave +
              "|20190131153000|7.00|12345678909|QRSIG==</qrcode>");
  const auto dadosCanc =
      posicao(ansi("</ce><n>DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO</n>"));
  const auto serieCanc = posicao("SAT No. <n>900.012.345</n>");
  // The cancellation has no consumer of its own, which leaves "||"; the CPF of the sale must not
  // slip in.
  const auto qrCanc = posicao("<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode>" +
                              canc.infCFe.Id + "|20190131154510|7.00||CANCSIG==</qrcode>");
  EXPECT_THAT(linhas, Contains(ansi("<c><n>DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO</n>")));
  // The consumer of the sale, without the closing rule of the sale extrato.
  EXPECT_EQ(linhas[static_cast<size_t>(titulo) + 3], "CPF/CNPJ do Consumidor: 123.456.789-09");
  // The total follows the consumer at once, which proves that no rule is printed between them.
  EXPECT_EQ(total, titulo + 4);
  EXPECT_LT(total, qrVenda);
  EXPECT_LT(qrVenda, dadosCanc);
  EXPECT_LT(dadosCanc, serieCanc);
  EXPECT_LT(serieCanc, qrCanc);
  EXPECT_LT(qrCanc, std::ssize(linhas));
  // The sale has 3.00 of change, but a cancellation must not show it.
  EXPECT_THAT(linhas, Not(Contains(HasSubstr("Troco"))));
}

TEST_F(ExtratoESCPOS, ClosingLineAndCut) {
  // The outer blanks must not be printed; Site is joined to it with " - ".
  extrato.Sistema = "  Projeto Bobinix  ";
  extrato.Site = "www.bobinix.com.br";
  std::vector<std::string> linhas = venda();
  // The range below starts three lines before the end and needs them to exist.
  ASSERT_GE(linhas.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(linhas.end() - 3, linhas.end()),
              ::testing::ElementsAre("</linha_simples>",
                                     "</ce><c>Projeto Bobinix - www.bobinix.com.br", "</corte>"));

  extrato.Sistema.clear();
  extrato.Site.clear();
  // Without the cut the receipt ends by feeding paper instead.
  driver().CortaPapel = false;
  linhas = venda();
  EXPECT_EQ(linhas.back(), "</pular_linhas>");
  // With both texts empty the rule above the closing line must go as well, not only the line.
  EXPECT_NE(linhas[linhas.size() - 2], "</linha_simples>");
}

// Copies are counted in the bytes. The layouts are then tried on Epson with and without the stored
// logo, and on Bematech, in that order and on the same objects.
TEST_F(ExtratoESCPOS, CopiesAndTheLateralLayoutsFollowThePrinter) {
  extrato.SetNumCopias(2);
  const std::string bytes = impressora.capturarBytes([&] { extrato.ImprimeExtratoVenda(&cfe); });
  size_t vezes = 0;
  for (size_t p = bytes.find("EXTRATO No."); p != std::string::npos;
       p = bytes.find("EXTRATO No.", p + 1)) {
    ++vezes;
  }
  EXPECT_EQ(vezes, 2u);
  // Back to one copy, so the line checks below look at a single receipt.
  extrato.SetNumCopias(1);

  // Epson has page mode: the QR Code goes beside the consumer, the logo
  // beside the emitter unless the stored logo is skipped.
  driver().ConfigLogo.IgnorarLogo = false;
  std::vector<std::string> linhas = venda();
  EXPECT_THAT(linhas.front(), StartsWith("</zera><mp><mp_esquerda>0</mp_esquerda>"));
  EXPECT_THAT(linhas, Contains(StartsWith("<mp><mp_esquerda>")));

  // With the logo skipped the header falls back to the centred form, although the printer does
  // have page mode.
  driver().ConfigLogo.IgnorarLogo = true;
  EXPECT_EQ(venda().front(), "</zera></ce></logo>");

  // Bematech has none: both fall back.
  driver().SetModelo(TBxPosPrinterModelo::ppEscBematech);
  // Allows the logo again, so that the centred header below can come only from the change of
  // model.
  driver().ConfigLogo.IgnorarLogo = false;
  linhas = venda();
  EXPECT_EQ(linhas.front(), "</zera></ce></logo>");
  EXPECT_THAT(linhas, Not(Contains(HasSubstr("<mp>"))));
  // The QR Code is still printed, now at the start of a line of its own.
  EXPECT_THAT(linhas, Contains(StartsWith("<qrcode_tipo>")));
}

}  // namespace
}  // namespace bobinix
