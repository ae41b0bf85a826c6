/*
 * Computes the digest with libmd in one pass, on a context that lives for a single call.
 */
#include <sha1.h>

#include "platform/Sha1.h"

namespace bobinix::platform {

Sha1Digest sha1(std::string_view bytes) {
  SHA1_CTX context;
  SHA1Init(&context);
  SHA1Update(&context, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  Sha1Digest digest;
  SHA1Final(digest.data(), &context);
  return digest;
}

}  // namespace bobinix::platform
