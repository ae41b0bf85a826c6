/*
 * Turns the product list of a redemption into cdsProdutos rows. The list is cut item by item from
 * the front; each item is rewritten as a parameter string, checked field by field and added as a
 * row.
 */
#include "loyalty/ListaProdutos.h"

#include <optional>
#include <string>

#include "base/Ansi.h"
#include "format/Strings.h"
#include "loyalty/FuncoesFidelidade.h"
#include "monitor/Parametros.h"

namespace bobinix {
namespace {

// One item's fields, or nothing after logging what is wrong with them.
std::optional<ProdutoResgate> LerProduto(const std::string& item, TDados& dados) {
  // Logs the value before it is checked, so the log shows the text that caused a refusal.
  const auto campo = [&](std::string_view chave) {
    std::string valor = ValorParametro(chave, item);
    dados.RegistraLog(std::string(chave) + "=" + valor);
    return valor;
  };
  const auto recusar = [&](std::string_view erroUtf8) {
    dados.RegistraLog(ansi(erroUtf8));
    return std::nullopt;
  };
  ProdutoResgate produto;
  // Missing and non-numeric codes are refused alike, and the later fields of that item are then
  // neither read nor logged.
  const std::optional<int32_t> codigo = TentarInteiro(campo("CD_PRODUTO"));
  if (!codigo) return recusar("ERRO=Codigo do produto não informado");
  produto.CD_PRODUTO = *codigo;
  produto.DS_PRODUTO = campo("DS_PRODUTO");
  if (produto.DS_PRODUTO.empty()) return recusar("ERRO=Nome do produto não informado");
  const std::optional<int32_t> pontos = TentarInteiro(campo("QT_PONTO"));
  if (!pontos) return recusar("ERRO=Numero de pontos do produto não informado");
  produto.QT_PONTOS = *pontos;
  return produto;
}

}  // namespace

void PreencheProdutos(std::string_view lista, TDados& dados) {
  // The closing mark becomes an ordinary separator, so the last item ends like the others.
  std::string restante =
      replaceAll(replaceAll(lista, kFimListaProdutos, kSeparadorItem), kItemListaProdutos, "");
  dados.cdsProdutos.Esvaziar();
  dados.RegistraLog("vDsLstProdutosResgate=" + restante);
  while (!restante.empty()) {
    // The item's fields are separated by "|": made a parameter string.
    const std::string item =
        replaceAll(ItemN(restante, 1, "", kSeparadorItem), "|", kSeparadorItem);
    std::optional<ProdutoResgate> produto = LerProduto(item, dados);
    if (!produto) return;
    dados.cdsProdutos.Adicionar(std::move(*produto));
    // Dropping the item just read is what moves the loop on; it ends when no text remains.
    RemoveItemN(restante, 1, kSeparadorItem);
  }
}

}  // namespace bobinix
