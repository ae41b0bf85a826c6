/*
 * Maps a barcode tag to its ESC/POS system byte and builds the full print command from the barcode
 * settings and data. Code set prefixes for Code 128 must already be in the data, as nothing here
 * adds them.
 */
#include "posprinter/epson/EscPosBarras.h"

#include <algorithm>
#include <array>
#include <utility>

#include "posprinter/LittleEndian.h"

namespace bobinix {

std::optional<char> SistemaCodigoBarras(std::string_view tag) {
  static constexpr std::array<std::pair<std::string_view, char>, 13> kSistemas{{
      {"<upca>", 0x41},
      {"<upce>", 0x42},
      {"<ean13>", 0x43},
      {"<ean8>", 0x44},
      {"<code39>", 0x45},
      {"<inter>", 0x46},
      {"<codabar>", 0x47},
      {"<code93>", 0x48},
      {"<code128>", 0x49},
      {"<code128a>", 0x49},
      {"<code128b>", 0x49},
      {"<code128c>", 0x49},
      {"<msi>", 0x52},
  }};
  for (const auto& [nome, sistema] : kSistemas) {
    if (nome == tag) return sistema;
  }
  return std::nullopt;
}

std::string ComandoCodigoBarras(const TBxECFConfigBarras& config, char sistema,
                                std::string_view dados) {
  // Zero means unset and is tested before the clamp, which would make it 1. A width of 9 becomes
  // 4, and a height of 300 becomes 255.
  const int largura = config.LarguraLinha == 0 ? 2 : std::clamp(config.LarguraLinha, 1, 4);
  const int altura = config.Altura == 0 ? 50 : std::clamp(config.Altura, 1, 255);
  const int posicaoTexto = config.MostrarCodigo ? 2 : 0;  // below the bars, or none
  std::string comando = "\x1D\x77";
  comando += Byte(largura);
  comando += "\x1D\x68";
  comando += Byte(altura);
  comando += "\x1D\x48";
  comando += Byte(posicaoTexto);
  comando += "\x1D\x6B";
  comando += sistema;
  // This is the one-byte n of GS k, so callers must keep dados, prefix included, within 255 bytes.
  comando += Byte(static_cast<uint32_t>(dados.size()));
  comando += dados;
  return comando;
}

}  // namespace bobinix
