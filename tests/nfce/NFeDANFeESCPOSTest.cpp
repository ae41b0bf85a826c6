// The receipt-printer DANFE's operations, errors and the rules the golden
// cases do not show on their own.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "format/Ansi.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/NFeDANFeESCPOSCenario.h"
#include "nfce/NFeTestSupport.h"
#include "posprinter/PosPrinter.h"

namespace bobinix {
namespace {

using test::CenarioDANFe;
using test::mensagemDe;

// Shared by several tests, each of which loads it into its own scenario and then changes the
// loaded fields, so no change reaches another test.
constexpr const char* kComProtocolo = "nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml";

// Counts overlapping hits too, since each search starts one character after the last hit: "aa" is
// found twice in "aaa".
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
  TBxNFeDANFeESCPOS semNada;
  EXPECT_EQ(mensagemDe([&] { semNada.ImprimirDANFE(&avulsa); }),
            ansi("Componente PosPrinter não associado"));
  EXPECT_EQ(mensagemDe([&] { semNada.ImprimirDANFEResumido(&avulsa); }),
            ansi("Componente PosPrinter não associado"));
  EXPECT_EQ(mensagemDe([&] { semNada.ImprimirDANFEPDF(&avulsa); }),
            ansi("ImprimirDANFEPDF não implementado em: TBxNFeDANFeESCPOS"));

  // This scenario has a component and a driver but no document. A null argument means the
  // component's documents are printed, so each operation has to report what it finds missing
  // there.
  CenarioDANFe cenario;
  TBxNFeDANFeESCPOS& danfe = cenario.danfe;
  EXPECT_EQ(mensagemDe([&] { danfe.ImprimirDANFE(nullptr); }),
            ansi("Nenhuma NFe carregada na memória"));
  EXPECT_EQ(mensagemDe([&] { danfe.ImprimirCancelamentoNFCe(nullptr); }),
            ansi("XML da NFe não informado, obrigatório para o modelo ESCPOS"));
  EXPECT_EQ(mensagemDe([&] { danfe.ImprimirINUTILIZACAO(nullptr); }),
            ansi("Objeto de inutilização não atribuído."));

  // With the component unlinked, a null argument has no list to fall back on, and the message
  // changes from the missing document to the missing component.
  danfe.SetBxNFe(nullptr);
  EXPECT_EQ(mensagemDe([&] { danfe.ImprimirDANFE(nullptr); }),
            ansi("Componente BxNFe não atribuído"));
  EXPECT_EQ(mensagemDe([&] { danfe.ImprimirCancelamentoNFCe(nullptr); }),
            ansi("Componente BxNFe não atribuído"));
  // A document handed over directly has no events to print from.
  EXPECT_EQ(mensagemDe([&] { danfe.ImprimirCancelamentoNFCe(&avulsa); }),
            ansi("Arquivo de Evento não informado!"));
  EXPECT_EQ(mensagemDe([&] { danfe.ImprimirEVENTO(&avulsa); }),
            ansi("Arquivo de Evento não informado!"));
  // The operations that failed on the scenario's printer must have sent nothing to its port.
  EXPECT_TRUE(cenario.impressora.enviado.empty());
}

// The inner block destroys the driver while the DANFE lives on. The DANFE holds a plain pointer,
// so unless the link is cleared the next print would use a destroyed object.
TEST(DANFeESCPOS, PosPrinterLinkClearsWhenTheDriverGoes) {
  TBxNFeDANFeESCPOS danfe;
  {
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
  // With no lookup address in the document, the print has to take one from the service table by
  // state, which is where the zero state below makes it fail.
  cenario.nfe().infNFeSupl.urlChave.clear();
  cenario.nfe().Ide.cUF = 0;  // no state: the service table has no address
  EXPECT_EQ(mensagemDe([&] { cenario.danfe.ImprimirDANFEResumido(nullptr); }),
            ansi("UF não pode ser vazia"));
  EXPECT_TRUE(cenario.danfe.ImprimeItens);
  EXPECT_TRUE(cenario.impressora.driver.Buffer().empty());

  // The opposite starting value, through the full print: a restore that merely set the field to
  // true would pass the check above and fail here.
  cenario.danfe.ImprimeItens = false;
  EXPECT_THROW(cenario.danfe.ImprimirDANFE(nullptr), Exception);
  EXPECT_FALSE(cenario.danfe.ImprimeItens);
  EXPECT_TRUE(cenario.impressora.driver.Buffer().empty());

  // State 42 gets past the address error of the two prints above, so this one reaches the
  // side-by-side QR code and fails on its 600 characters instead. Three different failures on one
  // scenario must each leave the buffer empty.
  cenario.impressora.driver.ColunasFonteNormal = 48;
  cenario.danfe.ImprimeQRCodeLateral = true;
  cenario.nfe().Ide.cUF = 42;
  cenario.nfe().infNFeSupl.qrCode = std::string(600, 'A');
  EXPECT_EQ(mensagemDe([&] { cenario.danfe.ImprimirDANFE(nullptr); }), "QRCode muito grande");
  EXPECT_TRUE(cenario.impressora.driver.Buffer().empty());
  EXPECT_TRUE(cenario.impressora.enviado.empty());
}

// Three ways to the same receipt. The first text is checked for the event heading, so that the two
// equalities after it cannot hold between texts that both lack the event; the last one shows that
// EmCancelamento turns the ordinary print into the event's.
TEST(DANFeESCPOS, CancellationFlagAndEventOperationPrintTheEvent) {
  CenarioDANFe cenario;
  cenario.carrega("nfce/cancelada-com-evento-justificativa.xml");
  const std::string cancelamento =
      cenario.tags([&] { cenario.danfe.ImprimirCancelamentoNFCe(nullptr); });
  EXPECT_NE(cancelamento.find("</fn><n>EVENTO</n>"), std::string::npos);
  EXPECT_EQ(cenario.tags([&] { cenario.danfe.ImprimirEVENTO(nullptr); }), cancelamento);
  cenario.danfe.EmCancelamento = true;
  EXPECT_EQ(cenario.tags([&] { cenario.danfe.ImprimirDANFE(nullptr); }), cancelamento);
}

TEST(DANFeESCPOS, CorrectionLetterPrintsItsText) {
  CenarioDANFe cenario;
  cenario.carrega(kComProtocolo);
  // The event is put into the component by hand after the document is loaded. It has a correction
  // text and no justification, so the correction heading must appear and the justification heading
  // must not.
  TEventoNFeItem& evento = cenario.componente.EventoNFe.Evento.Add();
  evento.InfEvento.tpEvento = "110110";
  evento.InfEvento.detEvento.xCorrecao = ansi("Endereço do destinatário: Rua Tijucas, 99");
  const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirCancelamentoNFCe(nullptr); });
  EXPECT_NE(texto.find(ansi("</linha_simples>\n</fn></ce><n>CORREÇÃO</n>\n</fn></ae>Endereço do "
                            "destinatário: Rua Tijucas, 99\n")),
            std::string::npos)
      << texto;
  EXPECT_EQ(texto.find("JUSTIFICATIVA"), std::string::npos);
  // Without a body the authority is the key's state.
  EXPECT_NE(texto.find(ansi("Orgão:     42\n")), std::string::npos);
}

