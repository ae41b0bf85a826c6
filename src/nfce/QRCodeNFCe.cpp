#include "nfce/QRCodeNFCe.h"

#include <algorithm>
#include <cstdlib>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Convert.h"
#include "format/DateFormat.h"
#include "format/NumberFormat.h"
#include "format/TextShaping.h"
#include "platform/Sha1.h"

namespace bobinix {
namespace {

std::string hexadecimal(std::string_view bytes, bool minusculo) {
  static constexpr std::string_view kMaiusculas = "0123456789ABCDEF";
  static constexpr std::string_view kMinusculas = "0123456789abcdef";
  const std::string_view digitos = minusculo ? kMinusculas : kMaiusculas;
  std::string texto;
  texto.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    // A plain char may be negative; unsigned keeps b >> 4 within 0 to 15. The letter "A", 0x41,
    // gives "41".
    const auto b = static_cast<unsigned char>(c);
    texto += digitos[b >> 4];
    texto += digitos[b & 0x0F];
  }
  return texto;
}

std::string sha1Hex(std::string_view texto) {
  const platform::Sha1Digest digest = platform::sha1(texto);
  return hexadecimal(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()),
                     false);
}

std::string valor(Currency v) {
  return NumeroComSeparador(v.toDouble(), '.', "0.00");
}

// The emission type is the 35th digit of the key; CF-e keys (model 59) have
// none there.
bool emissaoOffLine(std::string_view chave) {
  // The size test comes first because substr and the index need a key that long.
  return chave.size() >= 35 && chave.substr(20, 2) != "59" && chave[34] == '9';
}

std::string parametrosVersao1(const TDadosQRCodeNFCe& d) {
  std::string p = "chNFe=" + d.chave +
                  "&nVersao=100&tpAmb=" + (d.tpAmb == TpcnTipoAmbiente::taProducao ? "1" : "2");
  if (!d.cDest.empty()) p += "&cDest=" + d.cDest;
  p += "&dhEmi=" + hexadecimal(d.dhEmi, d.hexMinusculo) + "&vNF=" + valor(d.vNF) +
       "&vICMS=" + valor(d.vICMS) + "&digVal=" + hexadecimal(d.digVal, d.hexMinusculo) +
       "&cIdToken=";
  return p;
}

std::string parametrosVersao2(const TDadosQRCodeNFCe& d) {
  std::string p = d.chave + "|2|" + (d.tpAmb == TpcnTipoAmbiente::taProducao ? "1" : "2") + "|";
  // Only offline keys carry the day, total and digest; others stop after the environment, as in
  // "key|2|1|".
  if (emissaoOffLine(d.chave)) {
    // Characters 8 and 9 of "2014-03-18T10:55:33-03:00" are the day, "18".
    const std::string dia = d.dhEmi.size() >= 10 ? d.dhEmi.substr(8, 2) : std::string();
    p += dia + "|" + valor(d.vNF) + "|" + hexadecimal(d.digVal, d.hexMinusculo) + "|";
  }
  return p;
}

}  // namespace

TpcnVersaoQrCode VersaoQRCodeDoDocumento(TpcnVersaoQrCode configurada, double versaoNFe) {
  if (versaoNFe < 4) return TpcnVersaoQrCode::veqr000;
  // Relies on the enumerators' order: veqr000 is raised to veqr100, while veqr200 stays.
  return std::max(configurada, TpcnVersaoQrCode::veqr100);
}

double NumeroVersaoQRCode(TpcnVersaoQrCode versao) {
  switch (versao) {
    case TpcnVersaoQrCode::veqr100:
      return 1;
    case TpcnVersaoQrCode::veqr200:
      return 2;
    default:
      return 0;
  }
}

std::string DataHoraQRCode(DateTime dataHora, std::optional<int> fuso) {
  const int minutos = fuso.value_or(utcOffsetMinutes(dataHora));
  const int absoluto = std::abs(minutos);
  return FormataDataHoraBR(dataHora, "YYYY-MM-DDThh:nn:ss") + (minutos < 0 ? "-" : "+") +
         ZerosEsquerda(absoluto / 60, 2) + ":" + ZerosEsquerda(absoluto % 60, 2);
}

std::string CSCSubstituto(std::string_view chave, std::string_view idCSC) {
  const auto trecho = [&](size_t inicio, size_t tamanho) {
    return inicio < chave.size() ? std::string(chave.substr(inicio, tamanho)) : std::string();
  };
  // Offsets count from zero: 14 digits from 6 are the CNPJ and 8 from 35 the numeric code. A key
  // too short for a piece gives an empty one.
  return trecho(6, 14) + "BX" + std::string(idCSC) + trecho(35, 8);
}

std::string MontaTextoQRCode(std::string_view urlBase, TpcnVersaoQrCode versao,
                             const TDadosQRCodeNFCe& dados, std::string_view idCSC,
                             std::string_view csc) {
  std::string url(urlBase);
  if (versao < TpcnVersaoQrCode::veqr200) {
    const std::string parametros = parametrosVersao1(dados) + std::string(idCSC);
    const std::string hash = sha1Hex(parametros + std::string(csc));
    // The base address may already carry a query, in which case the parameters join it with "&".
    url += url.find('?') == std::string::npos ? "?" : "&";
    return url + parametros + "&cHashQRCode=" + hash;
  }
  // Version 2.00 writes the id without its leading zeros.
  const std::string id = std::to_string(tryStrToInt64(idCSC).value_or(0));
  // The id was converted to a number, so "000001" becomes "1" and text that is not a number
  // becomes "0".
  const std::string parametros = parametrosVersao2(dados) + id;
  const std::string hash = sha1Hex(parametros + std::string(csc));
  // Some base addresses already end in the parameter name, and it must not appear twice.
  if (url.find("?p=") == std::string::npos) url += "?p=";
  return url + parametros + "|" + hash;
}

}  // namespace bobinix
