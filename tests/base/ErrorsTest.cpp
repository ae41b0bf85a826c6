/*
 * Checks the Portuguese texts of the conversion and file errors, and that both kinds can be
 * handled as Exception. Expected texts pass through ansi() because the messages hold Windows-1252
 * bytes, while the literals here are UTF-8.
 */
#include "base/Errors.h"

#include <gtest/gtest.h>

#include "base/Ansi.h"
#include "support/ErrorMessage.h"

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

// Each lambda throws a derived error while the helper is told only the base type.
TEST(Errors, AllDeriveFromOneRoot) {
  EXPECT_EQ(test::errorMessage<Exception>([] { throw EConvertError::invalidFloat("x"); }),
            ansi("'x' não é um valor de ponto flutuante válido"));
  EXPECT_EQ(
      test::errorMessage<Exception>([] { throw EFileError::cannotWrite("y", "Disco cheio."); }),
      ansi("Não é possível gravar o arquivo \"y\". Disco cheio."));
}

}  // namespace
}  // namespace bobinix
