// The receipt-printer DANFE's operations, errors and the rules the golden
// cases do not show on their own.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/NFeDANFeESCPOSCenario.h"
#include "nfce/NFeTestSupport.h"
#include "platform/Files.h"
#include "posprinter/PosPrinter.h"
#include "support/ErrorMessage.h"
#include "support/FusoHorario.h"
#include "support/TagsEmVariasLinhas.h"
#include "support/TextoComTags.h"

namespace bobinix {
namespace {

using test::CenarioDANFe;

// Prints notes to a printer in memory and checks the result as tag text, as the bytes sent, or as
// the error raised. Most tests build a CenarioDANFe, load a fixture, change the note or the
// settings in place and run an operation with nullptr, so that the component's loaded note is
// used. The tag text shows the layout with its commands still readable, and the bytes show what
// reaches the port, copies included. Since a driver keeps state between prints, tests that compare
// cases build a new scenario for each.
constexpr const char* kComProtocolo = "nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml";
// This file has no QR Code of its own, so one must be built. The time zone test also relies on its
// issue date being written as 2015-11-13T11:08:02-02:00.
constexpr const char* kSemQRCode = "nfce/sem-qrcode-dhemi-0200.xml";

// Moves on by one character after each match, so overlapping matches count too: "aa" is found
// twice in "aaa". An empty trecho would count one more than the length of the text.
size_t ocorrencias(std::string_view texto, std::string_view trecho) {
  size_t quantidade = 0;
  for (size_t pos = texto.find(trecho); pos != std::string_view::npos;
       pos = texto.find(trecho, pos + 1)) {
    ++quantidade;
  }
  return quantidade;
}

TEST(DANFeESCPOS, ErrorsNameWhatIsMissing) {
  TNFe avulsa;
  // Neither printer nor component is set here. The document is handed over directly, so the
  // missing printer is what the print operations must name.
  TBxNFeDANFeESCPOS semNada;
  EXPECT_EQ(test::errorMessage<Exception>([&] { semNada.ImprimirDANFE(&avulsa); }),
            ansi("Componente PosPrinter não associado"));
  EXPECT_EQ(test::errorMessage<Exception>([&] { semNada.ImprimirDANFEResumido(&avulsa); }),
            ansi("Componente PosPrinter não associado"));
  // This operation has no version for receipt printers, and its message names the class instead of
  // the missing printer.
  EXPECT_EQ(test::errorMessage<Exception>([&] { semNada.ImprimirDANFEPDF(&avulsa); }),
            ansi("ImprimirDANFEPDF não implementado em: TBxNFeDANFeESCPOS"));

  // Printer and component are linked now but nothing is loaded, so each operation reports the
  // piece it needs itself: a note, the XML, or the numbering void.
  CenarioDANFe cenario;
  TBxNFeDANFeESCPOS& danfe = cenario.danfe;
  EXPECT_EQ(test::errorMessage<Exception>([&] { danfe.ImprimirDANFE(nullptr); }),
            ansi("Nenhuma NFe carregada na memória"));
  EXPECT_EQ(test::errorMessage<Exception>([&] { danfe.ImprimirCancelamentoNFCe(nullptr); }),
            ansi("XML da NFe não informado, obrigatório para o modelo ESCPOS"));
  EXPECT_EQ(test::errorMessage<Exception>([&] { danfe.ImprimirINUTILIZACAO(nullptr); }),
            ansi("Objeto de inutilização não atribuído."));

  // Without the component a null document cannot be looked up, and both operations must say so
  // before anything else.
  danfe.SetBxNFe(nullptr);
  EXPECT_EQ(test::errorMessage<Exception>([&] { danfe.ImprimirDANFE(nullptr); }),
            ansi("Componente BxNFe não atribuído"));
  EXPECT_EQ(test::errorMessage<Exception>([&] { danfe.ImprimirCancelamentoNFCe(nullptr); }),
            ansi("Componente BxNFe não atribuído"));
  // A document handed over directly has no events to print from.
  EXPECT_EQ(test::errorMessage<Exception>([&] { danfe.ImprimirCancelamentoNFCe(&avulsa); }),
            ansi("Arquivo de Evento não informado!"));
  EXPECT_EQ(test::errorMessage<Exception>([&] { danfe.ImprimirEVENTO(&avulsa); }),
            ansi("Arquivo de Evento não informado!"));
  // None of the failures on this scenario may have sent a single byte to the port.
  EXPECT_TRUE(cenario.impressora.enviado.empty());
}

// A printer as it comes, on an Epson driver: the items on two lines with
// their discounts, no change line for a sale without change, the logo and
// the QR Code in the flow of the text rather than beside it, the project's
// name at the foot, and one copy.
TEST(DANFeESCPOS, WhatAFreshPrinterPrints) {
  // Built by hand because CenarioDANFe applies the monitor's settings, which would hide the
  // defaults tested here.
  test::MemoryPrinter impressora;
  TBxNFe componente;
  TBxNFeDANFeESCPOS danfe;
  // Two links are needed: the DANFE to its driver, and the component to the DANFE, so that nullptr
  // finds the loaded note.
  danfe.SetPosPrinter(&impressora.driver);
  componente.SetDANFE(&danfe);
  componente.NotasFiscais.CarregaArquivo(test::fixturePath(kComProtocolo).string());
  // Sets the note's change to zero, so the missing "Troco" below comes from the rule and not from
  // the fixture.
  componente.NotasFiscais.Items(0).NFe.pag.vTroco = Currency();

  const std::string texto = impressora.capturarTextoTags([&] { danfe.ImprimirDANFE(nullptr); });
  // Item 002 takes one line for code and description and one for the amounts, 2 x 10,00 = 20,00,
  // and its discount of 1,96 follows on a line of its own.
  EXPECT_NE(texto.find(ansi("</ae><c>002 1173 Abraçadeira\n"
                            "</ae><c>2               UN     X 10,00                             "
                            "20,00\n</ae><c>desconto           -1,96")),
            std::string::npos)
      << texto;
  EXPECT_EQ(texto.find("Troco"), std::string::npos);
  // The <mp> tag appears when the QR Code is set beside the text, so its absence shows that the
  // code is in the flow.
  EXPECT_EQ(texto.find("<mp>"), std::string::npos);
  EXPECT_TRUE(texto.starts_with("</zera></ce></logo>\n")) << texto;
  EXPECT_TRUE(texto.ends_with("</ce><c>Projeto Bobinix\n</corte>\n")) << texto;

  // Copies are counted in the bytes; the phrase searched for is printed once per copy and is plain
  // ASCII, so the printer's code page does not alter it.
  const std::string bytes = impressora.capturarBytes([&] { danfe.ImprimirDANFE(nullptr); });
  EXPECT_EQ(ocorrencias(bytes, "Consulte pela Chave de Acesso em"), 1u);
}

TEST(DANFeESCPOS, PosPrinterLinkClearsWhenTheDriverGoes) {
  TBxNFeDANFeESCPOS danfe;
  {
    // The inner block ends the driver's life while the DANFE goes on. The driver's end must clear
    // the link, or PosPrinter() would return a dangling pointer.
    TBxPosPrinter driver;
    danfe.SetPosPrinter(&driver);
    EXPECT_EQ(danfe.PosPrinter(), &driver);
  }
  EXPECT_EQ(danfe.PosPrinter(), nullptr);
}

// A failure halfway leaves no lines for the next print, and the summary
// gives the item setting back.
TEST(DANFeESCPOS, FailureLeavesNoLinesAndTheItemSetting) {
  CenarioDANFe cenario;
  cenario.carrega(kComProtocolo);
  // Both sources of the lookup address are taken away: the one in the note here, the state's in
  // the next line. The print then fails after it has begun.
  cenario.nfe().infNFeSupl.urlChave.clear();
  cenario.nfe().Ide.cUF = 0;  // no state: the service table has no address
  EXPECT_EQ(test::errorMessage<Exception>([&] { cenario.danfe.ImprimirDANFEResumido(nullptr); }),
            ansi("UF não pode ser vazia"));
  // The summary prints without items, so after the error the setting must be back to true, as it
  // was before the call.
  EXPECT_TRUE(cenario.danfe.ImprimeItens);
  // Lines left in the buffer would come out at the head of the next receipt.
  EXPECT_TRUE(cenario.impressora.driver.Buffer().empty());

  // The opposite starting value: the setting must come out as it went in, not simply be switched
  // on.
  cenario.danfe.ImprimeItens = false;
  EXPECT_THROW(cenario.danfe.ImprimirDANFE(nullptr), Exception);
  EXPECT_FALSE(cenario.danfe.ImprimeItens);
  EXPECT_TRUE(cenario.impressora.driver.Buffer().empty());

  // Prepares a failure at another point. The state is valid again, so the address is found, and 48
  // columns with the QR Code at the side lead to the form that refuses a content of 600
  // characters.
  cenario.impressora.driver.ColunasFonteNormal = 48;
  cenario.danfe.ImprimeQRCodeLateral = true;
  cenario.nfe().Ide.cUF = 42;
  cenario.nfe().infNFeSupl.qrCode = std::string(600, 'A');
  EXPECT_EQ(test::errorMessage<Exception>([&] { cenario.danfe.ImprimirDANFE(nullptr); }),
            "QRCode muito grande");
  EXPECT_TRUE(cenario.impressora.driver.Buffer().empty());
  // Checked once at the end, for the three failed prints together.
  EXPECT_TRUE(cenario.impressora.enviado.empty());
}

TEST(DANFeESCPOS, CancellationFlagAndEventOperationPrintTheEvent) {
  CenarioDANFe cenario;
  cenario.carrega("nfce/cancelada-com-evento-justificativa.xml");
  // Taken as the reference: the next two prints on the same scenario must repeat it character by
  // character.
  const std::string cancelamento =
      cenario.tags([&] { cenario.danfe.ImprimirCancelamentoNFCe(nullptr); });
  EXPECT_NE(cancelamento.find("</fn><n>EVENTO</n>"), std::string::npos);
  EXPECT_EQ(cenario.tags([&] { cenario.danfe.ImprimirEVENTO(nullptr); }), cancelamento);
  // With this flag even the ordinary sale operation prints the cancellation.
  cenario.danfe.EmCancelamento = true;
  EXPECT_EQ(cenario.tags([&] { cenario.danfe.ImprimirDANFE(nullptr); }), cancelamento);
}

TEST(DANFeESCPOS, CorrectionLetterPrintsItsText) {
  CenarioDANFe cenario;
  cenario.carrega(kComProtocolo);
  // The event is added to the component's own list while the loaded note supplies the document's
  // data, including a key that begins with the state code 42.
  TEventoNFeItem& evento = cenario.componente.EventoNFe.Evento.Add();
  // 110110 is the NF-e event code of a correction letter, which makes the print show the corrected
  // text instead of a justification.
  evento.InfEvento.tpEvento = "110110";
  evento.InfEvento.detEvento.xCorrecao = ansi("Endereço do destinatário: Rua Tijucas, 99");
  const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirCancelamentoNFCe(nullptr); });
  EXPECT_NE(texto.find(ansi("</linha_simples>\n</fn></ce><n>CORREÇÃO</n>\n</fn></ae>Endereço do "
                            "destinatário: Rua Tijucas, 99\n")),
            std::string::npos)
      << texto;
  // The block for the justification must not appear, not even as a bare heading.
  EXPECT_EQ(texto.find("JUSTIFICATIVA"), std::string::npos);
  // Without a body the authority is the key's state.
  EXPECT_NE(texto.find(ansi("Orgão:     42\n")), std::string::npos);
}

