/*
 * Gives tests a driver whose port is memory. The constructor registers a USB library named MEMORIA
 * whose callbacks append sent bytes to enviado and serve reads from respostas, then points the
 * port at it. imprimir activates on first use, discards the start sequence and returns the bytes
 * of its text alone.
 */
#include "MemoryPrinter.h"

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
    // Takes two digits at a time, so "1D 0A" gives bytes 29 and 10. Text that is not hexadecimal
    // makes std::stoi throw.
    bytes += static_cast<char>(std::stoi(std::string(pares.substr(i, 2)), nullptr, 16));
    i += 2;
  }
  return bytes;
}

MemoryPrinter::MemoryPrinter(TBxPosPrinterModelo modelo) {
  TBxBibliotecaUSB memoria;
  memoria.Marca = "MEMORIA";
  // The callbacks hold this, so the object must keep its address while the driver is in use.
  memoria.EnviaString = [this](const std::string& dados) { enviado += dados; };
  memoria.LeString = [this](int, int) {
    ++leituras;
    if (falharLeitura) throw std::runtime_error("falha de leitura");
    // An exhausted queue answers with an empty string, not an error.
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
  // Sending the start sequence now keeps it out of the bytes a test compares later.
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

}  // namespace bobinix::test
