/*
 * Computes SHA-1 through BCrypt, with two owners that close the provider and the hash object on
 * every way out. A BCrypt error in a constructor does not throw there: it leaves a null handle,
 * which sha1 turns into the exception.
 */
#include <windows.h>

#include <bcrypt.h>

#include <vector>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "platform/Sha1.h"

namespace bobinix::platform {
namespace {

class Algorithm {
 public:
  Algorithm() {
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&handle_, BCRYPT_SHA1_ALGORITHM, nullptr, 0)))
      handle_ = nullptr;
  }
  ~Algorithm() {
    if (handle_ != nullptr) BCryptCloseAlgorithmProvider(handle_, 0);
  }
  Algorithm(const Algorithm&) = delete;
  Algorithm& operator=(const Algorithm&) = delete;

  BCRYPT_ALG_HANDLE get() const { return handle_; }

 private:
  BCRYPT_ALG_HANDLE handle_ = nullptr;
};

class Hash {
 public:
  // Windows 7 wants the hash object's memory from the caller.
  explicit Hash(BCRYPT_ALG_HANDLE algorithm) {
    // A provider that did not open leaves this handle null too, so sha1 has only the hash to test.
    if (algorithm == nullptr) return;
    DWORD objectLength = 0;
    ULONG got = 0;
    if (!BCRYPT_SUCCESS(BCryptGetProperty(algorithm, BCRYPT_OBJECT_LENGTH,
                                          reinterpret_cast<PUCHAR>(&objectLength),
                                          sizeof objectLength, &got, 0)))
      return;
    // BCrypt keeps the hash's state in this buffer: it must not be resized or freed while the hash
    // exists.
    object_.resize(objectLength);
    if (!BCRYPT_SUCCESS(
            BCryptCreateHash(algorithm, &handle_, object_.data(), objectLength, nullptr, 0, 0)))
      handle_ = nullptr;
  }
  ~Hash() {
    // The body of the destructor runs before object_ is freed, so the hash is destroyed while its
    // memory is still there.
    if (handle_ != nullptr) BCryptDestroyHash(handle_);
  }
  Hash(const Hash&) = delete;
  Hash& operator=(const Hash&) = delete;

  BCRYPT_HASH_HANDLE get() const { return handle_; }

 private:
  std::vector<UCHAR> object_;
  BCRYPT_HASH_HANDLE handle_ = nullptr;
};

}  // namespace

// BCrypt's SHA-1 fails only when the system itself is broken.
Sha1Digest sha1(std::string_view bytes) {
  const Algorithm algorithm;
  // Declared after the provider and so destroyed before it.
  const Hash hash(algorithm.get());
  Sha1Digest digest{};
  // The chain stops at the first failure: no data goes to a null hash, and no digest is returned
  // half made.
  if (hash.get() == nullptr ||
      !BCRYPT_SUCCESS(BCryptHashData(hash.get(),
                                     reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                                     static_cast<ULONG>(bytes.size()), 0)) ||
      !BCRYPT_SUCCESS(
          BCryptFinishHash(hash.get(), digest.data(), static_cast<ULONG>(digest.size()), 0)))
    throw Exception(ansi("O Windows não calculou o SHA-1 (BCrypt)"));
  return digest;
}

}  // namespace bobinix::platform
