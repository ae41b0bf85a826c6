#include "dfe/LinhaItemRecibo.h"

#include "format/TextShaping.h"

namespace bobinix {

std::string LinhaItemUmaLinha(std::string_view inicio, std::string_view descricao,
                              std::string_view fim, int largura) {
  const int espaco = largura - static_cast<int>(inicio.size() + fim.size());
  return std::string(inicio) + PreencheDireita(descricao, espaco) + std::string(fim);
}

std::string ValoresItemDuasLinhas(std::string_view quantidade, std::string_view unidade,
                                  std::string_view valorUnitario, std::string_view valorItem,
                                  int largura) {
  return DistribuiEspacos(PreencheDireita(quantidade, 15) + " " + PreencheDireita(unidade, 6) +
                              " X " + PreencheDireita(valorUnitario, 13) + "|" +
                              std::string(valorItem),
                          largura);
}

}  // namespace bobinix
