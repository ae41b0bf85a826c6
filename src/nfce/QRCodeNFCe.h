#pragma once

// The text of the NFC-e QR code, versions 1.00 and 2.00: the parameters of
// the note, their SHA-1 hash with the CSC, and the state's base address.

#include <optional>
#include <string>
#include <string_view>

#include "format/Currency.h"
#include "format/DateTime.h"
#include "nfce/NFeTipos.h"

namespace bobinix {

struct TDadosQRCodeNFCe {
  std::string chave;  // the 44 digits of the access key
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  std::string dhEmi;  // as DataHoraQRCode writes it
  Currency vNF;
  Currency vICMS;
  std::string digVal;  // DigestValue of the signature
  std::string cDest;   // consumer's document; empty when not identified
  // States 35, 41 and 50 read dhEmi and digVal in lower-case hexadecimal.
  bool hexMinusculo = false;
};

// The QR version a document gets: from the configured one, at least 1.00,
// for layout 4.00; 0 (written as 1.00 without a versioned address) before.
TpcnVersaoQrCode VersaoQRCodeDoDocumento(TpcnVersaoQrCode configurada, double versaoNFe);
// 0, 1.00 or 2.00: the version suffix looked up in the service table.
double NumeroVersaoQRCode(TpcnVersaoQrCode versao);

// 2014-03-18T10:55:33-03:00: the date-time with the offset from UTC, in
// minutes, it was written with, or without one the machine's at that time.
std::string DataHoraQRCode(DateTime dataHora, std::optional<int> fuso);

// The CSC used when none is configured: the emitter's CNPJ from the key,
// "BX", the configured CSC id and the key's numeric code.
std::string CSCSubstituto(std::string_view chave, std::string_view idCSC);

// The QR text: urlBase, then the parameters (version 1.00 below 2.00), the
// CSC id and the hash. idCSC is the configured id, six digits ("000001"):
// version 1.00 writes it so, 2.00 without the leading zeros.
std::string MontaTextoQRCode(std::string_view urlBase, TpcnVersaoQrCode versao,
                             const TDadosQRCodeNFCe& dados, std::string_view idCSC,
                             std::string_view csc);

}  // namespace bobinix