// Raw Currency units are ten-thousandths, so 50000 is 5,00 and 30000 is 3,00. With both amounts
// set the document's 3,00 wins; with the document at zero the default's 5,00 is printed; with both
// at zero the line is left out.
TEST(DANFeESCPOS, ChangeComesFromTheDocumentElseTheDefault) {
  struct Caso {
    int64_t troco;
    int64_t padrao;
    const char* linha;  // nullptr: no change line
  };
  for (const Caso& caso :
       {Caso{0, 0, nullptr}, Caso{0, 50000, "5,00"}, Caso{30000, 50000, "3,00"}}) {
    // A new scenario in each round keeps the change and the default of one case out of the next.
    CenarioDANFe cenario;
    cenario.carrega(kComProtocolo);
    cenario.nfe().pag.vTroco = Currency::fromRaw(caso.troco);
    cenario.danfe.vTrocoPadrao = Currency::fromRaw(caso.padrao);
    const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirDANFEResumido(nullptr); });
    if (caso.linha == nullptr) {
      EXPECT_EQ(texto.find("Troco"), std::string::npos) << texto;
    } else {
      // DistribuiEspacos puts the blanks where the bar stands, so label and amount sit at the two
      // ends of a condensed line of 56 columns.
      EXPECT_NE(
          texto.find("<c>" + DistribuiEspacos(std::string("Troco R$|") + caso.linha, 56) + "\n"),
          std::string::npos)
          << texto;
    }
  }
}

// The code and the values leave the description no room: it goes.
TEST(DANFeESCPOS, OneLineItemWithoutRoomDropsTheDescription) {
  // The number and the 40-digit code take 44 characters and the quantity and values 29. With the
  // two spaces left around the dropped description that makes 75, already past the 56 columns of a
  // condensed line. The code and the values are still printed whole.
  CenarioDANFe cenario;
  cenario.carrega(kComProtocolo);
  cenario.nfe().Det[0].Prod.cProd = std::string(40, '9');
  const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirDANFE(nullptr); });
  EXPECT_NE(texto.find("</ae><c>001 " + std::string(40, '9') + "  1000 UN X 10.000,00 10.000,00\n"),
            std::string::npos)
      << texto;
}

// With cutting off, the last tag must be the line feed, which moves the end of the receipt out of
// the printer.
TEST(DANFeESCPOS, WithoutCuttingTheDocumentEndsInAFeed) {
  CenarioDANFe cenario;
  cenario.carrega(kComProtocolo);
  cenario.impressora.driver.CortaPapel = false;
  const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirDANFEResumido(nullptr); });
  EXPECT_TRUE(texto.ends_with("</pular_linhas>\n")) << texto;
}

