#pragma once

// Standard input and output carry printer bytes as they are, and messages
// end their lines alike on every system.

namespace bobinix::platform {

// Windows opens them in text mode, where a CR goes in before every LF
// written (and comes out before every LF read); POSIX has no such mode.
void useBinaryStandardStreams();

// Messages are UTF-8. A Windows console shows them so only when told (it
// reads the OEM code page otherwise); POSIX terminals need nothing.
void useUtf8Console();

}  // namespace bobinix::platform