TEST(DANFeESCPOS, ChangeComesFromTheDocumentElseTheDefault) {
  struct Caso {
    int64_t troco;
    int64_t padrao;
    const char* linha;  // nullptr: no change line
  };
  // Currency keeps four decimal places, so the raw value 50000 is 5,00 and 30000 is 3,00. The
  // note's change wins over the default, and with both at zero there is no line.
  for (const Caso& caso :
       {Caso{0, 0, nullptr}, Caso{0, 50000, "5,00"}, Caso{30000, 50000, "3,00"}}) {
    // A new scenario per case keeps the change and the default of one from reaching the next.
    CenarioDANFe cenario;
    cenario.carrega(kComProtocolo);
    cenario.nfe().pag.vTroco = Currency::fromRaw(caso.troco);
    cenario.danfe.vTrocoPadrao = Currency::fromRaw(caso.padrao);
    const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirDANFEResumido(nullptr); });
    if (caso.linha == nullptr) {
      EXPECT_EQ(texto.find("Troco"), std::string::npos) << texto;
    } else {
      // DistribuiEspacos puts spaces at the bar until the line has 56 columns. "Troco R$" takes 8
      // and "5,00" takes 4, which leaves 44 spaces between them.
      EXPECT_NE(
          texto.find("<c>" + DistribuiEspacos(std::string("Troco R$|") + caso.linha, 56) + "\n"),
          std::string::npos)
          << texto;
    }
  }
}

