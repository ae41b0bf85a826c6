#pragma once

// How a port name typed by the user becomes a kind of destination, and the
// names logs give the kinds and the serial settings.

#include <string>
#include <string_view>

#include "posprinter/device/Device.h"

namespace bobinix {

// The first rule that applies: "*", "TCP:", "RAW:", ".TXT", "FILE:", "LPT",
// "COM", "\\.\", "USB"/"DLL", then the system's own names (installed
// printers, device paths), a backslash (a file), otherwise none.
TBxDeviceType portKindOf(std::string_view porta);

// "LPT"/"COM" names upper-cased, the rest as given.
std::string normalizedPortName(std::string_view porta);

// The name after a prefix such as "FILE:" or "RAW:" (any letter case), or
// the whole name when it has no such prefix.
std::string withoutPrefix(std::string_view porta, std::string_view prefix);

const char* deviceTypeName(TBxDeviceType type);
const char* parityName(TBxSerialParity parity);
// N, O, E, M or S, as the serial port and DeviceToString take parity.
char parityLetter(TBxSerialParity parity);
const char* stopName(TBxSerialStop stop);
const char* handShakeName(TBxHandShake handShake);

}  // namespace bobinix
