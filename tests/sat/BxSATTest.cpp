// The SAT component: its two-way link with the extrato printer, the checks
// before forwarding and how the printers take their documents.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CFeTestSupport.h"
#include "base/Ansi.h"
#include "base/Errors.h"
#include "sat/BxSAT.h"
#include "sat/BxSATErro.h"
#include "sat/SATExtratoClass.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

using test::satFixture;

// A printer as the concrete ones are written: the inherited step, then printing.
class ExtratoGravador : public TBxSATExtratoClass {
 public:
  // The inherited step comes first because it settles the documents and sets `TipoExtrato()`,
  // which is then recorded. When it throws, nothing is recorded.
  void ImprimeExtratoVenda(TCFe* cfe) override {
    TBxSATExtratoClass::ImprimeExtratoVenda(cfe);
    impressos.push_back(TipoExtrato());
  }
  void ImprimeExtratoResumo(TCFe* cfe) override {
    TBxSATExtratoClass::ImprimeExtratoResumo(cfe);
    impressos.push_back(TipoExtrato());
  }
  // Kinds of receipt in the order they were printed; it stays empty while the checks refuse to
  // print.
  std::vector<TTipoExtrato> impressos;
};

TEST(BxSATLink, SettingEitherSideLinksBoth) {
  TBxSAT sat;
  TBxSATExtratoClass a;
  TBxSATExtratoClass b;

  sat.SetExtrato(&a);
  EXPECT_EQ(sat.Extrato(), &a);
  EXPECT_EQ(a.BxSAT(), &sat);

  // Replacing the printer unlinks the previous one.
  sat.SetExtrato(&b);
  EXPECT_EQ(b.BxSAT(), &sat);
  EXPECT_EQ(a.BxSAT(), nullptr);

  // Linking from the printer's side moves the SAT's link too.
  a.SetBxSAT(&sat);
  EXPECT_EQ(sat.Extrato(), &a);
  EXPECT_EQ(b.BxSAT(), nullptr);

  a.SetBxSAT(nullptr);
  EXPECT_EQ(sat.Extrato(), nullptr);
}

// One call changes three links: `a` leaves `primeiro`, takes the place of `b` in `segundo`, and
// `b` is left without a SAT.
TEST(BxSATLink, APrinterMovingToAnotherSatLeavesTheFirstEmpty) {
  TBxSAT primeiro;
  TBxSAT segundo;
  TBxSATExtratoClass a;
  TBxSATExtratoClass b;
  primeiro.SetExtrato(&a);
  segundo.SetExtrato(&b);

  a.SetBxSAT(&segundo);
  EXPECT_EQ(primeiro.Extrato(), nullptr);
  EXPECT_EQ(segundo.Extrato(), &a);
  EXPECT_EQ(b.BxSAT(), nullptr);
}

TEST(BxSATLink, DestroyingEitherSideClearsTheOther) {
  TBxSAT sat;
  // With a sale loaded, the missing printer is the only reason left for the refusal below.
  sat.CFe().CarregaXML(satFixture("ThreeItemsTotals.xml"));
  {
    ExtratoGravador extrato;
    sat.SetExtrato(&extrato);
  }
  EXPECT_EQ(sat.Extrato(), nullptr);
  EXPECT_EQ(test::errorMessage<EBxSATErro>([&] { sat.ImprimeExtratoVenda(); }),
            "Nenhum componente \"BxSATExtrato\" associado");

  TBxSATExtratoClass extrato;
  {
    // The other direction: the SAT dies first and the printer must not keep a pointer to it.
    TBxSAT temporario;
    extrato.SetBxSAT(&temporario);
  }
  EXPECT_EQ(extrato.BxSAT(), nullptr);
}

// The order of the checks shows in the messages: with both printer and sale missing, the printer
// is named, and the sale is reported only once a printer is linked.
TEST(BxSATImpressao, ChecksBeforeForwarding) {
  TBxSAT sat;
  EXPECT_EQ(test::errorMessage<EBxSATErro>([&] { sat.ImprimeExtratoResumo(); }),
            "Nenhum componente \"BxSATExtrato\" associado");

  ExtratoGravador extrato;
  sat.SetExtrato(&extrato);
  EXPECT_EQ(test::errorMessage<EBxSATErro>([&] { sat.ImprimeExtratoVenda(); }),
            ansi("Nenhum CFe carregado na memória"));
  EXPECT_TRUE(extrato.impressos.empty());

  sat.CFe().CarregaXML(satFixture("ThreeItemsTotals.xml"));
  sat.ImprimeExtratoVenda();
  sat.ImprimeExtratoResumo();
  EXPECT_EQ(extrato.impressos,
            (std::vector<TTipoExtrato>{TTipoExtrato::teVenda, TTipoExtrato::teResumido}));
  // The printer holds the address of the SAT's own sale, not a copy.
  EXPECT_EQ(extrato.CFe(), &sat.CFe());
}

// A null argument means "take it from the linked SAT", and a given document wins over the SAT's.
// Without a link, a null argument raises the error, even when the other document was given.
TEST(SATExtratoDocumentos, GivenDocumentsAreUsedAndMissingOnesComeFromTheSat) {
  TBxSATExtratoClass extrato;
  TCFe venda;
  TCFeCanc canc;
  extrato.ImprimeExtratoCanc(&venda, &canc);
  EXPECT_EQ(extrato.CFe(), &venda);
  EXPECT_EQ(extrato.CFeCanc(), &canc);
  EXPECT_EQ(extrato.TipoExtrato(), TTipoExtrato::teCancelamento);

  EXPECT_EQ(test::errorMessage<Exception>([&] { extrato.ImprimeExtratoVenda(nullptr); }),
            ansi("Componente BxSAT não atribuído"));
  EXPECT_EQ(test::errorMessage<Exception>([&] { extrato.ImprimeExtratoCanc(&venda, nullptr); }),
            ansi("Componente BxSAT não atribuído"));
  // A failed operation leaves the last documents in place.
  EXPECT_EQ(extrato.CFeCanc(), &canc);

  TBxSAT sat;
  sat.SetExtrato(&extrato);
  // Now that a SAT is linked, the same null arguments resolve to its two documents.
  extrato.ImprimeExtratoCanc(nullptr, nullptr);
  EXPECT_EQ(extrato.CFe(), &sat.CFe());
  EXPECT_EQ(extrato.CFeCanc(), &sat.CFeCanc());
  extrato.ImprimeExtratoResumo(&venda);
  EXPECT_EQ(extrato.CFe(), &venda);
  EXPECT_EQ(extrato.TipoExtrato(), TTipoExtrato::teResumido);
}

// The two documents have different owners: `venda` belongs to the caller, the cancellation to the
// SAT. When the SAT dies only its own document may be cleared.
TEST(SATExtratoDocumentos, DocumentsTakenFromTheSatClearWhenItDies) {
  TBxSATExtratoClass extrato;
  TCFe venda;
  auto sat = std::make_unique<TBxSAT>();
  sat->SetExtrato(&extrato);
  extrato.ImprimeExtratoCanc(&venda, nullptr);
  // Unlinked, the SAT still owns the cancellation the printer took.
  sat->SetExtrato(nullptr);
  EXPECT_EQ(extrato.CFeCanc(), &sat->CFeCanc());

  // The link was cut before this, so the clearing cannot depend on the SAT still having this
  // printer as its `Extrato()`.
  sat.reset();
  EXPECT_EQ(extrato.CFeCanc(), nullptr);
  EXPECT_EQ(extrato.CFe(), &venda);
}

}  // namespace
}  // namespace bobinix
