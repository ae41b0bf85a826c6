/*
 * Pairs enumerations with constant lists of XML codes, in which the CF-e reader looks up the text
 * of a tag. The codes stand only in the lists, so an enumeration may order its values differently,
 * and two codes may share one value. The order of a list matters in its first entry, which decides
 * what unlisted codes become: moving another entry to the front changes how bad input is read.
 */
#pragma once

// The coded fields of a CF-e and the ordered code lists that turn their XML
// codes into enumerations (TextoParaEnum). A code not in a list reads as the
// list's first value.

#include <array>
#include <string>

#include "xml/Codigos.h"

namespace bobinix {

// Has fewer values than the XML has codes, and its order is not theirs: code 0 is RTRegimeNormal,
// the second value. Convert through kCodigosRegTrib, not by a cast.
enum class TpcnRegTrib { RTSimplesNacional, RTRegimeNormal };

// RTISSNenhum comes last here but has code 0, so the number of a value is not its code:
// RTISSMicroempresaMunicipal is 0 here and "1" in the XML.
enum class TpcnRegTribISSQN {
  RTISSMicroempresaMunicipal,
  RTISSEstimativa,
  RTISSSociedadeProfissionais,
  RTISSCooperativa,
  RTISSMEI,
  RTISSMEEPP,
  RTISSNenhum
};

enum class TpcnindRatISSQN { irSim, irNao };

// How the item total was rounded: A (arredondamento) or T (truncamento, fuel).
enum class TpcnindRegra { irArredondamento, irTruncamento };

// Origin of the goods, codes 0 to 8 of the ICMS origin table.
enum class TpcnOrigemMercadoria {
  // These values stand in code order, so each one's number equals its XML digit, from 0 here to 8
  // for the last.
  oeNacional,
  oeEstrangeiraImportacaoDireta,
  oeEstrangeiraAdquiridaBrasil,
  oeNacionalConteudoImportacaoSuperior40,
  oeNacionalProcessosBasicos,
  oeNacionalConteudoImportacaoInferiorIgual40,
  oeEstrangeiraImportacaoDiretaSemSimilar,
  oeEstrangeiraAdquiridaBrasilSemSimilar,
  oeNacionalConteudoImportacaoSuperior70
};

enum class TpcnCSTIcms {
  cst00,
  cst10,
  cst20,
  cst30,
  cst40,
  cst41,
  cst45,
  cst50,
  cst51,
  cst60,
  cst70,
  cst80,
  cst81,
  cst90,
  cst91,
  // From here on the codes are not plain two-digit numbers: "SN", then "10part", "90part", "41rep"
  // and "60rep", whose suffixes keep them apart from 10, 90, 41 and 60.
  cstSN,
  cstPart10,
  cstPart90,
  cstRep41,
  cstRep60
};

enum class TpcnCSOSNIcms {
  csosn101,
  csosn102,
  csosn103,
  csosn201,
  csosn202,
  csosn203,
  csosn300,
  csosn400,
  csosn500,
  csosn900
};

// PIS and COFINS share their situation codes.
enum class TpcnCstPisCofins {
  // The codes have gaps after 09, 56, 67 and 75, so a value's number is not its code: cst49 is 9.
  cst01,
  cst02,
  cst03,
  cst04,
  cst05,
  cst06,
  cst07,
  cst08,
  cst09,
  cst49,
  cst50,
  cst51,
  cst52,
  cst53,
  cst54,
  cst55,
  cst56,
  cst60,
  cst61,
  cst62,
  cst63,
  cst64,
  cst65,
  cst66,
  cst67,
  cst70,
  cst71,
  cst72,
  cst73,
  cst74,
  cst75,
  cst98,
  cst99
};

enum class TpcnindIncFisc { iiSim, iiNao };

// A new kind needs an entry in kCodigosMP, whose size must grow with it, and a case in
// DescricaoMP. Without the entry its code would read as mpDinheiro.
enum class TpcnCodigoMP {
  mpDinheiro,
  mpCheque,
  mpCartaodeCredito,
  mpCartaodeDebito,
  mpCreditoLoja,
  mpValeAlimentacao,
  mpValeRefeicao,
  mpValePresente,
  mpValeCombustivel,
  mpOutros
};

// What both extratos print for a payment kind ("Cartão de Crédito").
std::string DescricaoMP(TpcnCodigoMP codigo);

// N has to match the number of entries. More than N do not compile, but fewer do, and leave empty
// entries at the end of the list.
template <class E, size_t N>
using ListaCodigos = std::array<CodigoEnum<E>, N>;

// Codes 0 and 3 give the same value, so the code that was read cannot be recovered from the
// enumeration. An unlisted code such as "2" reads as RTRegimeNormal, although a new TEmit starts
// as RTSimplesNacional.
inline constexpr ListaCodigos<TpcnRegTrib, 3> kCodigosRegTrib{{
    {"0", TpcnRegTrib::RTRegimeNormal},
    {"1", TpcnRegTrib::RTSimplesNacional},
    {"3", TpcnRegTrib::RTRegimeNormal},
}};

// Code 0 stays in front so that an unlisted code such as "9" reads as RTISSNenhum, which is also
// the default in TEmit.
inline constexpr ListaCodigos<TpcnRegTribISSQN, 7> kCodigosRegTribISSQN{{
    {"0", TpcnRegTribISSQN::RTISSNenhum},
    {"1", TpcnRegTribISSQN::RTISSMicroempresaMunicipal},
    {"2", TpcnRegTribISSQN::RTISSEstimativa},
    {"3", TpcnRegTribISSQN::RTISSSociedadeProfissionais},
    {"4", TpcnRegTribISSQN::RTISSCooperativa},
    {"5", TpcnRegTribISSQN::RTISSMEI},
    {"6", TpcnRegTribISSQN::RTISSMEEPP},
}};

inline constexpr ListaCodigos<TpcnindRatISSQN, 2> kCodigosIndRatISSQN{{
    {"S", TpcnindRatISSQN::irSim},
    {"N", TpcnindRatISSQN::irNao},
}};

// T also sets Combustivel on the product when TCFeR reads it; A and unlisted codes leave it false.
inline constexpr ListaCodigos<TpcnindRegra, 2> kCodigosIndRegra{{
    {"A", TpcnindRegra::irArredondamento},
    {"T", TpcnindRegra::irTruncamento},
}};

inline constexpr ListaCodigos<TpcnOrigemMercadoria, 9> kCodigosOrigem{{
    {"0", TpcnOrigemMercadoria::oeNacional},
    {"1", TpcnOrigemMercadoria::oeEstrangeiraImportacaoDireta},
    {"2", TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasil},
    {"3", TpcnOrigemMercadoria::oeNacionalConteudoImportacaoSuperior40},
    {"4", TpcnOrigemMercadoria::oeNacionalProcessosBasicos},
    {"5", TpcnOrigemMercadoria::oeNacionalConteudoImportacaoInferiorIgual40},
    {"6", TpcnOrigemMercadoria::oeEstrangeiraImportacaoDiretaSemSimilar},
    {"7", TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasilSemSimilar},
    {"8", TpcnOrigemMercadoria::oeNacionalConteudoImportacaoSuperior70},
}};

inline constexpr ListaCodigos<TpcnCSTIcms, 20> kCodigosCSTIcms{{
    {"00", TpcnCSTIcms::cst00},         {"10", TpcnCSTIcms::cst10},
    {"20", TpcnCSTIcms::cst20},         {"30", TpcnCSTIcms::cst30},
    {"40", TpcnCSTIcms::cst40},         {"41", TpcnCSTIcms::cst41},
    {"45", TpcnCSTIcms::cst45},         {"50", TpcnCSTIcms::cst50},
    {"51", TpcnCSTIcms::cst51},         {"60", TpcnCSTIcms::cst60},
    {"70", TpcnCSTIcms::cst70},         {"80", TpcnCSTIcms::cst80},
    {"81", TpcnCSTIcms::cst81},         {"90", TpcnCSTIcms::cst90},
    {"91", TpcnCSTIcms::cst91},         {"SN", TpcnCSTIcms::cstSN},
    {"10part", TpcnCSTIcms::cstPart10}, {"90part", TpcnCSTIcms::cstPart90},
    {"41rep", TpcnCSTIcms::cstRep41},   {"60rep", TpcnCSTIcms::cstRep60},
}};

// TCFeR looks these up with an integer turned back into text, so a code written here with a
// leading zero would not be found.
inline constexpr ListaCodigos<TpcnCSOSNIcms, 10> kCodigosCSOSN{{
    {"101", TpcnCSOSNIcms::csosn101},
    {"102", TpcnCSOSNIcms::csosn102},
    {"103", TpcnCSOSNIcms::csosn103},
    {"201", TpcnCSOSNIcms::csosn201},
    {"202", TpcnCSOSNIcms::csosn202},
    {"203", TpcnCSOSNIcms::csosn203},
    {"300", TpcnCSOSNIcms::csosn300},
    {"400", TpcnCSOSNIcms::csosn400},
    {"500", TpcnCSOSNIcms::csosn500},
    {"900", TpcnCSOSNIcms::csosn900},
}};

inline constexpr ListaCodigos<TpcnCstPisCofins, 33> kCodigosCstPisCofins{{
    {"01", TpcnCstPisCofins::cst01}, {"02", TpcnCstPisCofins::cst02},
    {"03", TpcnCstPisCofins::cst03}, {"04", TpcnCstPisCofins::cst04},
    {"05", TpcnCstPisCofins::cst05}, {"06", TpcnCstPisCofins::cst06},
    {"07", TpcnCstPisCofins::cst07}, {"08", TpcnCstPisCofins::cst08},
    {"09", TpcnCstPisCofins::cst09}, {"49", TpcnCstPisCofins::cst49},
    {"50", TpcnCstPisCofins::cst50}, {"51", TpcnCstPisCofins::cst51},
    {"52", TpcnCstPisCofins::cst52}, {"53", TpcnCstPisCofins::cst53},
    {"54", TpcnCstPisCofins::cst54}, {"55", TpcnCstPisCofins::cst55},
    {"56", TpcnCstPisCofins::cst56}, {"60", TpcnCstPisCofins::cst60},
    {"61", TpcnCstPisCofins::cst61}, {"62", TpcnCstPisCofins::cst62},
    {"63", TpcnCstPisCofins::cst63}, {"64", TpcnCstPisCofins::cst64},
    {"65", TpcnCstPisCofins::cst65}, {"66", TpcnCstPisCofins::cst66},
    {"67", TpcnCstPisCofins::cst67}, {"70", TpcnCstPisCofins::cst70},
    {"71", TpcnCstPisCofins::cst71}, {"72", TpcnCstPisCofins::cst72},
    {"73", TpcnCstPisCofins::cst73}, {"74", TpcnCstPisCofins::cst74},
    {"75", TpcnCstPisCofins::cst75}, {"98", TpcnCstPisCofins::cst98},
    {"99", TpcnCstPisCofins::cst99},
}};

// An unlisted code reads as iiSim, while an item with no ISSQN group keeps the iiNao that TISSQN
// starts with.
inline constexpr ListaCodigos<TpcnindIncFisc, 2> kCodigosIndIncFisc{{
    {"1", TpcnindIncFisc::iiSim},
    {"2", TpcnindIncFisc::iiNao},
}};

inline constexpr ListaCodigos<TpcnCodigoMP, 10> kCodigosMP{{
    {"01", TpcnCodigoMP::mpDinheiro},
    {"02", TpcnCodigoMP::mpCheque},
    {"03", TpcnCodigoMP::mpCartaodeCredito},
    {"04", TpcnCodigoMP::mpCartaodeDebito},
    {"05", TpcnCodigoMP::mpCreditoLoja},
    {"10", TpcnCodigoMP::mpValeAlimentacao},
    {"11", TpcnCodigoMP::mpValeRefeicao},
    {"12", TpcnCodigoMP::mpValePresente},
    {"13", TpcnCodigoMP::mpValeCombustivel},
    {"99", TpcnCodigoMP::mpOutros},
}};

}  // namespace bobinix
