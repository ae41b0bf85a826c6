#pragma once

#include <string>
#include <string_view>

#include "posprinter/PosPrinterClass.h"

namespace bobinix {

// The picture commands for a <bmp> block: lines of "0"/"1" dots, a
// monochrome BMP in Base64, or else the name of a picture file.
std::string TraduzirConteudoBmp(TBxPosPrinterClass& modelo, std::string_view conteudo);

}  // namespace bobinix
