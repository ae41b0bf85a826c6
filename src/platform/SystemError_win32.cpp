/*
 * Words Windows errors in two steps: a fixed Portuguese sentence for the listed codes, and the
 * system's own text for the others. Win32 and Winsock codes share one int and one switch without
 * clashing, since Winsock's numbers start above 10000.
 */
#include <windows.h>
#include <winsock2.h>

#include <string>

#include "base/Ansi.h"
#include "platform/SystemError.h"
#include "platform/win32/WideText.h"

namespace bobinix::platform {
namespace {

// The system's own text, in the language of the installed Windows.
std::string formattedMessage(int code) {
  wchar_t* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and writes its address
  // through this argument, hence the cast of a pointer to a pointer; LocalFree must release it.
  // FORMAT_MESSAGE_IGNORE_INSERTS leaves marks such as %1 as they stand, because no values are
  // passed for them.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // Nothing was allocated in this case. A code without a text, say 99999, becomes "Erro 99999".
  if (length == 0) return "Erro " + std::to_string(code);
  std::wstring message(text, length);
  LocalFree(text);
  // System messages end in a line break, which would otherwise end up inside the messages built by
  // actionFailedMessage.
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
    message.pop_back();
  return win32::ansiFromWide(message);
}

}  // namespace

// Winsock's errors come through GetLastError too.
int lastSystemError() {
  return static_cast<int>(GetLastError());
}

bool isTryAgainError(int code) {
  return code == WSAEWOULDBLOCK;
}

int timedOutError() {
  return WSAETIMEDOUT;
}

// The words of a Portuguese Windows for the errors a port or a job file
// meets, whatever language the machine speaks.
std::string systemErrorMessage(int code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
      return ansi("O sistema não pode encontrar o arquivo especificado.");
    case ERROR_PATH_NOT_FOUND:
      return ansi("O sistema não pode encontrar o caminho especificado.");
    case ERROR_ACCESS_DENIED:
      return ansi("Acesso negado.");
    case ERROR_SHARING_VIOLATION:
      return ansi("O arquivo já está sendo usado por outro processo.");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ansi("Não há espaço suficiente no disco.");
    case ERROR_BAD_NETPATH:
      return ansi("O caminho da rede não foi encontrado.");
    case ERROR_INVALID_PRINTER_NAME:
      return ansi("O nome da impressora é inválido.");
    // A timeout has a different code depending on which call reports it; all three get one
    // sentence.
    case ERROR_SEM_TIMEOUT:
    case WAIT_TIMEOUT:
    case WSAETIMEDOUT:
      return ansi("O tempo limite da operação expirou.");
    case WSAECONNREFUSED:
      return ansi("A conexão foi recusada.");
    case WSAECONNRESET:
      return ansi("Foi forçado o cancelamento de uma conexão existente pelo host remoto.");
    case WSAEHOSTUNREACH:
    case WSAENETUNREACH:
      return ansi("A rede ou o host não pode ser alcançado.");
    default:
      return formattedMessage(code);
  }
}

}  // namespace bobinix::platform
