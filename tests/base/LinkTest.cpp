#include "base/Link.h"

#include <gtest/gtest.h>

#include <memory>

namespace bobinix {
namespace {

struct Driver : Linkable {};

struct Printer : Linkable {
  Link<Driver> driver;
};

// A two-way pair in the shape of a SAT component and its extrato printers.
struct Extrato;
struct Sat {
  MutualLink<Sat, Extrato> extrato{*this};
  void setExtrato(Extrato* e);
};
struct Extrato {
  MutualLink<Extrato, Sat> sat{*this};
  void setSat(Sat* s) { sat.link(s ? &s->extrato : nullptr); }
};
void Sat::setExtrato(Extrato* e) {
  extrato.link(e ? &e->sat : nullptr);
}

// A component whose model a printer takes a document from.
struct Model : Linkable {
  int document = 0;
};

TEST(Link, ClearsWhenTargetIsDestroyed) {
  Printer printer;
  {
    Driver driver;
    printer.driver.set(&driver);
    EXPECT_EQ(printer.driver.get(), &driver);
  }
  EXPECT_EQ(printer.driver.get(), nullptr);
}

TEST(Link, HolderDestroyedFirstLeavesTargetClean) {
  Driver driver;
  auto first = std::make_unique<Printer>();
  Printer second;
  first->driver.set(&driver);
  second.driver.set(&driver);
  first.reset();  // must unregister, or the driver's destructor would touch freed memory
  EXPECT_EQ(second.driver.get(), &driver);
}

TEST(Link, CallbackRunsWhenCleared) {
  int cleared = 0;
  Link<Driver> link([&] { ++cleared; });
  {
    Driver driver;
    link.set(&driver);
  }
  // Exactly 1: setting the link does not run the callback.
  EXPECT_EQ(cleared, 1);
  EXPECT_FALSE(link);
}

TEST(MutualLink, LinkingEitherEndLinksBothAndFreesTheFormerPartners) {
  Sat first;
  Sat second;
  Extrato a;
  Extrato b;

  first.setExtrato(&a);
  EXPECT_EQ(first.extrato.get(), &a);
  EXPECT_EQ(a.sat.get(), &first);

  // A new printer for the same SAT: the previous printer lets go.
  first.setExtrato(&b);
  EXPECT_EQ(b.sat.get(), &first);
  EXPECT_EQ(a.sat.get(), nullptr);

  // A printer moving to another SAT: the SAT it left is empty.
  a.setSat(&second);
  b.setSat(&second);
  EXPECT_EQ(first.extrato.get(), nullptr);
  EXPECT_EQ(second.extrato.get(), &b);
  EXPECT_EQ(a.sat.get(), nullptr);

  // Linking again what is linked changes nothing; null unlinks both.
  second.setExtrato(&b);
  EXPECT_EQ(b.sat.get(), &second);
  b.setSat(nullptr);
  EXPECT_EQ(second.extrato.get(), nullptr);
  EXPECT_EQ(b.sat.get(), nullptr);
}

TEST(MutualLink, EitherSideDyingClearsTheOther) {
  Sat sat;
  {
    Extrato extrato;
    sat.setExtrato(&extrato);
  }
  EXPECT_EQ(sat.extrato.get(), nullptr);

  Extrato extrato;
  {
    Sat temporary;
    extrato.setSat(&temporary);
  }
  EXPECT_EQ(extrato.sat.get(), nullptr);
  // The surviving end links again as any other.
  sat.setExtrato(&extrato);
  EXPECT_EQ(extrato.sat.get(), &sat);
}

TEST(PartLink, ClearsWhenTheComponentOfThePartDies) {
  PartLink<int> taken;
  {
    Model model;
    taken.set(&model.document, &model);
    EXPECT_EQ(taken.get(), &model.document);
  }
  EXPECT_EQ(taken.get(), nullptr);
}

TEST(PartLink, FollowsOnlyTheComponentOfTheLastPart) {
  int given = 0;
  auto first = std::make_unique<Model>();
  Model second;
  PartLink<int> taken;

  taken.set(&first->document, first.get());
  taken.set(&given, nullptr);
  first.reset();
  EXPECT_EQ(taken.get(), &given);  // given without a component: the giver's to keep

  taken.set(&second.document, &second);
  EXPECT_EQ(taken.get(), &second.document);
}

}  // namespace
}  // namespace bobinix