// The code and the values leave the description no room: it goes.
TEST(DANFeESCPOS, OneLineItemWithoutRoomDropsTheDescription) {
  CenarioDANFe cenario;
  cenario.carrega(kComProtocolo);
  // A code of 40 characters takes the room the description would have on the line.
  cenario.nfe().Det[0].Prod.cProd = std::string(40, '9');
  const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirDANFE(nullptr); });
  // The whole line is 4 + 40 + 2 + 29 = 75 characters, longer than the 56 columns the change line
  // is spread over. Code and amounts are kept in full, and two spaces mark the place of the
  // dropped description.
  EXPECT_NE(texto.find("</ae><c>001 " + std::string(40, '9') + "  1000 UN X 10.000,00 10.000,00\n"),
            std::string::npos)
      << texto;
}

TEST(DANFeESCPOS, WithoutCuttingTheDocumentEndsInAFeed) {
  CenarioDANFe cenario;
  cenario.carrega(kComProtocolo);
  // Set after the scenario was prepared, so that the preparation cannot override it. The closing
  // tag changes from the cut to a feed.
  cenario.impressora.driver.CortaPapel = false;
  const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirDANFEResumido(nullptr); });
  EXPECT_TRUE(texto.ends_with("</pular_linhas>\n")) << texto;
}

