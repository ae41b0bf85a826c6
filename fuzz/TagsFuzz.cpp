// Tag-language text through the driver of either command set, with the
// settings a user or a tag can give it: any text must print or be refused
// with an error of the program.
#include "FuzzInput.h"
#include "PortaDescarte.h"
#include "base/Errors.h"

using namespace bobinix;

namespace {

void configurar(fuzz::FuzzInput& input, TBxPosPrinter& driver) {
  driver.SetModelo(input.flag() ? TBxPosPrinterModelo::ppEscBematech
                                : TBxPosPrinterModelo::ppEscPosEpson);
  driver.PaginaDeCodigo = static_cast<TBxPosPaginaCodigo>(input.number(0, 6));
  driver.ColunasFonteNormal = input.int32();
  driver.LinhasEntreCupons = input.int32();
  driver.EspacoEntreLinhas = static_cast<uint8_t>(input.number(0, 255));
  driver.CortaPapel = input.flag();
  driver.TipoCorte = input.flag() ? TBxPosTipoCorte::ctParcial : TBxPosTipoCorte::ctTotal;
  driver.SetIgnorarTags(input.flag());
  driver.ConfigLogo.KeyCode2 = static_cast<uint8_t>(input.number(0, 255));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  TBxPosPrinter driver;
  fuzz::ligarPortaDescarte(driver);
  configurar(input, driver);
  const bool pularLinha = input.flag();
  const int copias = input.number(0, 2);
  try {
    driver.Ativar();
    driver.Imprimir(input.rest(), pularLinha, true, true, copias);
  } catch (const Exception&) {
    // Pictures that are not pictures and settings out of range are refused.
  }
  return 0;
}
