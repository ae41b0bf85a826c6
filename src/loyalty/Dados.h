#pragma once

// The loyalty data module: the in-memory tables behind the table-driven
// layouts (the products of a points redemption, the lines of the text list)
// and the loyalty log, a file a day under the program folder's "LOGs",
// written while the last request's IN_LOG was "T". It lives as long as the
// program; the layouts are given it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "format/DateTime.h"
#include "loyalty/LogState.h"
#include "loyalty/TabelaMemoria.h"

namespace bobinix {

// A row of cdsProdutos, indexed on CD_PRODUTO.
struct ProdutoResgate {
  static constexpr size_t kTamanhoDS_PRODUTO = 45;

  int32_t CD_PRODUTO = 0;
  std::string DS_PRODUTO;
  int32_t QT_PONTOS = 0;

  void CortarCampos();
};

// A row of cdsLista, indexed on NR_SEQ.
struct LinhaLista {
  static constexpr size_t kTamanhoDS_TEXTO = 80;
  static constexpr size_t kTamanhoPOSICAO = 3;

  int32_t NR_SEQ = 0;
  std::string DS_TEXTO;  // without markup, or the digits of a barcode
  bool IN_NEGRITO = false;
  bool IN_ITALICO = false;
  std::optional<int32_t> NR_TAMFONTE;  // never filled
  bool IN_BARRA = false;
  std::string POSICAO;  // "CEN", "DIR", "ESQ", "JUS" or empty

  void CortarCampos();
};

// The clock of the log's file names and lines and of the printed "Impresso
// em" lines.
using Relogio = std::function<DateTime()>;

class TDados {
 public:
  // Without a folder nothing is logged (the command line prints requests
  // without the monitor's folder).
  explicit TDados(std::optional<std::filesystem::path> pastaPrograma,
                  LogState& estadoLog = logState(), Relogio relogio = now);

  TabelaMemoria<ProdutoResgate> cdsProdutos{&ProdutoResgate::CD_PRODUTO};
  TabelaMemoria<LinhaLista> cdsLista{&LinhaLista::NR_SEQ};

  // One entry, "DD/MM/YYYY HH:NN:SS - " and the message, in the day's file,
  // created with its header when it is the day's first. Nothing unless the
  // switch is exactly "T". EFileError when the folder or the file cannot be
  // written.
  void RegistraLog(std::string_view mensagem);

  // The switch the request handler sets from IN_LOG, the file last written
  // and the memory text of its header.
  LogState& EstadoLog() { return estadoLog_; }
  DateTime Agora() const { return relogio_(); }

 private:
  void criarArquivoDoDia(const std::filesystem::path& arquivo);

  std::optional<std::filesystem::path> pastaPrograma_;
  LogState& estadoLog_;
  Relogio relogio_;
};

}  // namespace bobinix