TEST(DANFeESCPOS, EveryCopyIsSent) {
  CenarioDANFe cenario;
  cenario.carrega(kComProtocolo);
  // The number of copies belongs to the DANFE, and one call of the operation has to send them all.
  cenario.danfe.SetNumCopias(2);
  const std::string bytes = cenario.bytes([&] { cenario.danfe.ImprimirDANFEResumido(nullptr); });
  EXPECT_EQ(ocorrencias(bytes, "Consulte pela Chave de Acesso em"), 2u);
}

// An NFC-e without infNFeSupl gets its QR and lookup address from the
// component: the CSC the job set, the state's addresses.
TEST(DANFeESCPOS, QRCodeOfAnNFCeWithoutOneIsBuiltWithTheCSC) {
  CenarioDANFe cenario;
  // Prepares the scenario a second time, now with a CSC and its id, before the note is loaded. The
  // constructor's preparation had left both unset.
  PreparacaoReciboNFCe preparacao;
  preparacao.porta = cenario.impressora.driver.Porta();
  preparacao.idCSC = "2";
  preparacao.csc = "SEGREDO-DO-CSC";
  PreparaReciboNFCe(cenario.componente, cenario.danfe, cenario.impressora.driver, preparacao);
  cenario.carrega("nfce/nfce-3.00-hom-cartao-tband-caut-destcpf.xml");
  const TNFe& nfe = cenario.nfe();
  // The expected address is built from the note's own fields by the component, so the test proves
  // that the DANFE passes the right ones. The last two arguments are written out and have to match
  // the fixture.
  const std::string esperado = cenario.componente.MontaURLQRCode(
      nfe.Ide.cUF, nfe.Ide.tpAmb, nfe.infNFe.versao, nfe.signature.DigestValue,
      nfe.Total.ICMSTot.vICMS, nfe.Total.ICMSTot.vNF, nfe.Ide.dhEmi, nfe.Ide.fusoDhEmi,
      "00500113456", "13130604501136000136650020000973882010222458");
  EXPECT_EQ(cenario.danfe.ConteudoQRCodeNFCe(nfe), esperado);
  // The id given as "2" must appear filled up with zeros to six digits.
  EXPECT_NE(esperado.find("&cIdToken=000002&"), std::string::npos) << esperado;

  const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirDANFE(nullptr); });
  EXPECT_NE(texto.find("<qrcode>" + esperado + "</qrcode>"), std::string::npos);
  EXPECT_NE(texto.find("</ce><c>" + cenario.danfe.URLConsultaNFCe(nfe) + "\n"), std::string::npos);
  // The CSC itself must not show in what is printed; the address names it by its id alone.
  EXPECT_EQ(texto.find("SEGREDO"), std::string::npos);
}

