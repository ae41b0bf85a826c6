/*
 * Parses a loyalty request into one of several document types, or into a refusal carrying its log
 * text. LerPedidoFidelidade takes the general keys first, then hands the same reader to the
 * function for the requested type. Because the reader removes each key as it is read, the order of
 * the calls matters: it decides which error is reported first and what text is left for the
 * product list.
 */
#include "loyalty/PedidoFidelidade.h"

#include "base/Ansi.h"
#include "format/Strings.h"
#include "loyalty/FuncoesFidelidade.h"
#include "loyalty/ListaProdutos.h"
#include "monitor/Parametros.h"

namespace bobinix {
namespace {

// The request being read: every key is taken out of the text as it is read,
// so what is left at the end is what no key claimed.
class LeitorPedido {
 public:
  // Owns its working copy of the text, which shrinks with each key; the data module is only
  // referenced and must outlive the reader.
  LeitorPedido(std::string texto, TDados& dados) : texto_(std::move(texto)), dados_(dados) {}

  const std::string& Restante() const { return texto_; }

  // The value has to be fetched before the key is removed. Nothing is logged here, so callers
  // choose whether and how a key appears in the log.
  std::string Tirar(std::string_view chave) {
    std::string valor = ValorParametro(chave, texto_);
    RemoveParametro(texto_, chave);
    return valor;
  }

  // Taken out and logged as KEY=value, empty or not.
  std::string Texto(std::string_view chave) {
    std::string valor = Tirar(chave);
    Log(chave, valor);
    return valor;
  }

  // Taken out and, when present, logged; false when it is empty.
  bool Informado(std::string_view chave, std::string& valor) {
    // The output is overwritten even when the key turns out empty. Unlike Texto, an empty key
    // leaves no line of its own in the log.
    valor = Tirar(chave);
    if (valor.empty()) return false;
    Log(chave, valor);
    return true;
  }

  // Taken out; logged as the number it converts to, false when it does not.
  bool Inteiro(std::string_view chave, int32_t& valor) {
    // An absent key and a value that is no number look the same to the caller. In both cases the
    // output keeps its old value and the raw text is not logged.
    const std::optional<int32_t> numero = TentarInteiro(Tirar(chave));
    if (!numero) return false;
    valor = *numero;
    Log(chave, std::to_string(valor));
    return true;
  }

  // Only an exact "T" is a reprint; logged as a boolean is written, -1 or 0.
  bool Reimpressao() {
    // The comparison is case-sensitive: "t" counts as an ordinary print.
    const bool reimpressao = Tirar("IN_REIMPRIME") == "T";
    Log("IN_REIMPRIME", reimpressao ? "-1" : "0");
    return reimpressao;
  }

  void Registrar(const std::string& mensagem) { dados_.RegistraLog(mensagem); }
  void Log(std::string_view chave, std::string_view valor) {
    Registrar(std::string(chave) + "=" + std::string(valor));
  }

  // Source texts are UTF-8 while the log is Windows-1252, hence the conversion. The refusal is
  // returned so that a reader function can log and leave in a single statement.
  PedidoRecusado Recusar(std::string_view erroUtf8) {
    PedidoRecusado recusa{ansi(erroUtf8)};
    Registrar(recusa.erro);
    return recusa;
  }

