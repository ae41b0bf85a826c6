/*
 * Exercises Link, a pointer that empties itself when its target is destroyed, in one-way links, in
 * a two-way pair and with a callback.
 */
#include "base/Link.h"

#include <gtest/gtest.h>

#include <memory>

namespace bobinix {
namespace {

struct Driver : Linkable {};

struct Printer : Linkable {
  Link<Driver> driver;
};

// Two-way pair in the shape of a SAT component and its extrato printer.
struct Extrato;
struct Sat : Linkable {
  Link<Extrato> extrato;
  void setExtrato(Extrato* e);
};
struct Extrato : Linkable {
  Link<Sat> sat;
  void setSat(Sat* s) {
    // This test ends the mutual recursion, and works because each setter stores the new value
    // before calling the other side.
    if (sat.get() == s) return;
    Sat* old = sat.get();
    sat.set(s);
    if (old) old->setExtrato(nullptr);
    if (s) s->setExtrato(this);
  }
};
void Sat::setExtrato(Extrato* e) {
  if (extrato.get() == e) return;
  Extrato* old = extrato.get();
  extrato.set(e);
  if (old) old->setSat(nullptr);
  // Must stay last. Moving from a to b, the call on a comes back as setExtrato(nullptr) and
  // empties the new link as well; b.setSat(this) calls back and restores it.
  if (e) e->setSat(this);
}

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

TEST(Link, TwoWayLinkFollowsEitherSide) {
  auto sat = std::make_unique<Sat>();
  Extrato a;
  Extrato b;
  sat->setExtrato(&a);
  EXPECT_EQ(a.sat.get(), sat.get());
  sat->setExtrato(&b);
  EXPECT_EQ(a.sat.get(), nullptr);
  EXPECT_EQ(b.sat.get(), sat.get());
  sat.reset();
  EXPECT_EQ(b.sat.get(), nullptr);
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

}  // namespace
}  // namespace bobinix
