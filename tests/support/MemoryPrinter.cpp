/*
 * Runs a printer driver against memory: hooks registered as a USB library append writes to a
 * buffer and answer reads from a queue. Printing drains the buffer, so consecutive calls return
 * separate output. Captures clear it first and leave activation to the caller.
 */
#include "support/MemoryPrinter.h"

#include <stdexcept>

namespace bobinix::test {

std::string hex(std::string_view pares) {
  std::string bytes;
  std::size_t i = 0;
  while (i < pares.size()) {
    if (pares[i] == ' ') {
      ++i;
      continue;
    }
    // Digits are taken in twos, so spaces may stand only between pairs: "1B21 08" gives the bytes
    // 1B, 21, 08.
    bytes += static_cast<char>(std::stoi(std::string(pares.substr(i, 2)), nullptr, 16));
    i += 2;
  }
  return bytes;
}

MemoryPrinter::MemoryPrinter(TBxPosPrinterModelo modelo) {
  TBxBibliotecaUSB memoria;
  memoria.Marca = "MEMORIA";
  // Both hooks capture this, so the object must keep its address while the driver can call them.
  memoria.EnviaString = [this](const std::string& dados) { enviado += dados; };
  memoria.LeString = [this](int, int) {
    // Counted before the failure check, so failed reads count too.
    ++leituras;
    if (falharLeitura) throw std::runtime_error("falha de leitura");
    if (respostas.empty()) return std::string{};
    std::string resposta = respostas.front();
    respostas.pop_front();
    return resposta;
  };
  driver.BibliotecasUSB.push_back(memoria);
  driver.SetPorta("USB:MEMORIA");
  driver.SetModelo(modelo);
}

void MemoryPrinter::preparar() {
  driver.Ativar();
  driver.EnviarStringDevice(driver.ModeloClasse().SeqInicializacao() + "\n");
  enviado.clear();
}

std::string MemoryPrinter::imprimir(const std::string& textoTags) {
  if (!driver.Ativo()) preparar();
  driver.Imprimir(textoTags);
  return retirarEnviado();
}

std::string MemoryPrinter::retirarEnviado() {
  std::string bytes;
  bytes.swap(enviado);
  return bytes;
}

std::string MemoryPrinter::capturarBytes(const std::function<void()>& imprime) {
  enviado.clear();
  imprime();
  return retirarEnviado();
}

std::string MemoryPrinter::capturarTextoTags(const std::function<void()>& imprime) {
  const bool traduzir = driver.TraduzirTags();
  const TBxPosPaginaCodigo pagina = driver.PaginaDeCodigo;
  driver.SetTraduzirTags(false);
  driver.PaginaDeCodigo = TBxPosPaginaCodigo::pc1252;
  std::string texto = capturarBytes(imprime);
  const std::string inicializacao = driver.ModeloClasse().SeqInicializacao();
  driver.SetTraduzirTags(traduzir);
  driver.PaginaDeCodigo = pagina;
  // Only a leading initialisation is cut; the same bytes further on stay.
  if (!inicializacao.empty() && texto.starts_with(inicializacao)) {
    texto.erase(0, inicializacao.size());
  }
  return texto;
}

}  // namespace bobinix::test
