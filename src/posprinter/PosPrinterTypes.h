#pragma once

// Enumerations of the receipt-printer driver. Settings and logs show the
// item names, and sets of items are bits by ordinal (a status word), so
// neither the names nor the order may change.

#include <optional>
#include <string_view>

#include "posprinter/EnumSet.h"

namespace bobinix {

enum class TBxPosPrinterModelo {
  ppTexto,
  ppEscPosEpson,
  ppEscBematech,
  ppEscDaruma,
  ppEscVox,
  ppEscDiebold,
  ppEscEpsonP2,
  ppCustomPos,
  ppEscPosStar
};

enum class TBxPosPaginaCodigo { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };

enum class TBxPosTipoCorte { ctTotal, ctParcial };

enum class TBxPosDirecao {
  dirEsquerdaParaDireita,
  dirTopoParaBaixo,
  dirDireitaParaEsquerda,
  dirBaixoParaTopo
};

enum class TBxPosTipoStatus {
  stErro,
  stNaoSerial,
  stPoucoPapel,
  stSemPapel,
  stGavetaAberta,
  stImprimindo,
  stOffLine,
  stTampaAberta,
  stErroLeitura
};
inline constexpr int kQuantidadeTiposStatus = 9;

// The ordinal is what the models' SeqFonte receives.
enum class AtributoFonte {
  afNormal,
  afCondensado,
  afExpandido,
  afNegrito,
  afSublinhado,
  afInvertido,
  afItalico,
  afFonteB,
  afAlturaDupla
};

using TBxPosPrinterStatus = EnumSet<TBxPosTipoStatus>;
using TBxPosEstiloFonte = EnumSet<AtributoFonte>;

std::string_view NomeEnum(TBxPosPrinterModelo modelo);
std::string_view NomeEnum(TBxPosPaginaCodigo pagina);
std::string_view NomeEnum(TBxPosTipoStatus status);

// The item whose name is given ("pc850"), without regard to case.
std::optional<TBxPosPaginaCodigo> PaginaCodigoDoNome(std::string_view nome);

}  // namespace bobinix