 private:
  std::string texto_;
  TDados& dados_;
};

// Checks run in key order and the first failure ends the reading, so just one error is logged per
// request. From DS_EMPRESA on, the keys are optional and may stay empty.
DocumentoFidelidade LerCupom(LeitorPedido& leitor) {
  PedidoCupom cupom;
  if (!leitor.Inteiro("NR_CUPOM", cupom.NR_CUPOM))
    return leitor.Recusar("ERRO=Numero do Cupom não informado");
  if (!leitor.Inteiro("CD_OPERADOR", cupom.CD_OPERADOR))
    return leitor.Recusar("ERRO=Operador não informado");
  if ((cupom.DS_CAMPANHA = leitor.Texto("DS_CAMPANHA")).empty())
    return leitor.Recusar("erro=Nome da Campanha não informada");
  if ((cupom.DS_CLIENTE = leitor.Texto("DS_CLIENTE")).empty())
    return leitor.Recusar("ERRO=Cliente não informado");
  // Taken between two required keys; moving it would change the order of the log lines and what is
  // logged before a refusal.
  cupom.reimpressao = leitor.Reimpressao();
  if ((cupom.DS_DOCUMENTO = leitor.Texto("DS_DOCUMENTO")).empty())
    return leitor.Recusar("erro=Numero do documento não informado");
  cupom.DS_EMPRESA = leitor.Texto("DS_EMPRESA");
  cupom.DS_ENDERECOEMP = leitor.Texto("DS_ENDERECOEMP");
  cupom.TP_MODELOIMPRESSAO = leitor.Texto("TP_MODELOIMPRESSAO");
  cupom.DS_RODAPE = leitor.Texto("DS_RODAPE");
  cupom.DS_RODAPE2 = leitor.Texto("DS_RODAPE2");
  cupom.DS_ENDERECO = leitor.Texto("DS_ENDERECO");
  cupom.DS_CIDADE = leitor.Texto("DS_CIDADE");
  cupom.DS_EMAIL = leitor.Texto("DS_EMAIL");
  cupom.DS_TELEFONE = leitor.Texto("DS_TELEFONE");
  return cupom;
}

// The product list is not fetched by key but cut from whatever text remains. A new key of this
// report must therefore be taken before that step, or it could end up inside the list.
DocumentoFidelidade LerResgate(LeitorPedido& leitor) {
  PedidoResgate resgate;
  if (!leitor.Inteiro("CD_OPERADOR", resgate.CD_OPERADOR))
    return leitor.Recusar("ERRO=Operador não informado.");
  if ((resgate.DS_CAMPANHA = leitor.Texto("DS_CAMPANHA")).empty())
    return leitor.Recusar("ERRO=Nome da Campanha não informado");
  if ((resgate.DS_CLIENTE = leitor.Texto("DS_CLIENTE")).empty())
    return leitor.Recusar("ERRO=Cliente não informado");
  if ((resgate.DS_DOCUMENTO = leitor.Texto("DS_DOCUMENTO")).empty())
    return leitor.Recusar("ERRO=Numero do documento não informado");
  resgate.reimpressao = leitor.Reimpressao();
  // Trimming comes before the checks, so a balance made only of spaces counts as missing.
  resgate.QT_SALDOANT = trim(leitor.Texto("QT_SALDOANT"));
  resgate.QT_SALDOATUAL = trim(leitor.Texto("QT_SALDOATUAL"));
  resgate.DT_RESGATE = trim(leitor.Texto("DT_RESGATE"));
  // A reprint shows no balances, so it needs none.
  if (!resgate.reimpressao && resgate.QT_SALDOANT.empty())
    return leitor.Recusar("ERRO=Qtde de Pontos anterior não informado");
  if (!resgate.reimpressao && resgate.QT_SALDOATUAL.empty())
    return leitor.Recusar("ERRO=Qtde de Pontos Atual não informado");
  leitor.Registrar("viParams=" + leitor.Restante());
  // Every key read is gone: the list is what comes first in what is left.
  resgate.listaProdutos = replaceAll(
      ItemN(leitor.Restante(), 1, kChaveListaProdutos, kFimListaProdutos), kItemListaProdutos, "");
  leitor.Registrar("Lista de Produtos=" + resgate.listaProdutos);
  // Only an empty list is refused here. Its items are not checked until PreencheProdutos reads
  // them.
  if (resgate.listaProdutos.empty()) return leitor.Recusar("ERRO=Lista de produtos não informada");
  return resgate;
}

// All seven keys are required. A missing one shows in the log only through its error text, since
// Informado logs no empty value.
DocumentoFidelidade LerBeneficio(LeitorPedido& leitor) {
  PedidoBeneficio beneficio;
  if (!leitor.Informado("DS_BENEFICIO", beneficio.DS_BENEFICIO))
    return leitor.Recusar("erro=Nome do beneficio não informado");
  if (!leitor.Informado("DT_VALIDADE", beneficio.DT_VALIDADE))
    return leitor.Recusar("ERRO=Data de Validade não informada");
  if (!leitor.Informado("NM_EMPRESA", beneficio.NM_EMPRESA))
    return leitor.Recusar("erro=Nome da empresa nao informado");
  if (!leitor.Informado("NM_GUIA", beneficio.NM_GUIA))
    return leitor.Recusar("erro=Nome do guia nao informado");
  if (!leitor.Informado("NM_CLIENTE", beneficio.NM_CLIENTE))
    return leitor.Recusar("erro=Nome do cliente nao informado");
  if (!leitor.Informado("NM_AUTORIZADOR", beneficio.NM_AUTORIZADOR))
    return leitor.Recusar("erro=Nome do autorizador nao informado");
  if (!leitor.Informado("DS_CODIGOBARRA", beneficio.DS_CODIGOBARRA))
    return leitor.Recusar("erro=Codigo de barras nao informado");
  return beneficio;
}

}  // namespace

PedidoFidelidade LerPedidoFidelidade(std::string texto, TDados& dados, bool impressoraConfigurada) {
  LeitorPedido leitor(std::move(texto), dados);
  // Must come before the first Registrar, as logging depends on this switch. Upper-casing lets "t"
  // turn it on; an empty value turns it off, whatever an earlier request had set.
  dados.EstadoLog().setLogSwitch(upperAnsi(leitor.Tirar("IN_LOG")));
  leitor.Registrar("viParams=" + leitor.Restante());

  // Starts out holding an empty PedidoRecusado, the variant's first alternative; each path below
  // assigns the real outcome.
  PedidoFidelidade pedido;
  // Upper-cased so that "cupomcgp" matches the names compared below.
  const std::string tipo = upperAnsi(leitor.Tirar("TP_RELATORIO"));
  if (tipo.empty()) {
    pedido.documento = leitor.Recusar("ERRO=Tipo de Relatório não informado");
    return pedido;
  }
  leitor.Registrar("TIPO_RELATORIO=" + tipo);
  // Taken out and logged, with no effect on the result; removing it also keeps it out of the
  // product list.
  if (const std::string preview = leitor.Tirar("IN_PREVIEW"); !preview.empty())
    leitor.Log("IN_PREVIEW", preview);
  const std::string dialogo = leitor.Tirar("IN_MOSTRADIALOG");
  // With a printer configured, an empty value or "F" means no dialog and anything else, such as
  // "T", shows it. Without a printer, even "F" gives true.
  pedido.mostraDialogo = (!dialogo.empty() && dialogo != "F") || !impressoraConfigurada;
  leitor.Log("MOSTRA_DIALOG", dialogo);

  // An unknown type is not a refusal: it keeps its name in PedidoSemDocumento, so the caller can
  // tell the two apart.
  if (tipo == "CUPOMCGP")
    pedido.documento = LerCupom(leitor);
  else if (tipo == "RESGATECGP")
    pedido.documento = LerResgate(leitor);
  else if (tipo == "BENEFICIOCGS")
    pedido.documento = LerBeneficio(leitor);
  else
    pedido.documento = PedidoSemDocumento{tipo};
  return pedido;
}

}  // namespace bobinix
