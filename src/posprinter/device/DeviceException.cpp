#include "posprinter/device/DeviceException.h"

#include <string>

#include "base/Ansi.h"

namespace bobinix {

EBxDeviceException EBxDeviceException::portNotDefined() {
  return EBxDeviceException(ansi("Porta não definida"));
}

EBxDeviceException EBxDeviceException::portChangeWhileActive() {
  return EBxDeviceException(ansi("Não é possível mudar a Porta com o Dispositivo Ativo"));
}

EBxDeviceException EBxDeviceException::baudOutOfRange() {
  return EBxDeviceException(
      "Valor deve estar na faixa de 50 a 4000000.\n"
      "Normalmente os equipamentos Seriais utilizam: 9600");
}

EBxDeviceException EBxDeviceException::dataBitsOutOfRange() {
  return EBxDeviceException(
      "Valor deve estar na faixa de 5 a 8.\n"
      "Normalmente os equipamentos Seriais utilizam: 7 ou 8");
}

EBxDeviceException EBxDeviceException::portNotAccessible(std::string_view porta) {
  return EBxDeviceException(ansi("Porta ") + std::string(porta) + ansi(" não acessível"));
}

EBxDeviceException EBxDeviceException::portNotFound(std::string_view porta) {
  return EBxDeviceException(ansi("Porta ") + std::string(porta) + ansi(" não encontrada"));
}

EBxDeviceException EBxDeviceException::sendFailed(std::string_view porta) {
  return EBxDeviceException("Erro ao enviar dados para a porta: " + std::string(porta));
}

EBxDeviceException EBxDeviceException::answerTimedOut(std::string_view porta) {
  return EBxDeviceException("Tempo esgotado aguardando resposta da porta " + std::string(porta));
}

EBxDeviceException EBxDeviceException::printerNotFound(std::string_view printer) {
  return EBxDeviceException(ansi("Impressora não encontrada [") + std::string(printer) + "]");
}

EBxDeviceException EBxDeviceException::noPrinterInstalled() {
  return EBxDeviceException(ansi("Erro Nenhuma impressora Padrão foi detectada"));
}

}  // namespace bobinix
