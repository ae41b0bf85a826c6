/*
 * Joins the parts as they are: only the fixed prefix goes through ansi, so the others must arrive
 * already in Windows-1252.
 */
#include "platform/SystemError.h"

#include "base/Ansi.h"

namespace bobinix::platform {

std::string actionFailedMessage(std::string_view action, std::string_view subject,
                                std::string_view reason) {
  return ansi("Erro ao ") + std::string(action) + " " + std::string(subject) + ": " +
         std::string(reason);
}

}  // namespace bobinix::platform
