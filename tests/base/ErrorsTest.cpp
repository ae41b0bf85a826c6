/*
 * Checks the exact texts of the error factories and that a conversion error is caught through the
 * common root class.
 */
#include "base/Errors.h"

#include <gtest/gtest.h>

#include "format/Ansi.h"

namespace bobinix {
namespace {

TEST(Errors, ConversionMessagesArePortugueseAnsiText) {
  EXPECT_EQ(EConvertError::invalidInteger("8,5").what(),
            ansi("'8,5' não é um valor inteiro válido"));
  EXPECT_EQ(EConvertError::invalidDate("31/02/2019").what(),
            ansi("'31/02/2019' não é uma data válida"));
  EXPECT_EQ(EFileError::cannotOpen("x.xml", "Acesso negado.").what(),
            ansi("Não é possível abrir o arquivo \"x.xml\". Acesso negado."));
}

TEST(Errors, AllDeriveFromOneRoot) {
  try {
    throw EConvertError::invalidFloat("x");
  } catch (const Exception& e) {
    // Catching by the root type is the check itself: a class outside it would escape this handler
    // and fail the test.
    SUCCEED();
    return;
  }
  FAIL() << "EConvertError is not a bobinix::Exception";
}

}  // namespace
}  // namespace bobinix
