#include "platform/BinaryStreams.h"

namespace bobinix::platform {

void useBinaryStandardStreams() {}

void useUtf8Console() {}

}  // namespace bobinix::platform
