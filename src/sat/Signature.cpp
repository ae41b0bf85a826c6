/*
 * Fills the signature record by widening the reader's group to the whole text first, since the
 * four reads after it search the current group.
 */
#include "sat/Signature.h"

#include "sat/Leitor.h"

namespace bobinix {

void LeSignature(TLeitor& leitor, TSignature& assinatura) {
  leitor.SetGrupoArquivo();
  assinatura.URI = leitor.LeAtributo("Reference URI=");
  assinatura.DigestValue = leitor.LeCampo(TipoCampo::ctTexto, "DigestValue").asString();
  assinatura.SignatureValue = leitor.LeCampo(TipoCampo::ctTexto, "SignatureValue").asString();
  assinatura.X509Certificate = leitor.LeCampo(TipoCampo::ctTexto, "X509Certificate").asString();
}

}  // namespace bobinix
