#include "posprinter/device/HookPort.h"

#include <algorithm>

#include "format/Strings.h"
#include "platform/Deadline.h"
#include "posprinter/device/DeviceException.h"

namespace bobinix {

void HookPort::open() {
  const TBxDevice& hooks = device();
  if (!hooks.HookAtivar && !hooks.HookDesativar && !hooks.HookEnviaString && !hooks.HookLeString)
    throw EBxDeviceException::noUsbLibrary();
  if (hooks.HookAtivar) hooks.HookAtivar(porta(), device().DeviceToString());
}

void HookPort::close() {
  if (device().HookDesativar) device().HookDesativar(porta());
}

void HookPort::write(std::string_view bytes, const ChunkedSend&) {
  if (!device().HookEnviaString) return;
  logBytes("EnviaStringHook", bytes);
  device().HookEnviaString(std::string(bytes));
}

std::optional<std::string> HookPort::read(int timeoutMs, int count, std::string_view terminator) {
  const TBxHookLeString& leString = device().HookLeString;
  if (!leString) return std::string();
  const platform::Deadline deadline(timeoutMs);
  // Without a count the answer ends at the terminator, or is the first piece.
  const auto complete = [&](const std::string& answer) {
    if (count > 0) return answer.size() >= static_cast<size_t>(count);
    return terminator.empty();
  };
  std::string answer;
  do {
    answer += leString(std::max(count, 1), timeoutMs);
    if (!terminator.empty() && endsWith(answer, terminator)) {
      answer.resize(answer.size() - terminator.size());
      break;
    }
  } while (!complete(answer) && !deadline.passed());
  return answer;
}

}  // namespace bobinix
