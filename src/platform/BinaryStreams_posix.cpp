#include "platform/BinaryStreams.h"

namespace bobinix::platform {

void useBinaryStandardStreams() {}

}  // namespace bobinix::platform
