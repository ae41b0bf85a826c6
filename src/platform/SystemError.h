#pragma once

#include <string>
#include <string_view>

namespace bobinix::platform {

// The error of the last failed system call.
int lastSystemError();
// The error only says "not now" (a full buffer, an interrupted call): the
// call is made again.
bool isTryAgainError(int code);
// The system's code for an operation that timed out.
int timedOutError();
// Portuguese text of a system error code (the words Windows uses for the
// common ones), as Windows-1252.
std::string systemErrorMessage(int code);

// "Erro ao <action> <subject>: <reason>": how every port of the system
// reports a failed operation, naming the port, peer or printer.
std::string actionFailedMessage(std::string_view action, std::string_view subject,
                                std::string_view reason);

}  // namespace bobinix::platform
