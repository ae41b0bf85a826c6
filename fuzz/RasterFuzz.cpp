// Any bytes as a picture file (BMP, PNG, JPEG), as a monochrome BMP and as
// ASCII art, then as the picture and logo commands of both command sets.
#include "FuzzInput.h"
#include "base/Errors.h"
#include "posprinter/PosPrinter.h"
#include "posprinter/raster/BmpRaster.h"
#include "posprinter/raster/ImageRaster.h"
#include "posprinter/raster/Picture.h"

using namespace bobinix;

namespace {

std::vector<std::string> linhas(std::string_view texto) {
  std::vector<std::string> resultado;
  for (size_t inicio = 0; inicio < texto.size();) {
    const size_t fim = std::min(texto.find('\n', inicio), texto.size());
    resultado.emplace_back(texto.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  return resultado;
}

void comandos(const Raster& raster, uint8_t keyCode2) {
  for (const auto modelo :
       {TBxPosPrinterModelo::ppEscPosEpson, TBxPosPrinterModelo::ppEscBematech}) {
    TBxPosPrinter driver;
    driver.SetModelo(modelo);
    driver.ConfigLogo.KeyCode2 = keyCode2;
    try {
      driver.ModeloClasse().SeqImagem(raster);
      driver.ModeloClasse().SeqGravarLogo(raster);
    } catch (const Exception&) {
      // Pictures wider or taller than the commands can declare.
    }
  }
}

template <class Conversao>
void converter(Conversao conversao, uint8_t keyCode2) {
  try {
    comandos(conversao(), keyCode2);
  } catch (const Exception&) {
    // Damaged, unsupported or oversized pictures are refused.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const bool inverter = input.flag();
  const int limiar = input.number(0, 255);
  const auto keyCode2 = static_cast<uint8_t>(input.number(0, 1) * 32);
  const std::string bytes = input.rest();
  converter([&] { return RasterDeImagem(loadPicture(bytes), inverter, limiar); }, keyCode2);
  converter([&] { return RasterDeBMP(bytes, inverter); }, keyCode2);
  converter([&] { return RasterDeAscii(linhas(bytes)); }, keyCode2);
  return 0;
}