// The lookup sentence stands once in each copy, so its count in the bytes sent is the number of
// copies. It is plain ASCII, so the printer's code page does not change it.
TEST(DANFeESCPOS, EveryCopyIsSent) {
  CenarioDANFe cenario;
  cenario.carrega(kComProtocolo);
  cenario.danfe.SetNumCopias(2);
  const std::string bytes = cenario.bytes([&] { cenario.danfe.ImprimirDANFEResumido(nullptr); });
  EXPECT_EQ(ocorrencias(bytes, "Consulte pela Chave de Acesso em"), 2u);
}

// An NFC-e without infNFeSupl gets its QR and lookup address from the
// component: the CSC the job set, the state's addresses.
TEST(DANFeESCPOS, QRCodeOfAnNFCeWithoutOneIsBuiltWithTheCSC) {
  CenarioDANFe cenario;
  // The scenario's constructor has already prepared the job without a CSC. Preparing again on the
  // same port adds one, and it must be there before the QR code is built.
  PreparacaoReciboNFCe preparacao;
  preparacao.porta = cenario.impressora.driver.Porta();
  preparacao.idCSC = "2";
  preparacao.csc = "SEGREDO-DO-CSC";
  PreparaReciboNFCe(cenario.componente, cenario.danfe, cenario.impressora.driver, preparacao);
  cenario.carrega("nfce/nfce-3.00-hom-cartao-tband-caut-destcpf.xml");
  const TNFe& nfe = cenario.nfe();
  // The expected address is built from the loaded document's own fields; only the consumer's
  // number and the 44-digit key are written out here, to pin what the DANFE must take from the
  // document.
  const std::string esperado = cenario.componente.MontaURLQRCode(
      nfe.Ide.cUF, nfe.Ide.tpAmb, nfe.infNFe.versao, nfe.signature.DigestValue,
      nfe.Total.ICMSTot.vICMS, nfe.Total.ICMSTot.vNF, nfe.Ide.dhEmi, "00500113456",
      "13130604501136000136650020000973882010222458");
  EXPECT_EQ(cenario.danfe.ConteudoQRCodeNFCe(nfe), esperado);
  EXPECT_NE(esperado.find("&cIdToken=000002&"), std::string::npos) << esperado;

  const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirDANFE(nullptr); });
  EXPECT_NE(texto.find("<qrcode>" + esperado + "</qrcode>"), std::string::npos);
  EXPECT_NE(texto.find("</ce><c>" + cenario.danfe.URLConsultaNFCe(nfe) + "\n"), std::string::npos);
  // The CSC is a secret that goes into the address only through the hash. Its identifier, filled
  // from 2 to 000002, may be printed, but the CSC itself must not be.
  EXPECT_EQ(texto.find("SEGREDO"), std::string::npos);
}

TEST(DANFeESCPOS, BlankQRCodeAndAddressAreBuiltAsIfAbsent) {
  CenarioDANFe cenario;
  cenario.carrega("nfce/nfce-3.00-hom-cartao-tband-caut-destcpf.xml");
  // A copy, so that blanking its fields leaves the component's document alone. The texts built
  // before the change are the reference for those built after it.
  TNFe nfe = cenario.nfe();
  const std::string construido = cenario.danfe.ConteudoQRCodeNFCe(nfe);
  const std::string consulta = cenario.danfe.URLConsultaNFCe(nfe);
  nfe.infNFeSupl.qrCode = " \r\n ";  // what a blank CDATA section leaves
  nfe.infNFeSupl.urlChave = " ";
  EXPECT_EQ(cenario.danfe.ConteudoQRCodeNFCe(nfe), construido);
  EXPECT_EQ(cenario.danfe.URLConsultaNFCe(nfe), consulta);
  // Without this check, two empty results would also count as equal.
  EXPECT_FALSE(construido.empty());
}

TEST(DANFeESCPOS, VoidReportWithoutADocumentHasNoEmitter) {
  CenarioDANFe cenario;
  // An empty void object is enough to print; with none at all the operation raises an error. Its
  // default values decide the rest of the report: the environment reads as production, and the
  // empty justification drops its heading.
  cenario.componente.InutNFe.emplace();
  const std::string texto = cenario.tags([&] { cenario.danfe.ImprimirINUTILIZACAO(nullptr); });
  EXPECT_TRUE(texto.starts_with(ansi("</ce><c><n>INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E</n>\n")))
      << texto;
  EXPECT_EQ(texto.find("CNPJ"), std::string::npos);
  EXPECT_EQ(texto.find("JUSTIFICATIVA"), std::string::npos);
  EXPECT_NE(texto.find(ansi("AMBIENTE:         PRODUÇÃO\n")), std::string::npos);
}

}  // namespace
}  // namespace bobinix
