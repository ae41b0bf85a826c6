#pragma once

// The markup of the coupon footers (model 2): bracket tags anywhere in the
// text set the alignment, bold, italic and font size of the whole footer.

#include <string>
#include <string_view>

namespace bobinix {

enum class AlinhamentoRodape { Esquerda, Centro, Direita, Justificado };

struct Rodape {
  std::string texto;  // without the tags it understood
  AlinhamentoRodape alinhamento = AlinhamentoRodape::Esquerda;
  bool negrito = false;
  bool italico = false;
  int pontos = 0;  // from "[FONTEnn/]"; 0 keeps the design size
};

// Larger sizes are printed at this one: an inch high already fills a
// receipt's width with three characters, and a size out of all measure
// would take the machine's memory to draw.
inline constexpr int kMaiorFonteRodape = 72;

// [CEN], [DIR], [ESQ] and [JUS] are tested in that order, the last found
// winning; [NEG] and [ITA] add bold and italic; [FONTEnn/] sets the size in
// points when nn is above 0 (at most kMaiorFonteRodape). Closing tags
// ("[/NEG]") are not tags here and stay in the text.
Rodape InterpretaRodape(std::string_view texto);

}  // namespace bobinix
