// The number, date, mask and column helpers with any value, mask and width
// that a document or a setting can bring.
#include "FuzzInput.h"
#include "base/Errors.h"
#include "format/Convert.h"
#include "format/DateFormat.h"
#include "format/DocumentNumbers.h"
#include "format/NumberFormat.h"
#include "format/TextShaping.h"
#include "format/XmlText.h"

using namespace bobinix;

namespace {

// Widths of padding results are what the caller asks for; these stay within
// what a line of paper could ever be, the rest is left to line breaking.
int larguraDeLinha(fuzz::FuzzInput& input) {
  return input.number(-2, 253);
}

void numeros(fuzz::FuzzInput& input) {
  const double valor = input.real();
  const std::string mascara = input.text();
  FormataNumeroBR(valor, mascara);
  NumeroComSeparador(valor, ',', mascara);
  try {
    FormataDataHoraBR(valor, mascara);
  } catch (const EConvertError&) {
    // Date-times outside years 1 to 9999.
  }
}

void textos(fuzz::FuzzInput& input) {
  const std::string texto = input.text();
  const std::string outro = input.text();
  const char separador = static_cast<char>(input.number(0, 255));
  try {
    TextoParaNumero(texto);
  } catch (const EConvertError&) {
    // Not a number.
  }
  TextoParaNumeroPadrao(texto, 0);
  AplicaMascara(texto, outro);
  FormataTelefone(texto, outro);
  FormataIE(texto, outro);
  FormataCNPJouCPF(texto);
  FormataCEP(texto);
  FormataChaveAcesso(texto);
  QuebraTexto(texto, input.int32(), separador);
  DistribuiEspacos(texto, larguraDeLinha(input), separador, input.flag(),
                   static_cast<char>(input.number(0, 255)));
  Centraliza(texto, larguraDeLinha(input));
  TextoEntre(texto, outro, std::string(1, separador), input.flag());
  ConverteXMLNativo(texto);
  ConverteXMLParaUTF8(texto);
  TrataEntidades(texto, true, input.flag());
}

void inteiros(fuzz::FuzzInput& input) {
  const int64_t numero = input.int32() * int64_t{input.int32()};
  FormataCEP(numero);
  ZerosEsquerda(numero, larguraDeLinha(input));
  UFDoCodigo(input.int32());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  numeros(input);
  inteiros(input);
  textos(input);
  return 0;
}
