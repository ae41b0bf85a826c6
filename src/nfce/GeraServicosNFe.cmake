# Turns data/nfce-urls.tsv into the service table built into the program: an
# INI text held by a C++ source file.
#   cmake -DENTRADA=<tsv> -DSAIDA=<cpp> -P GeraServicosNFe.cmake
cmake_policy(SET CMP0007 NEW)  # keep the empty cells of a row
file(STRINGS "${ENTRADA}" linhas ENCODING UTF-8)
list(POP_FRONT linhas cabecalho)
if(NOT cabecalho STREQUAL "UF\tambiente\turl_qrcode_v1\turl_qrcode_v2\turl_consulta")
  message(FATAL_ERROR "${ENTRADA}: unexpected header: ${cabecalho}")
endif()

set(secoes "")
foreach(linha IN LISTS linhas)
  string(REPLACE "\t" ";" campos "${linha}")
  list(LENGTH campos n)
  if(NOT n EQUAL 5)
    message(FATAL_ERROR "${ENTRADA}: a row needs 5 columns: ${linha}")
  endif()
  list(GET campos 0 uf)
  list(GET campos 1 ambiente)
  list(GET campos 2 qrcode1)
  list(GET campos 3 qrcode2)
  list(GET campos 4 consulta)
  if(NOT ambiente MATCHES "^[PH]$" OR NOT uf MATCHES "^[A-Z][A-Z]$")
    message(FATAL_ERROR "${ENTRADA}: bad state or environment: ${linha}")
  endif()
  set(secao "[NFCe_${uf}_${ambiente}]\n")
  if(NOT qrcode1 STREQUAL "")
    string(APPEND secao "URL-QRCode=${qrcode1}\n")
  endif()
  string(APPEND secao "URL-QRCode_2.00=${qrcode2}\nURL-ConsultaNFCe=${consulta}\n\n")
  # One literal per section keeps every piece far below compiler limits.
  string(APPEND secoes "    R\"ini(${secao})ini\"\n")
endforeach()

file(WRITE "${SAIDA}.tmp" "// Generated from data/nfce-urls.tsv by GeraServicosNFe.cmake; do not edit.
#include \"nfce/ServicosEmbutidos.h\"

namespace bobinix {

std::string_view TabelaServicosEmbutida() {
  static constexpr std::string_view kTexto =
${secoes}      ;
  return kTexto;
}

}  // namespace bobinix
")
file(COPY_FILE "${SAIDA}.tmp" "${SAIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SAIDA}.tmp")
