/*
 * Checks how a text is split into lines, how bracket tags in it become printer command bytes, and
 * that a closing cut follows a text unless it is empty.
 */
#include <gtest/gtest.h>

#include "monitor/TextoPorta.h"

namespace bobinix {
namespace {

struct Caso {
  const char* descricao;
  std::string texto;
  std::string bytes;
};

TEST(TextoPorta, BracketTagsBecomeCommandsAndTheVoucherEndsWithTheFinalCut) {
  // A line holding a tag yields only its commands: x[CORTEFINAL] loses the x and gives one cut,
  // followed by the closing one. Expected strings with a zero byte carry an explicit length, or
  // they would stop at that byte. The literal before A is split because the hex escape would
  // otherwise absorb the A.
  const Caso casos[] = {
      {"text around a cut", "Hello\r\n[CORTE]\r\nWorld\r\n",
       "Hello\r\n\x1D\x56\x41World\r\n\x1D\x56\x41\r\n"},
      {"a command line prints no text, tags in table order", "[/NEG]TOTAL[NEG]\r\n",
       std::string("\x1B\x45\x01\x1B\x45\x00", 6) + "\x1D\x56\x41\r\n"},
      {"bold from the second line on", "[NEG]\r\nA\r\n",
       "\x1B\x45\x01"
       "A\r\n\x1D\x56\x41\r\n"},
      {"fonts", "[CON][/CON][FS2][/FS2]",
       std::string("\x1B\x4D\x31\x1B\x4D\x30\x1D\x21\x01\x1D\x21\x00", 12) + "\x1D\x56\x41\r\n"},
      {"the final cut inside a line is one cut", "x[CORTEFINAL]",
       "\x1D\x56\x41\r\n\x1D\x56\x41\r\n"},
      {"LF, lone CR and a last line without ending", "a\nb\rc", "a\r\nb\r\nc\r\n\x1D\x56\x41\r\n"},
      {"an empty line still counts", "\r\n", "\r\n\x1D\x56\x41\r\n"},
      {"an empty text sends nothing", "", ""},
      {"other bytes pass as they are", "\xC7\x41O\r\n", "\xC7\x41O\r\n\x1D\x56\x41\r\n"},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(BytesTextoPorta(caso.texto, "[CORTEFINAL]"), caso.bytes) << caso.descricao;
}

TEST(TextoPorta, LinesEndAtCrLfLfOrCr) {
  // CR followed by LF is one ending; the LF and the CR after it each end an empty line, and b
  // needs no ending.
  EXPECT_EQ(LinhasTexto("a\r\n\n\rb"), (std::vector<std::string_view>{"a", "", "", "b"}));
  EXPECT_TRUE(LinhasTexto("").empty());
}

}  // namespace
}  // namespace bobinix
