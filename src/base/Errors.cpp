/*
 * Builds the Portuguese messages of the conversion and file errors. The functions return the
 * exception and leave the throw to the caller. Only the literals go through ansi(); the caller's
 * text is joined as it stands, since it should already be Windows-1252 and a second conversion
 * would turn its accented letters into replacement characters.
 */
#include "base/Errors.h"

#include "base/Ansi.h"

namespace bobinix {
namespace {

// The quotes keep an empty or blank value visible: an empty text shows as ''.
std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

}  // namespace

EConvertError EConvertError::invalidInteger(std::string_view text) {
  return EConvertError(quoted(text) + ansi(" não é um valor inteiro válido"));
}

EConvertError EConvertError::invalidFloat(std::string_view text) {
  return EConvertError(quoted(text) + ansi(" não é um valor de ponto flutuante válido"));
}

EConvertError EConvertError::invalidDate(std::string_view text) {
  return EConvertError(quoted(text) + ansi(" não é uma data válida"));
}

EConvertError EConvertError::invalidTime(std::string_view text) {
  return EConvertError(quoted(text) + ansi(" não é uma hora válida"));
}

EConvertError EConvertError::invalidDateTime(std::string_view text) {
  return EConvertError(quoted(text) + ansi(" não é uma data e hora válida"));
}

EConvertError EConvertError::dateEncode() {
  return EConvertError(ansi("Argumento inválido para codificar a data"));
}

EConvertError EConvertError::timeEncode() {
  return EConvertError(ansi("Argumento inválido para codificar a hora"));
}

EConvertError EConvertError::outOfRange(std::string_view text) {
  return EConvertError(quoted(text) + ansi(" está fora da faixa de valores permitida"));
}

// The reason follows a full stop, so it should be a sentence of its own, in Windows-1252.
EFileError EFileError::cannotOpen(std::string_view fileName, std::string_view reason) {
  return EFileError(ansi("Não é possível abrir o arquivo \"") + std::string(fileName) + "\". " +
                    std::string(reason));
}

EFileError EFileError::cannotWrite(std::string_view fileName, std::string_view reason) {
  return EFileError(ansi("Não é possível gravar o arquivo \"") + std::string(fileName) + "\". " +
                    std::string(reason));
}

EFileError EFileError::tooLarge(std::string_view fileName, size_t limitBytes) {
  // Integer division rounds down to whole megabytes: 10485760 bytes reads as 10, and a limit under
  // 1048576 would read as 0.
  return cannotOpen(fileName, ansi("É maior que o limite de ") +
                                  std::to_string(limitBytes / (1024 * 1024)) +
                                  ansi(" MB para os arquivos que o programa lê."));
}

}  // namespace bobinix
