#pragma once

// A loyalty report request read and checked: the parameter string of
// RELATORIO.TXT taken key by key, each key logged as it is read, and the
// first failed check ending the request with its log text.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "loyalty/Dados.h"
#include "loyalty/FuncoesFidelidade.h"

namespace bobinix {

struct PedidoCupom {
  int32_t NR_CUPOM = 0;
  int32_t CD_OPERADOR = 0;
  std::string DS_CAMPANHA;
  std::string DS_CLIENTE;
  bool reimpressao = false;
  std::string DS_DOCUMENTO;
  std::string DS_EMPRESA;
  std::string DS_ENDERECOEMP;
  std::string TP_MODELOIMPRESSAO;
  std::string DS_RODAPE;
  std::string DS_RODAPE2;
  std::string DS_ENDERECO;
  std::string DS_CIDADE;
  std::string DS_EMAIL;
  std::string DS_TELEFONE;

  bool Modelo2() const { return TP_MODELOIMPRESSAO == "2"; }
  // The address block: the lines that are filled, in this order.
  std::vector<std::string_view> LinhasEndereco() const {
    return NaoVazios({DS_ENDERECO, DS_CIDADE, DS_EMAIL, DS_TELEFONE});
  }
};

struct PedidoResgate {
  int32_t CD_OPERADOR = 0;
  std::string DS_CAMPANHA;
  std::string DS_CLIENTE;
  std::string DS_DOCUMENTO;
  bool reimpressao = false;
  // Trimmed; printed as given.
  std::string QT_SALDOANT;
  std::string QT_SALDOATUAL;
  std::string DT_RESGATE;
  // What was left of the request up to the first "º;º", without any
  // "DS_LSTPRODUTOS=".
  std::string listaProdutos;
};

struct PedidoBeneficio {
  std::string DS_BENEFICIO;
  std::string DT_VALIDADE;
  std::string NM_EMPRESA;
  std::string NM_GUIA;
  std::string NM_CLIENTE;
  std::string NM_AUTORIZADOR;
  std::string DS_CODIGOBARRA;
};

// A check failed: nothing is printed and nothing answered.
struct PedidoRecusado {
  std::string erro;  // its log text ("ERRO=Operador não informado")
};

// A TP_RELATORIO no layout knows: answered without printing.
struct PedidoSemDocumento {
  std::string tipo;
};

using DocumentoFidelidade =
    std::variant<PedidoRecusado, PedidoSemDocumento, PedidoCupom, PedidoResgate, PedidoBeneficio>;

struct PedidoFidelidade {
  DocumentoFidelidade documento;
  bool mostraDialogo = false;  // the printer dialog before printing
};

// Reads the request text (the file's lines, each closed by CR LF). Sets the
// log switch from IN_LOG first, so the request's own lines follow it.
// `impressoraConfigurada`: the settings name a printer; without one the
// dialog is always shown.
PedidoFidelidade LerPedidoFidelidade(std::string texto, TDados& dados, bool impressoraConfigurada);

// A request left without an answer, its work file kept.
struct PedidoNaoAtendido {
  enum class Motivo {
    Recusado,  // a check failed: the message is its log text
    Erro,      // filling or printing failed: "Erro ao tentar exibir a tela!..."
  };
  Motivo motivo;
  std::string mensagem;
};

}  // namespace bobinix
