/*
 * Reads errno and puts the common codes into fixed Portuguese sentences, leaving the rest to
 * strerror. errno is the only state involved, so lastSystemError has to be called before another
 * system call overwrites it.
 */
#include <cerrno>
#include <cstring>

#include "base/Ansi.h"
#include "platform/SystemError.h"

namespace bobinix::platform {

int lastSystemError() {
  return errno;
}

bool isTryAgainError(int code) {
  // On Linux EWOULDBLOCK has the same value as EAGAIN, so a full buffer on a non-blocking socket
  // matches here.
  return code == EINTR || code == EAGAIN;
}

int timedOutError() {
  // When a deadline of the program's own passes, no call has set errno; this code gives that case
  // the same sentence as the system's timeouts.
  return ETIMEDOUT;
}

std::string systemErrorMessage(int code) {
  switch (code) {
    case ENOENT:
      return ansi("O sistema não pode encontrar o arquivo especificado.");
    case EACCES:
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
    // A peer that reset the connection shows as any of these, depending on
    // which call meets it first.
    case ECONNRESET:
    case EPIPE:
    case ENOTCONN:
      return ansi("Foi forçado o cancelamento de uma conexão existente pelo host remoto.");
    case EHOSTUNREACH:
    case ENETUNREACH:
      return ansi("A rede ou o host não pode ser alcançado.");
    case EIO:
      return ansi("Erro de entrada e saída no dispositivo.");
    case ENXIO:
    case ENODEV:
      return ansi("O dispositivo não está conectado.");
    default:
      // strerror's text follows the process's locale and is converted here as UTF-8.
      return utf8ToAnsi(std::strerror(code));
  }
}

}  // namespace bobinix::platform
