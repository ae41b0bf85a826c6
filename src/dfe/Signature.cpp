/*
 * Widens the reader's group to the whole text before reading, because the signature may lie
 * outside the group being read.
 */
#include "dfe/Signature.h"

#include "xml/Leitor.h"

namespace bobinix {

void LeSignature(TLeitor& leitor, TSignature& assinatura) {
  leitor.SetGrupoArquivo();
  assinatura.URI = leitor.LeAtributo("Reference URI=");
  assinatura.DigestValue = leitor.LeTexto("DigestValue");
  assinatura.SignatureValue = leitor.LeTexto("SignatureValue");
  assinatura.X509Certificate = leitor.LeTexto("X509Certificate");
}

}  // namespace bobinix
