/*
 * Turns errno values into Portuguese messages in the program's ANSI encoding. Common codes have
 * fixed texts, and the rest fall back to the C library's own wording.
 */
#include <cerrno>
#include <cstring>

#include "format/Ansi.h"
#include "platform/SystemError.h"

namespace bobinix::platform {

int lastSystemError() {
  // Read it right after the failed call, as later library calls may overwrite errno.
  return errno;
}

std::string systemErrorMessage(int code) {
  switch (code) {
    case ENOENT:
      return ansi("O sistema não pode encontrar o arquivo especificado.");
    case EACCES:
    // Linux tells a denied file permission from a forbidden operation; both get one text here.
    case EPERM:
      return ansi("Acesso negado.");
    case EISDIR:
      return ansi("O caminho indicado é uma pasta.");
    case ENOSPC:
      return ansi("Não há espaço suficiente no disco.");
    case EBUSY:
      return ansi("O recurso está em uso.");
    case ENOTDIR:
      return ansi("O sistema não pode encontrar o caminho especificado.");
    case ETIMEDOUT:
      return ansi("O tempo limite da operação expirou.");
    case ECONNREFUSED:
      return ansi("A conexão foi recusada.");
    case EHOSTUNREACH:
    case ENETUNREACH:
      return ansi("A rede ou o host não pode ser alcançado.");
    case EIO:
      return ansi("Erro de entrada e saída no dispositivo.");
    default:
      return utf8ToAnsi(std::strerror(code));
  }
}

}  // namespace bobinix::platform
