/*
 * Turns the printer options, kept as typed text, into settings of the receipt driver. Registration
 * only stores the strings; names and ranges are checked when configurarDriver applies them, so
 * errors come from here and not from CLI11. Defaults of the brand go in first and typed values
 * replace them, with the port set last. The copy count is left to the caller, which reads it
 * through quantidadeDeCopias.
 */
#include "cli/PrinterOptions.h"

#include <cstdio>

#include "base/Ansi.h"
#include "format/Convert.h"
#include "platform/Files.h"
#include "posprinter/PosPrinterException.h"

namespace bobinix::cli {
namespace {

// The brand as the monitor's settings number it; plain text has none.
constexpr int kSemMarca = -1;

// The result is the brand number handed to AplicaMarcaImpressora. For "text" it is kSemMarca, and
// the caller must set the model itself.
int marcaDoNome(const std::string& nome) {
  const std::string minusculo = lowerAnsi(nome);
  if (minusculo == "epson") return 0;
  if (minusculo == "bematech") return 1;
  if (minusculo == "text") return kSemMarca;
  throw EPosPrinterException("Modelo desconhecido: " + utf8ToAnsi(nome) +
                             " (use epson, bematech ou text)");
}

TBxPosPaginaCodigo paginaDoNome(const std::string& nome) {
  const std::string minusculo = lowerAnsi(nome);
  if (minusculo == "utf8") return TBxPosPaginaCodigo::pcUTF8;
  if (minusculo == "none") return TBxPosPaginaCodigo::pcNone;
  // The two special pages are reachable only by the exact names tested above: another spelling
  // that the lookup resolves to either of them is refused.
  if (const auto pagina = PaginaCodigoDoNome(minusculo);
      pagina && *pagina != TBxPosPaginaCodigo::pcNone && *pagina != TBxPosPaginaCodigo::pcUTF8) {
    return *pagina;
  }
  throw EPosPrinterException(ansi("Página de código desconhecida: ") + nome +
                             " (use pc437, pc850, pc852, pc860, pc1252, utf8 ou none)");
}

// No receipt paper is wider, and no feed or copy count longer, than this.
constexpr int kMaximoColunas = 255;
constexpr int kMaximoLinhas = 255;
constexpr int kMaximoCopias = 99;

// Both limits are included: for --copies, 1 and 99 pass while 0 and 100 are refused. Text that is
// not a number fails earlier, in strToInt. opcao serves only the message.
int inteiroEntre(const std::string& texto, const char* opcao, int minimo, int maximo) {
  const int valor = strToInt(texto);
  if (valor < minimo || valor > maximo) {
    throw EPosPrinterException(std::string(opcao) + " deve estar entre " + std::to_string(minimo) +
                               " e " + std::to_string(maximo));
  }
  return valor;
}

// Standard output as the printer: a hook port whose library writes there.
void ligarSaidaPadrao(TBxPosPrinter& driver) {
  TBxBibliotecaUSB saida;
  // This name must equal the part after "DLL:" in the port set below, which selects the library by
  // it.
  saida.Marca = "SAIDA";
  // The lambda captures nothing, so it stays valid after this function ends. The explicit size
  // matters because printer commands may contain NUL bytes, and the flush passes on each send at
  // once.
  saida.EnviaString = [](const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
  };
  driver.BibliotecasUSB.push_back(saida);
  driver.SetPorta("DLL:SAIDA");
}

}  // namespace

void adicionarOpcoesImpressora(CLI::App& comando, OpcoesImpressora& opcoes) {
  comando.add_option("--model", opcoes.modelo, "Conjunto de comandos: epson, bematech ou text")
      ->capture_default_str();
  comando
      .add_option("--port", opcoes.porta,
                  "Porta: FILE:caminho, TCP:host[:porta], COM1, /dev/ttyUSB0, RAW:fila, * "
                  "ou - (saída padrão)")
      ->capture_default_str();
  comando.add_option("--columns", opcoes.colunas, "Colunas na fonte normal");
  comando.add_option("--code-page", opcoes.paginaCodigo,
                     "Página de código: pc437, pc850, pc852, pc860, pc1252, utf8 ou none");
  comando.add_option("--line-spacing", opcoes.espacoLinhas,
                     "Espaço entre linhas (0 = o padrão da impressora)");
  comando.add_option("--lines-between", opcoes.linhasEntreCupons,
                     "Linhas em branco antes do corte");
  comando.add_flag("--no-cut", opcoes.semCorte, "Não corta o papel");
  comando.add_option("--copies", opcoes.copias, "Número de cópias")->capture_default_str();
  comando.add_option("--log", opcoes.log, "Arquivo de log do driver");
  comando.add_option("--baud", opcoes.baud, "Velocidade da porta serial");
}

// The order is the rule here: the brand table may set the same fields as the options, so typed
// values must be applied after it. An option left empty keeps the value from the brand or the
// driver.
void configurarDriver(const OpcoesImpressora& opcoes, TBxPosPrinter& driver, RotaRecibo rota) {
  // What the monitor's jobs set before printing, then what was typed.
  const int marca = marcaDoNome(opcoes.modelo);
  // Plain text has no brand number, so its model is set directly before the table is applied with
  // -1.
  if (marca == kSemMarca) driver.SetModelo(TBxPosPrinterModelo::ppTexto);
  AplicaMarcaImpressora(driver, marca, rota);
  driver.PaginaDeCodigo = TBxPosPaginaCodigo::pc850;
  if (!opcoes.colunas.empty()) {
    driver.ColunasFonteNormal = inteiroEntre(opcoes.colunas, "--columns", 1, kMaximoColunas);
  }
  if (!opcoes.paginaCodigo.empty()) driver.PaginaDeCodigo = paginaDoNome(opcoes.paginaCodigo);
  if (!opcoes.espacoLinhas.empty()) {
    // The range check must come before the cast: 256 would wrap to 0 in a uint8_t and silently
    // mean the printer's default spacing.
    driver.EspacoEntreLinhas =
        static_cast<uint8_t>(inteiroEntre(opcoes.espacoLinhas, "--line-spacing", 0, 255));
  }
  if (!opcoes.linhasEntreCupons.empty()) {
    driver.LinhasEntreCupons =
        inteiroEntre(opcoes.linhasEntreCupons, "--lines-between", 0, kMaximoLinhas);
  }
  // Assigned in both cases: without --no-cut, cutting is turned on whatever the brand table left.
  driver.CortaPapel = !opcoes.semCorte;
  if (!opcoes.log.empty()) driver.ArqLOG = ansiPath(opcoes.log);
  if (!opcoes.baud.empty()) driver.Device().SetBaud(strToInt(opcoes.baud));
  if (opcoes.porta == "-") {
    ligarSaidaPadrao(driver);
  } else {
    driver.SetPorta(utf8ToAnsi(opcoes.porta));
  }
}

// Kept apart from configurarDriver because the report route needs the count too, and has no
// receipt driver.
int quantidadeDeCopias(const OpcoesImpressora& opcoes) {
  return inteiroEntre(opcoes.copias, "--copies", 1, kMaximoCopias);
}

}  // namespace bobinix::cli