// A QR built here carries dhEmi with the offset the document was dated with,
// on a computer in UTC as in São Paulo (in summer time on that day, -02:00).
TEST(DANFeESCPOS, BuiltQRCodeKeepsTheOffsetOfTheDocument) {
  // Turns each byte into two lower-case digits: "2" is 0x32 and becomes "32", "T" is 0x54 and
  // becomes "54".
  const auto hexadecimal = [](std::string_view texto) {
    static constexpr std::string_view kDigitos = "0123456789abcdef";
    std::string hex;
    for (const char c : texto) {
      // The cast matters where char is signed: shifting a negative value would give a negative
      // index into kDigitos. The lower half needs no cast, as the mask already gives 0 to 15.
      hex += kDigitos[static_cast<unsigned char>(c) >> 4];
      hex += kDigitos[c & 0x0F];
    }
    return hex;
  };
  const std::string xml = readFile(test::fixturePath(kSemQRCode).string());
  for (const char* zona : {"UTC", "America/Sao_Paulo"}) {
    // Holds for this turn of the loop; the note is loaded and printed while it is in force, so a
    // date read with the machine's offset would show.
    const test::FusoHorario fuso(zona);
    if (!fuso.ativo()) continue;  // Windows: only the machine's own zone
    // Covers -02:00 to -05:00, the offsets used in Brazil, so at most one of them can agree with
    // the machine's own zone by chance.
    for (const int horas : {2, 3, 4, 5}) {
      const std::string dhEmi = "2015-11-13T11:08:02-0" + std::to_string(horas) + ":00";
      SCOPED_TRACE(std::string(zona) + " " + dhEmi);
      CenarioDANFe cenario;
      // The date is replaced in the XML text before loading, so the offset goes through the
      // reading of the file as well.
      cenario.componente.NotasFiscais.CarregaTexto(
          replaceAll(xml, "2015-11-13T11:08:02-02:00", dhEmi));
      // The offset is kept in minutes: -03:00 becomes -180. This also catches a fixture whose date
      // no longer matches the text replaced above.
      EXPECT_EQ(cenario.nfe().Ide.fusoDhEmi, -60 * horas);
      const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirDANFE(nullptr); });
      // São Paulo reads the hexadecimal in lower case.
      EXPECT_NE(texto.find("&dhEmi=" + hexadecimal(dhEmi) + "&"), std::string::npos) << texto;
    }
  }
}

// Real NFC-e with every tag laid over several lines print the DANFEs of the
// documents as written.
TEST(DANFeESCPOS, TagsOverSeveralLinesPrintTheSameDANFEs) {
  // Prints the same five files after passing each through leiaute and joins the results, so one
  // comparison covers them all.
  const auto danfes = [](const std::function<std::string(std::string_view)>& leiaute) {
    std::string impresso;
    for (const char* fixture :
         {kComProtocolo, kSemQRCode, "nfce/nfce-3.10-hom-protocolo-qrcode-v1-cdata.xml",
          "nfce/descontos-acrescimos-combustivel-troco.xml",
          "nfce/cancelada-com-evento-justificativa.xml"}) {
      // A new scenario per file, so neither the note list nor the driver's state carries over.
      CenarioDANFe cenario;
      cenario.componente.NotasFiscais.CarregaTexto(
          leiaute(readFile(test::fixturePath(fixture).string())));
      impresso += cenario.tags([&] { cenario.danfe.ImprimirDANFE(nullptr); });
    }
    return impresso;
  };
  const std::string comoEscritos = danfes([](std::string_view xml) { return std::string(xml); });
  // Makes sure the reference holds real receipts; two empty results would be equal as well.
  EXPECT_NE(comoEscritos.find("Protocolo"), std::string::npos);
  EXPECT_EQ(danfes(test::TagsEmVariasLinhas), comoEscritos);
}

