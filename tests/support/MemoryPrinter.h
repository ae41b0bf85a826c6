#pragma once

// A driver whose port is kept in memory: a hook library that records every
// write and answers reads from a queue, as a printer on a USB port would.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "posprinter/PosPrinter.h"

namespace bobinix::test {

// "1B 21 08" as bytes.
std::string hex(std::string_view pares);

// Names parameterised cases after their "caso" field.
struct NomeDoCaso {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& parametro) const {
    return parametro.param.caso;
  }
};

class MemoryPrinter {
 public:
  explicit MemoryPrinter(TBxPosPrinterModelo modelo = TBxPosPrinterModelo::ppEscPosEpson);

  TBxPosPrinter driver;
  std::string enviado;                // every byte written to the port
  std::deque<std::string> respostas;  // answers to the next reads, in order
  int leituras = 0;
  bool falharLeitura = false;

  // Activates, sends the initialisation once and forgets it, so that what
  // print() returns is the translation alone.
  void preparar();
  // The bytes written for this tag text.
  std::string imprimir(const std::string& textoTags);
  std::string retirarEnviado();

  // What a document printer sends while `imprime` runs: the tag text it wrote
  // (tags left untranslated, no code-page conversion, without the
  // initialisation prefix), or the printer's bytes as they are.
  std::string capturarTextoTags(const std::function<void()>& imprime);
  std::string capturarBytes(const std::function<void()>& imprime);
};

// One tag text and the bytes a model sends for it.
struct Comando {
  const char* caso;
  std::string tags;
  std::string esperado;
};

template <TBxPosPrinterModelo modelo>
class ComandosTest : public ::testing::TestWithParam<Comando> {
 protected:
  void verificar() { EXPECT_EQ(impressora.imprimir(GetParam().tags), GetParam().esperado); }

  MemoryPrinter impressora{modelo};
};

}  // namespace bobinix::test
