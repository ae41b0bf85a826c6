#pragma once

// The item lines the receipt-printer documents (CF-e extrato, NFC-e DANFE)
// share: the one-line form, whose description takes the room the values
// leave, and the values line of the two-line form.

#include <string>
#include <string_view>

namespace bobinix {

// inicio + description + fim, the description cut or padded so that the
// line is exactly `largura` wide; with no room left the description is
// dropped and the line is longer. inicio is "001 CODE ", fim " 2 UN X 1,00
// 2,00".
std::string LinhaItemUmaLinha(std::string_view inicio, std::string_view descricao,
                              std::string_view fim, int largura);

// Quantity, unit and unit value in fixed columns, the item value (with
// whatever precedes it) justified to the right edge.
std::string ValoresItemDuasLinhas(std::string_view quantidade, std::string_view unidade,
                                  std::string_view valorUnitario, std::string_view valorItem,
                                  int largura);

}  // namespace bobinix
