#pragma once

// TLeitor: the text-based XML reader under every document reader. It builds
// no tree: it cuts the text of a group out by its start and end tags and
// reads fields, attributes and the CNPJ/CPF pair out of the group last cut.
// Matching is purely textual (no namespaces, CDATA or comments).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "sat/FieldValue.h"

namespace bobinix {

enum class TipoCampo {
  ctTexto,
  ctInteiro,
  ctData,
  ctDataHora,
  ctTextoBruto,
  ctDecimal,
  ctHora,
  ctDataCompacta,
  ctHoraCompacta,
  ctDataBR,
  ctDataHoraCompacta
};

class TLeitor {
 public:
  static constexpr int kNiveis = 10;

  // The whole XML text being read; readers may replace it for a while.
  const std::string& Arquivo() const { return niveis_[0]; }
  void SetArquivo(std::string texto);
  // Hands the text over, leaving Arquivo empty.
  std::string TomaArquivo();

  // The group cut out by the last successful ExtraiGrupo, tags included.
  const std::string& Grupo() const;
  void SetGrupo(std::string grupo);
  // Slot `nivel` (1 to 10): the group last cut out at that level.
  const std::string& Nivel(int nivel) const;

  // Loads a file as text lines joined by CR LF; EFileError when unreadable.
  bool LeArquivo(const std::string& nomeArquivo);

  // Cuts out the `ocorrencia`-th group `tag` inside the group of level
  // nivel - 1 (level 1 searches Arquivo). Empty when absent, in which case
  // Grupo is emptied and the level's slot keeps what it held.
  const std::string& ExtraiGrupo(int nivel, std::string_view tag, std::string_view tagFim = {},
                                 int ocorrencia = 1);

  // The content of field `tag` inside Grupo, converted by kind. Field tags
  // match in any letter case. A present but impossible date or time raises
  // EConvertError.
  FieldValue LeCampo(TipoCampo tipo, std::string_view tag, std::string_view tagParada = {}) const;

  // The entity-decoded value of an attribute inside Grupo, or empty text.
  std::string LeAtributo(std::string_view atributo, std::string_view tag = {}) const;

  // The CNPJ of Grupo, or its CPF when the CNPJ is blank.
  std::string LeCNPJouCPF(std::string_view tagParada = {}) const;

  // The five XML entities and hexadecimal character references, decoded once; trimmed.
  static std::string DecodificaEntidades(std::string_view texto);
  // Pairs of hexadecimal digits to 8-bit characters; nothing when a pair is not hex.
  static std::optional<std::string> HexParaTexto(std::string_view texto);

 private:
  void nivelMudou(size_t nivel);

  // Slot 0 is Arquivo. Grupo is a slot (no copy) or a text of its own.
  std::array<std::string, kNiveis + 1> niveis_;
  static constexpr int kGrupoProprio = -1;
  int nivelDoGrupo_ = kGrupoProprio;
  std::string grupoProprio_;
};

}  // namespace bobinix