// The operator is told when a QR is built with the substitute CSC, and only
// then; an NF-e of model 55 is refused by name.
TEST(DANFeESCPOS, QRCodeWithoutCSCIsToldAndModel55Refused) {
  // The notice needs both conditions, no QR Code in the XML and no CSC. The second and third cases
  // each take one of them away.
  const struct {
    const char* fixture;
    const char* csc;
    bool aviso;
  } casos[] = {
      {kSemQRCode, "", true},
      {kSemQRCode, "CSC-DA-LOJA", false},
      {kComProtocolo, "", false},  // its QR comes in the XML
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.fixture) + " CSC " + caso.csc);
    CenarioDANFe cenario;
    // Set after the constructor's preparation, so the CSC of the case is the one in force.
    cenario.componente.Configuracoes.Geral.SetCSC(caso.csc);
    cenario.carrega(caso.fixture);
    // Asked for without printing: the notice is known as soon as the note is loaded.
    const std::string aviso = cenario.componente.AvisoQRCodeSemCSC();
    // The two sides are equal when the text is empty exactly in the cases that expect no notice.
    EXPECT_EQ(aviso.empty(), !caso.aviso) << aviso;
    if (caso.aviso) {
      EXPECT_EQ(aviso, ansi("A NFC-e de chave 35151112345678000190650010000000421000000427 não "
                            "traz o QR Code no XML e nenhum CSC foi informado: o QR Code "
                            "impresso leva um CSC substituto, que nenhuma SEFAZ aceita."));
    }
    // The name passed in serves the error message alone; the model is read from the loaded note.
    EXPECT_NO_THROW(cenario.componente.VerificaModeloNFCe("nota.xml"));
  }
  CenarioDANFe modelo55;
  EXPECT_TRUE(modelo55.componente.AvisoQRCodeSemCSC().empty());  // nothing loaded
  modelo55.carrega("nfce/nfe-modelo-55.xml");
  EXPECT_EQ(
      test::errorMessage<Exception>([&] { modelo55.componente.VerificaModeloNFCe("nota.xml"); }),
      ansi("O arquivo \"nota.xml\" não é uma NFC-e (modelo 55)"));
}

TEST(DANFeESCPOS, BlankQRCodeAndAddressAreBuiltAsIfAbsent) {
  CenarioDANFe cenario;
  cenario.carrega("nfce/nfce-3.00-hom-cartao-tband-caut-destcpf.xml");
  // A copy, so the blanks set below do not touch the component's note. Both methods are given the
  // document to look at.
  TNFe nfe = cenario.nfe();
  // Built while the supplement is still absent, to serve as the reference for the blank one.
  const std::string construido = cenario.danfe.ConteudoQRCodeNFCe(nfe);
  const std::string consulta = cenario.danfe.URLConsultaNFCe(nfe);
  nfe.infNFeSupl.qrCode = " \r\n ";  // what a blank CDATA section leaves
  nfe.infNFeSupl.urlChave = " ";
  EXPECT_EQ(cenario.danfe.ConteudoQRCodeNFCe(nfe), construido);
  EXPECT_EQ(cenario.danfe.URLConsultaNFCe(nfe), consulta);
  // Rules out that the comparisons above passed on two empty strings.
  EXPECT_FALSE(construido.empty());
}

