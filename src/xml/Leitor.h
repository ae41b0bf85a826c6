#pragma once

// TLeitor: the text-based XML reader under every document reader. It builds
// no tree: it cuts the text of a group out by its start and end tags and
// reads fields, attributes and the CNPJ/CPF pair out of the group last cut.
// Matching is purely textual (no namespaces, CDATA or comments).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "format/Currency.h"
#include "format/DateTime.h"
#include "xml/Codigos.h"
#include "xml/FieldValue.h"
#include "xml/TagSearch.h"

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

  TLeitor() { origens_[0] = {geracao_, 0}; }

  // The whole XML text being read; readers may replace it for a while.
  const std::string& Arquivo() const { return niveis_[0]; }
  void SetArquivo(std::string texto);
  // Hands the text over, leaving Arquivo empty.
  std::string TomaArquivo();
  class TrechoSemQuebras;
  // Until LiberaArquivo or a new Arquivo, level 1 searches only this part of
  // Arquivo, as if it were the whole text: readers walk the items of a long
  // document this way without a copy or a new index per item.
  void LimitaArquivo(size_t inicio, size_t tamanho);
  void LiberaArquivo() { LimitaArquivo(0, std::string::npos); }

  // The group cut out by the last successful ExtraiGrupo, tags included.
  const std::string& Grupo() const;
  void SetGrupo(std::string grupo);
  // Grupo := Arquivo, without a copy.
  void SetGrupoArquivo();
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

  // The field readers the document readers use, one per kind of field, on
  // Grupo as LeCampo reads it: an absent field reads empty, zero or the
  // list's first value.
  std::string LeTexto(std::string_view tag, std::string_view tagParada = {}) const {
    return LeCampo(TipoCampo::ctTexto, tag, tagParada).asString();
  }
  // Entities left as written.
  std::string LeTextoBruto(std::string_view tag) const {
    return LeCampo(TipoCampo::ctTextoBruto, tag).asString();
  }
  // The digits of the field.
  int LeInteiro(std::string_view tag) const {
    return LeCampo(TipoCampo::ctInteiro, tag).asInteger();
  }
  // Money, quantities and rates, to the nearest 1/10000.
  Currency LeDecimal(std::string_view tag) const { return Currency::fromDouble(LeReal(tag)); }
  // Unit prices, as read.
  double LeReal(std::string_view tag) const {
    return LeCampo(TipoCampo::ctDecimal, tag).asDouble();
  }
  // Dates and times: yyyy-mm-dd; yyyy-mm-ddThh:nn:ss or dd/mm/yyyy
  // hh:nn:ss; hh:nn:ss; yyyymmdd; hhnnss.
  DateTime LeData(std::string_view tag) const {
    return LeCampo(TipoCampo::ctData, tag).asDateTime();
  }
  DateTime LeDataHora(std::string_view tag) const {
    return LeCampo(TipoCampo::ctDataHora, tag).asDateTime();
  }
  DateTime LeHora(std::string_view tag) const {
    return LeCampo(TipoCampo::ctHora, tag).asDateTime();
  }
  DateTime LeDataCompacta(std::string_view tag) const {
    return LeCampo(TipoCampo::ctDataCompacta, tag).asDateTime();
  }
  DateTime LeHoraCompacta(std::string_view tag) const {
    return LeCampo(TipoCampo::ctHoraCompacta, tag).asDateTime();
  }
  // A coded field through its list (EnumDoCodigo).
  template <class E, size_t N>
  E LeCodigo(std::string_view tag, const std::array<CodigoEnum<E>, N>& lista) const {
    return EnumDoCodigo(LeTexto(tag), lista);
  }

  // The entity-decoded value of an attribute inside Grupo, or empty text.
  std::string LeAtributo(std::string_view atributo, std::string_view tag = {}) const;

  // The CNPJ of Grupo, or its CPF when the CNPJ is blank.
  std::string LeCNPJouCPF(std::string_view tagParada = {}) const;

  // The five XML entities and the character references decoded once, CDATA
  // sections as written; trimmed.
  static std::string DecodificaEntidades(std::string_view texto);
  // Pairs of hexadecimal digits to 8-bit characters; nothing when a pair is not hex.
  static std::optional<std::string> HexParaTexto(std::string_view texto);

 private:
  // Every slot is cut out of the Arquivo of its time: where it starts there
  // lets one index of Arquivo answer for all of them.
  struct Origem {
    uint64_t geracao = 0;  // of Arquivo; 0 = a text of its own
    size_t inicio = 0;
  };

  void nivelMudou(size_t nivel);
  std::string_view texto(size_t nivel) const;
  TagWindow janela(size_t nivel) const;
  TagWindow janelaDoGrupo() const;

  // Slot 0 is Arquivo. Grupo is a slot (no copy) or a text of its own.
  std::array<std::string, kNiveis + 1> niveis_;
  std::array<Origem, kNiveis + 1> origens_;
  static constexpr int kGrupoProprio = -1;
  int nivelDoGrupo_ = kGrupoProprio;
  std::string grupoProprio_;
  uint64_t geracao_ = 1;                         // of the text in Arquivo now
  uint64_t ultimaGeracao_ = 1;                   // never given twice
  size_t tamanhoDoArquivo_ = std::string::npos;  // of the part LimitaArquivo left
  mutable std::unique_ptr<TagIndex> indice_;     // of Arquivo, built when first asked
};

// While it lives, Arquivo is the part [inicio, inicio + tamanho) of the
// document without its CR LF pairs; when it ends the document comes back as
// it was, with its index and the groups already cut from it. When no line
// break lies inside a tag, the part's index is made from the document's
// rather than by reading the part again.
class TLeitor::TrechoSemQuebras {
 public:
  TrechoSemQuebras(TLeitor& leitor, size_t inicio, size_t tamanho);
  ~TrechoSemQuebras();
  TrechoSemQuebras(const TrechoSemQuebras&) = delete;
  TrechoSemQuebras& operator=(const TrechoSemQuebras&) = delete;

 private:
  TLeitor& leitor_;
  std::string documento_;
  std::unique_ptr<TagIndex> indice_;
  Origem origem_;
  size_t tamanho_;
  uint64_t geracao_;
};

}  // namespace bobinix
