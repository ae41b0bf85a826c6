/*
 * Checks what DANFE printers share before any drawing: the texts for items and payments, the
 * choice of the document to print, the cancellation flag and the link to the component that holds
 * the notes. A print call without a document falls back on the linked component, so the selection
 * depends on that link being kept correct from both sides. Cancellation runs through the ordinary
 * print call with a flag raised around it. The last test ties payment and brand codes to the names
 * the payment line uses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "nfce/BxNFe.h"
#include "nfce/NFeDANFCEClass.h"
#include "nfce/NFeTestSupport.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

// A printer that records the DANFE it was asked for, as the concrete
// printers do, and shows the protected document selection.
class DANFeDeTeste : public TBxNFeDANFCEClass {
 public:
  void ImprimirDANFE(TNFe* nfe) override {
    // DocumentoParaImprimir returns a reference or throws, so impresso holds the address of the
    // chosen note itself and stays as it was when there is none.
    impresso = &DocumentoParaImprimir(nfe);
    // The flag is copied during the call because it is cleared again before a test could look.
    emCancelamentoAoImprimir = EmCancelamento;
    if (falha) throw Exception("falha de teste");
  }
  TNFe* impresso = nullptr;
  bool emCancelamentoAoImprimir = false;
  bool falha = false;
};

// Before any option is set: the item's extra text under its description,
// one piece a line; the item's own code; a card payment named by its means
// and brand; portrait documents from a component bound to the printer.
TEST(DANFeReport, WhatTheDefaultsDo) {
  TBxNFeDANFCEClass danfe;
  TNFe nfe;
  nfe::TDetCollectionItem& item = nfe.Det.Add();
  item.Prod.xProd = "ARROZ";
  item.infAdProd = "LOTE 7;VAL 12/2025";
  EXPECT_EQ(danfe.DescricaoItem(nfe, 0), "ARROZ\r\nLOTE 7\r\nVAL 12/2025");
  // A barcode is given and still the item's own code A1 wins, as showing the EAN has to be
  // switched on.
  EXPECT_EQ(danfe.CodigoExibido("7891234567895", "A1"), "A1");

  nfe::TpagCollectionItem cartao;
  cartao.tPag = TpcnFormaPagamento::fpCartaoCredito;
  cartao.tpIntegra = TtpIntegra::tipIntegrado;
  cartao.tBand = TpcnBandeiraCartao::bcVisa;
  cartao.cAut = "1234";
  // The authorization 1234 is filled in but is not among the default parts; the space after the
  // brand stays.
  EXPECT_EQ(danfe.DescricaoPagamento(cartao), ansi("Cartão de Crédito Visa "));

  TBxNFe componente;
  componente.SetDANFE(&danfe);
  EXPECT_EQ(componente.NotasFiscais.Add().NFe.Ide.tpImp, TpcnTipoImpressao::tiRetrato);
}

TEST(DANFeReport, OperationsTheBasesDoNotPrintNameThemselvesAndTheClass) {
  TBxDFeDANFeReport base;
  TBxNFeDANFCEClass nfce;
  TNFe nfe;
  EXPECT_EQ(test::errorMessage<Exception>([&] { base.ImprimirDANFE(&nfe); }),
            ansi("ImprimirDANFE não implementado em: TBxDFeDANFeReport"));
  // Cancellation goes through ImprimirDANFE, so the error names that operation, and the class
  // named is the object's own, not the base.
  EXPECT_EQ(test::errorMessage<Exception>([&] { nfce.ImprimirCancelamentoNFCe(&nfe); }),
            ansi("ImprimirDANFE não implementado em: TBxNFeDANFCEClass"));
  EXPECT_FALSE(nfce.EmCancelamento);
  using Operacao = void (TBxDFeDANFeReport::*)(TNFe*);
  const std::pair<Operacao, const char*> operacoes[] = {
      {&TBxDFeDANFeReport::ImprimirDANFEResumido, "ImprimirDANFEResumido"},
      {&TBxDFeDANFeReport::ImprimirDANFEPDF, "ImprimirDANFEPDF"},
      {&TBxDFeDANFeReport::ImprimirDANFEResumidoPDF, "ImprimirDANFEResumidoPDF"},
      {&TBxDFeDANFeReport::ImprimirEVENTO, "ImprimirEVENTO"},
      {&TBxDFeDANFeReport::ImprimirEVENTOPDF, "ImprimirEVENTOPDF"},
      {&TBxDFeDANFeReport::ImprimirINUTILIZACAO, "ImprimirINUTILIZACAO"},
      {&TBxDFeDANFeReport::ImprimirINUTILIZACAOPDF, "ImprimirINUTILIZACAOPDF"},
  };
  for (const auto& [operacao, nome] : operacoes) {
    // The calls go through base-class member pointers, yet the message names the derived class.
    // The null note does not matter, as the operation's own error is what comes back.
    EXPECT_EQ(test::errorMessage<Exception>([&] { (nfce.*operacao)(nullptr); }),
              std::string(nome) + ansi(" não implementado em: TBxNFeDANFCEClass"));
  }
}

TEST(DANFeReport, CancellationPrintsTheDANFEWithTheFlagSetThenCleared) {
  DANFeDeTeste danfe;
  TNFe nfe;
  danfe.ImprimirCancelamentoNFCe(&nfe);
  EXPECT_EQ(danfe.impresso, &nfe);
  EXPECT_TRUE(danfe.emCancelamentoAoImprimir);
  EXPECT_FALSE(danfe.EmCancelamento);
  // A failing print must clear the flag too, or it would still be set for the next ordinary DANFE.
  danfe.falha = true;
  EXPECT_THROW(danfe.ImprimirCancelamentoNFCe(&nfe), Exception);
  EXPECT_FALSE(danfe.EmCancelamento);
}

TEST(DANFeReport, DocumentSelection) {
  DANFeDeTeste danfe;
  // A null document is resolved in steps, each with its own error: first no component, then a
  // component with no notes.
  EXPECT_EQ(test::errorMessage<Exception>([&] { danfe.ImprimirDANFE(nullptr); }),
            ansi("Componente BxNFe não atribuído"));
  TBxNFe componente;
  danfe.SetBxNFe(&componente);
  EXPECT_EQ(test::errorMessage<Exception>([&] { danfe.ImprimirDANFE(nullptr); }),
            ansi("Nenhuma NFe carregada na memória"));
  // Two notes are needed to show that the first is picked, not the last.
  componente.NotasFiscais.Add();
  componente.NotasFiscais.Add();
  danfe.ImprimirDANFE(nullptr);
  EXPECT_EQ(danfe.impresso, &componente.NotasFiscais.Items(0).NFe);
  // A document passed in wins over the loaded notes, even though it does not belong to the
  // component.
  TNFe outra;
  danfe.ImprimirDANFE(&outra);
  EXPECT_EQ(danfe.impresso, &outra);
}

TEST(DANFeReport, LinkWithTheComponentIsMutualAndClearsOnDestruction) {
  TBxNFe componente;
  auto primeiro = std::make_unique<TBxNFeDANFCEClass>();
  componente.SetDANFE(primeiro.get());
  EXPECT_EQ(primeiro->BxNFe(), &componente);

  TBxNFeDANFCEClass segundo;
  // A component has one printer, so linking the second from its own side must also release the
  // first.
  segundo.SetBxNFe(&componente);
  EXPECT_EQ(componente.DANFE(), &segundo);
  EXPECT_EQ(primeiro->BxNFe(), nullptr);

  componente.SetDANFE(primeiro.get());
  // Destroying the bound printer must empty the component's pointer, or it would dangle; segundo
  // was already released by the rebinding.
  primeiro.reset();
  EXPECT_EQ(componente.DANFE(), nullptr);
  EXPECT_EQ(segundo.BxNFe(), nullptr);

  {
    // The opposite order: the component dies first and the printer must forget it.
    TBxNFe temporario;
    segundo.SetBxNFe(&temporario);
  }
  EXPECT_EQ(segundo.BxNFe(), nullptr);
}

TEST(DANFeReport, ItemTexts) {
  TNFe nfe;
  nfe::TDetCollectionItem& arroz = nfe.Det.Add();
  arroz.Prod.xProd = "ARROZ";
  // The outer spaces are trimmed and the semicolon splits the text in two. TextoInfAdProd puts the
  // separator before each piece, so its result fits straight after the name, and an item without
  // extra text gets no stray separator.
  arroz.infAdProd = " LOTE 7;VAL 12/2020 ";
  nfe.Det.Add().Prod.xProd = "FEIJAO";

  TBxNFeDANFCEClass danfe;
  EXPECT_EQ(danfe.SeparadorDetalhe(), "\r\n");
  EXPECT_EQ(danfe.TextoInfAdProd(nfe, 0), "\r\nLOTE 7\r\nVAL 12/2020");
  EXPECT_EQ(danfe.DescricaoItem(nfe, 0), "ARROZ\r\nLOTE 7\r\nVAL 12/2020");
  EXPECT_EQ(danfe.DescricaoItem(nfe, 1), "FEIJAO");
  // Two items exist, so index 2 is just past the end; it and -1 give an empty text, not an error.
  EXPECT_EQ(danfe.DescricaoItem(nfe, 2), "");
  EXPECT_EQ(danfe.TextoInfAdProd(nfe, -1), "");

  danfe.QuebraLinhaEmDetalhamentos = false;
  EXPECT_EQ(danfe.SeparadorDetalhe(), " - ");
  EXPECT_EQ(danfe.DescricaoItem(nfe, 0), "ARROZ - LOTE 7 - VAL 12/2020");
  danfe.ExibeInforAdicProduto = TpcnInformacoesDeProduto::infSeparadamente;
  EXPECT_EQ(danfe.DescricaoItem(nfe, 0), "ARROZ");

  struct Caso {
    bool ean;
    const char* cEAN;
    const char* esperado;
  };
  // The item's own code, trimmed to 001, is shown when the EAN is switched off, blank or SEM GTIN.
  for (const Caso& c :
       {Caso{false, "7891234567895", "001"}, Caso{true, " 7891234567895 ", "7891234567895"},
        Caso{true, "SEM GTIN", "001"}, Caso{true, "  ", "001"}}) {
    danfe.ImprimeCodigoEan = c.ean;
    EXPECT_EQ(danfe.CodigoExibido(c.cEAN, " 001 "), c.esperado) << c.cEAN;
  }
}

TEST(DANFeReport, PaymentLineText) {
  using enum TpcnInformacoesPagamento;
  nfe::TpagCollectionItem credito;
  credito.tPag = TpcnFormaPagamento::fpCartaoCredito;
  credito.tpIntegra = TtpIntegra::tipIntegrado;
  credito.tBand = TpcnBandeiraCartao::bcMasterCard;
  credito.cAut = "1234";
  // The variants are copies of credito, brand and authorization included, so a text without them
  // lacks them by rule and not for want of data.
  nfe::TpagCollectionItem debitoNaoIntegrado = credito;
  debitoNaoIntegrado.tPag = TpcnFormaPagamento::fpCartaoDebito;
  debitoNaoIntegrado.tpIntegra = TtpIntegra::tipNaoIntegrado;
  nfe::TpagCollectionItem valeIntegrado = credito;
  valeIntegrado.tPag = TpcnFormaPagamento::fpValeRefeicao;

  struct Caso {
    const nfe::TpagCollectionItem& pagamento;
    std::set<TpcnInformacoesPagamento> partes;
    std::string esperado;
  };
  // The type and the brand each bring a trailing space even when the brand is blank, which is why
  // the debit line ends in two. Brand and authorization appear for the integrated credit card but
  // not for the non-integrated debit card; the integrated meal voucher shows no brand either.
  const Caso casos[] = {
      {credito, {icaTipo, icaBandeira}, ansi("Cartão de Crédito MasterCard ")},
      {credito,
       {icaTipo, icaBandeira, icaAutorizacao},
       ansi("Cartão de Crédito MasterCard - Aut: 1234")},
      {credito, {icaAutorizacao}, "- Aut: 1234"},
      {debitoNaoIntegrado, {icaTipo, icaBandeira, icaAutorizacao}, ansi("Cartão de Débito  ")},
      {valeIntegrado, {icaTipo, icaBandeira}, ansi("Vale Refeição  ")},
      {credito, {}, ""},
  };
  TBxNFeDANFCEClass danfe;
  for (const Caso& c : casos) {
    danfe.DescricaoPagamentos = c.partes;
    EXPECT_EQ(danfe.DescricaoPagamento(c.pagamento), c.esperado);
  }
}

TEST(DANFeReport, NamesOfEveryPaymentMeansAndBrandCode) {
  const std::pair<const char*, const char*> formas[] = {{"01", "Dinheiro"},
                                                        {"02", "Cheque"},
                                                        {"03", "Cartão de Crédito"},
                                                        {"04", "Cartão de Débito"},
                                                        {"05", "Crédito Loja"},
                                                        {"10", "Vale Alimentação"},
                                                        {"11", "Vale Refeição"},
                                                        {"12", "Vale Presente"},
                                                        {"13", "Vale Combustível"},
                                                        {"14", "Duplicata Mercantil"},
                                                        {"15", "Boleto Bancário"},
                                                        {"90", "Sem Pagamento"},
                                                        {"99", "Outro"},
                                                        {"17", "Pagamento Instantâneo (PIX)"}};
  for (const auto& [codigo, texto] : formas) {
    bool ok = false;
    const auto forma = TextoParaEnum<TpcnFormaPagamento>(ok, codigo, kCodigosFormaPagamento);
    EXPECT_TRUE(ok);
    // The accented names are compared in the ansi() encoding; the brand names further down are
    // plain ASCII and need no conversion.
    EXPECT_EQ(DescricaoFormaPagamento(forma), ansi(texto)) << codigo;
  }
  const std::pair<const char*, const char*> bandeiras[] = {
      {"01", "Visa"},        {"02", "MasterCard"}, {"03", "AmericanExpress"}, {"04", "Sorocred"},
      {"05", "Diners Club"}, {"06", "Elo"},        {"07", "Hipercard"},       {"08", "Aura"},
      {"09", "Cabal"},       {"99", "Outros"}};
  for (const auto& [codigo, texto] : bandeiras) {
    bool ok = false;
    const auto bandeira = TextoParaEnum<TpcnBandeiraCartao>(ok, codigo, kCodigosBandeiraCartao);
    EXPECT_TRUE(ok);
    EXPECT_EQ(NomeBandeiraCartao(bandeira), texto) << codigo;
  }
}

}  // namespace
}  // namespace bobinix