// The consumer by document, with the name below it, or by the name alone;
// "not identified" only without either.
TEST(DANFeESCPOS, ConsumerLines) {
  // A consumer with a document but no name keeps an empty name line, as the CNPJ case shows. In
  // the last case the name is a single space, which has to count as no name at all.
  const struct {
    const char* caso;
    const char* cnpjcpf;
    const char* estrangeiro;
    const char* nome;
    std::string linhas;
  } casos[] = {
      {"CPF", "12345678909", "", "ANA SOUZA",
       "</ce><c><n>CONSUMIDOR - CPF 123.456.789-09</n> \nANA SOUZA\n"},
      {"CNPJ", "16716114000172", "", "",
       "</ce><c><n>CONSUMIDOR - CNPJ 16.716.114/0001-72</n> \n\n"},
      {"estrangeiro", "", "AB123", "JOHN",
       "</ce><c><n>CONSUMIDOR - Id. Estrangeiro AB123</n> \nJOHN\n"},
      {"só o nome", "", "", "ANA SOUZA", "</ce><c>ANA SOUZA\n"},
      {"ninguém", "", "", " ", ansi("<c>CONSUMIDOR NÃO IDENTIFICADO\n")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    CenarioDANFe cenario;
    cenario.carrega(kComProtocolo);
    nfe::TDest& dest = cenario.nfe().Dest;
    // Drops the fixture's consumer with its address, so no address line can come between the
    // expected lines and the number of the NFC-e.
    dest = {};
    dest.CNPJCPF = caso.cnpjcpf;
    dest.idEstrangeiro = caso.estrangeiro;
    dest.xNome = caso.nome;
    const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirDANFEResumido(nullptr); });
    // The line break before and the "NFC-e" block right after pin the whole section: an extra or
    // missing line breaks the match.
    EXPECT_NE(texto.find("\n" + caso.linhas + "</ce><c><n>NFC-e"), std::string::npos) << texto;
    // The notice must appear once when expected and not at all otherwise, so a printed name rules
    // it out.
    EXPECT_EQ(ocorrencias(texto, "IDENTIFICADO"),
              caso.linhas.find("IDENTIFICADO") != std::string::npos ? 1u : 0u);
  }
}

// Every text the DANFEs print from the document, its event and a numbering
// void.
void PoeTextoEmTudo(CenarioDANFe& cenario, const std::string& texto) {
  TNFe& nfe = cenario.nfe();
  nfe::TEmit& emit = nfe.Emit;
  emit.CNPJCPF = emit.xNome = emit.xFant = emit.IE = texto;
  nfe::TenderEmit& ender = emit.EnderEmit;
  ender.xLgr = ender.nro = ender.xCpl = ender.xBairro = ender.xMun = ender.UF = ender.fone = texto;
  nfe::TDest& dest = nfe.Dest;
  dest.CNPJCPF = dest.idEstrangeiro = dest.xNome = texto;
  nfe::TenderDest& enderDest = dest.EnderDest;
  enderDest.xLgr = enderDest.nro = enderDest.xCpl = enderDest.xBairro = enderDest.xMun =
      enderDest.UF = texto;
  for (nfe::TDetCollectionItem& item : nfe.Det) {
    item.Prod.cProd = item.Prod.cEAN = item.Prod.xProd = item.Prod.uCom = item.infAdProd = texto;
  }
  // Adds a card payment with an integrated terminal so that the authorisation code has a line to
  // appear on, once icaAutorizacao is among the payment details.
  nfe::TpagCollectionItem& cartao = nfe.pag.Add();
  cartao.tPag = TpcnFormaPagamento::fpCartaoCredito;
  cartao.tpIntegra = TtpIntegra::tipIntegrado;
  cartao.cAut = texto;
  nfe.infNFeSupl.qrCode = nfe.infNFeSupl.urlChave = nfe.procNFe.nProt = texto;
  nfe.InfAdic.infAdFisco = nfe.InfAdic.infCpl = texto;

  TEventoNFeItem& evento = cenario.componente.EventoNFe.Evento.Add();
  evento.InfEvento.tpEvento = evento.InfEvento.verEvento = texto;
  evento.InfEvento.detEvento.descEvento = evento.InfEvento.detEvento.xJust = texto;
  evento.RetInfEvento.xMotivo = evento.RetInfEvento.nProt = texto;
  // emplace replaces an earlier void, so a repeated call starts from a fresh one.
  TInutNFe& inutilizacao = cenario.componente.InutNFe.emplace();
  inutilizacao.xMotivo = inutilizacao.nProt = inutilizacao.xJust = texto;
}

