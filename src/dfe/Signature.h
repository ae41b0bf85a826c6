#pragma once

// The XML signature of a fiscal document, as far as printing needs it.

#include <string>

namespace bobinix {

class TLeitor;

struct TSignature {
  std::string URI;
  std::string DigestValue;
  std::string SignatureValue;
  std::string X509Certificate;
};

// Reads the signature anywhere in the reader's whole text; the reader's
// current group becomes that text.
void LeSignature(TLeitor& leitor, TSignature& assinatura);

}  // namespace bobinix