// Whatever a field holds prints as written, in every DANFE, on both command
// sets: "</corte>" in the observations cuts no paper.
TEST(DANFeESCPOS, DocumentTextPrintsLiterally) {
  // Two command sets, two layouts and four operations give 16 combinations, each with a scenario
  // of its own.
  for (const auto marca : {test::MarcaRecibo::Epson, test::MarcaRecibo::Bematech}) {
    for (const bool lateral : {true, false}) {
      for (int tipo = 0; tipo < 4; ++tipo) {
        SCOPED_TRACE(std::to_string(static_cast<int>(marca)) + (lateral ? " ao lado " : " ") +
                     std::to_string(tipo));
        CenarioDANFe cenario(marca);
        // Loads the note again and sets the options again at each call, because it runs twice per
        // combination and C++ does not fix which of the two arguments below is evaluated first.
        const auto imprime = [&](const std::string& texto) {
          cenario.componente.NotasFiscais.Clear();
          cenario.carrega(kComProtocolo);
          PoeTextoEmTudo(cenario, texto);
          TBxNFeDANFeESCPOS& danfe = cenario.danfe;
          // The layout beside the QR Code needs 48 columns; on narrower paper the lateral cases
          // would repeat the others.
          cenario.impressora.driver.ColunasFonteNormal = 48;
          danfe.ImprimeQRCodeLateral = danfe.ImprimeLogoLateral = lateral;
          danfe.ImprimeEmUmaLinha = lateral;
          danfe.ImprimeNomeFantasia = true;
          danfe.ExibeInforAdicProduto = TpcnInformacoesDeProduto::infSeparadamente;
          danfe.DescricaoPagamentos.insert(TpcnInformacoesPagamento::icaAutorizacao);
          return cenario.bytes([&] {
            if (tipo == 0) danfe.ImprimirDANFE(nullptr);
            if (tipo == 1) danfe.ImprimirDANFEResumido(nullptr);
            if (tipo == 2) danfe.ImprimirCancelamentoNFCe(nullptr);
            if (tipo == 3) danfe.ImprimirINUTILIZACAO(nullptr);
          });
        };
        // Compares the print of a text full of tags with that of its counterpart from
        // MaiorNoLugarDoMenor. A field whose tags were obeyed would make the two prints differ in
        // more than the text.
        test::EsperaTextoImpressoLiteralmente(
            imprime(test::kTextoComTags), imprime(test::MaiorNoLugarDoMenor(test::kTextoComTags)),
            cenario.impressora.driver);
      }
    }
  }
}

// The QR Code goes beside the text on a 48-column printer only, and a print
// takes the same form however the one before it left the driver's font.
TEST(DANFeESCPOS, QRCodeFormFollowsThePaperNotThePreviousPrint) {
  // The side layout is asked for on both widths, but just the one with 48 columns may use it.
  for (const int colunas : {42, 48}) {
    SCOPED_TRACE(colunas);
    CenarioDANFe cenario;
    cenario.carrega(kComProtocolo);
    cenario.impressora.driver.ColunasFonteNormal = colunas;
    cenario.danfe.ImprimeQRCodeLateral = true;
    const auto imprime = [&] { cenario.danfe.ImprimirDANFE(nullptr); };
    const std::string primeira = cenario.tags(imprime);
    EXPECT_EQ(primeira.find("<mp>") != std::string::npos, colunas == 48) << primeira;
    // Printed again on the same driver without resetting it: the choice of form must not depend on
    // the font the first print left active.
    EXPECT_EQ(cenario.tags(imprime), primeira);
  }
}

TEST(DANFeESCPOS, VoidReportWithoutADocumentHasNoEmitter) {
  CenarioDANFe cenario;
  // A void with default values and no note loaded, so there is no emitter to print.
  cenario.componente.InutNFe.emplace();
  const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirINUTILIZACAO(nullptr); });
  // The title must be the very first line, with no emitter block above it.
  EXPECT_TRUE(texto.starts_with(ansi("</ce><c><n>INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E</n>\n")))
      << texto;
  EXPECT_EQ(texto.find("CNPJ"), std::string::npos);
  // The justification is empty, so its heading is left out too.
  EXPECT_EQ(texto.find("JUSTIFICATIVA"), std::string::npos);
  // The environment was not set, and the default value prints as production.
  EXPECT_NE(texto.find(ansi("AMBIENTE:         PRODUÇÃO\n")), std::string::npos);
}

}  // namespace
}  // namespace bobinix
