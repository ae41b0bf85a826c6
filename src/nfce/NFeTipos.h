#pragma once

// Enumerations of the coded NF-e fields and the ordered code lists that turn
// XML codes into them (through TextoParaEnum). Each enumeration follows the
// order of its list, so position and value are the same thing.

#include <array>

#include "dfe/TipoAmbiente.h"
#include "xml/Codigos.h"

namespace bobinix {

// Code 9 is the NFC-e offline contingency.
enum class TpcnTipoEmissao {
  teNormal,
  teContingencia,
  teSCAN,
  teDPEC,
  teFSDA,
  teSVCAN,
  teSVCRS,
  teSVCSP,
  teOffLine
};
// Each value is one below its code: "1" is teNormal, value 0, and "9" is teOffLine, value 8.
// Casting the XML number would be off by one, so conversions go through the table.
inline constexpr std::array<CodigoEnum<TpcnTipoEmissao>, 9> kCodigosTipoEmissao{{
    {"1", TpcnTipoEmissao::teNormal},
    {"2", TpcnTipoEmissao::teContingencia},
    {"3", TpcnTipoEmissao::teSCAN},
    {"4", TpcnTipoEmissao::teDPEC},
    {"5", TpcnTipoEmissao::teFSDA},
    {"6", TpcnTipoEmissao::teSVCAN},
    {"7", TpcnTipoEmissao::teSVCRS},
    {"8", TpcnTipoEmissao::teSVCSP},
    {"9", TpcnTipoEmissao::teOffLine},
}};

enum class TpcnTipoImpressao {
  tiSemGeracao,
  tiRetrato,
  tiPaisagem,
  tiSimplificado,
  tiNFCe,
  tiMsgEletronica
};
// The codes start at "0" here, so value and code agree: tiNFCe is 4 and "4".
inline constexpr std::array<CodigoEnum<TpcnTipoImpressao>, 6> kCodigosTipoImpressao{{
    {"0", TpcnTipoImpressao::tiSemGeracao},
    {"1", TpcnTipoImpressao::tiRetrato},
    {"2", TpcnTipoImpressao::tiPaisagem},
    {"3", TpcnTipoImpressao::tiSimplificado},
    {"4", TpcnTipoImpressao::tiNFCe},
    {"5", TpcnTipoImpressao::tiMsgEletronica},
}};

enum class TpcnTipoNFe { tnEntrada, tnSaida };
// A new NotaFiscal starts as tnSaida, code "1", not as the zero value tnEntrada.
inline constexpr std::array<CodigoEnum<TpcnTipoNFe>, 2> kCodigosTipoNFe{{
    {"0", TpcnTipoNFe::tnEntrada},
    {"1", TpcnTipoNFe::tnSaida},
}};

enum class TpcnDestinoOperacao { doInterna, doInterestadual, doExterior };
// Codes start at "1", so doExterior has value 2 but code "3".
inline constexpr std::array<CodigoEnum<TpcnDestinoOperacao>, 3> kCodigosDestinoOperacao{{
    {"1", TpcnDestinoOperacao::doInterna},
    {"2", TpcnDestinoOperacao::doInterestadual},
    {"3", TpcnDestinoOperacao::doExterior},
}};

enum class TpcnFinalidadeNFe { fnNormal, fnComplementar, fnAjuste, fnDevolucao };
// Values 0 to 3 stand for codes "1" to "4".
inline constexpr std::array<CodigoEnum<TpcnFinalidadeNFe>, 4> kCodigosFinalidadeNFe{{
    {"1", TpcnFinalidadeNFe::fnNormal},
    {"2", TpcnFinalidadeNFe::fnComplementar},
    {"3", TpcnFinalidadeNFe::fnAjuste},
    {"4", TpcnFinalidadeNFe::fnDevolucao},
}};

enum class TpcnConsumidorFinal { cfNao, cfConsumidorFinal };
inline constexpr std::array<CodigoEnum<TpcnConsumidorFinal>, 2> kCodigosConsumidorFinal{{
    {"0", TpcnConsumidorFinal::cfNao},
    {"1", TpcnConsumidorFinal::cfConsumidorFinal},
}};

enum class TpcnPresencaComprador {
  pcNao,
  pcPresencial,
  pcInternet,
  pcTeleatendimento,
  pcEntregaDomicilio,
  pcPresencialForaEstabelecimento,
  pcOutros
};
// Codes "0" to "5" equal the values, then the list jumps: pcOutros has value 6 but code "9". A row
// put in before it moves it to 7, so the enumerator must go in at the same place.
inline constexpr std::array<CodigoEnum<TpcnPresencaComprador>, 7> kCodigosPresencaComprador{{
    {"0", TpcnPresencaComprador::pcNao},
    {"1", TpcnPresencaComprador::pcPresencial},
    {"2", TpcnPresencaComprador::pcInternet},
    {"3", TpcnPresencaComprador::pcTeleatendimento},
    {"4", TpcnPresencaComprador::pcEntregaDomicilio},
    {"5", TpcnPresencaComprador::pcPresencialForaEstabelecimento},
    {"9", TpcnPresencaComprador::pcOutros},
}};

enum class TpcnProcessoEmissao {
  peAplicativoContribuinte,
  peAvulsaFisco,
  peAvulsaContribuinte,
  peContribuinteAplicativoFisco
};
inline constexpr std::array<CodigoEnum<TpcnProcessoEmissao>, 4> kCodigosProcessoEmissao{{
    {"0", TpcnProcessoEmissao::peAplicativoContribuinte},
    {"1", TpcnProcessoEmissao::peAvulsaFisco},
    {"2", TpcnProcessoEmissao::peAvulsaContribuinte},
    {"3", TpcnProcessoEmissao::peContribuinteAplicativoFisco},
}};

enum class TpcnIndicadorPagamento { ipVista, ipPrazo, ipOutras };
// ipVista, value 0 and code "0", is the starting value of a new document's ide.indPag and of a
// TpagCollectionItem.
inline constexpr std::array<CodigoEnum<TpcnIndicadorPagamento>, 3> kCodigosIndicadorPagamento{{
    {"0", TpcnIndicadorPagamento::ipVista},
    {"1", TpcnIndicadorPagamento::ipPrazo},
    {"2", TpcnIndicadorPagamento::ipOutras},
}};

enum class TpcnCRT { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal };
// Codes start at "1": crtRegimeNormal has value 2 but code "3".
inline constexpr std::array<CodigoEnum<TpcnCRT>, 3> kCodigosCRT{{
    {"1", TpcnCRT::crtSimplesNacional},
    {"2", TpcnCRT::crtSimplesExcessoReceita},
    {"3", TpcnCRT::crtRegimeNormal},
}};

enum class TpcnindIEDest { inContribuinte, inIsento, inNaoContribuinte };
// The codes have a gap, so neither a cast nor subtracting one converts them: "1" gives 0, "2"
// gives 1 and "9" gives 2.
inline constexpr std::array<CodigoEnum<TpcnindIEDest>, 3> kCodigosIndicadorIEDest{{
    {"1", TpcnindIEDest::inContribuinte},
    {"2", TpcnindIEDest::inIsento},
    {"9", TpcnindIEDest::inNaoContribuinte},
}};

enum class TpcnIndicadorTotal { itNaoSomaTotalNFe, itSomaTotalNFe };
inline constexpr std::array<CodigoEnum<TpcnIndicadorTotal>, 2> kCodigosIndicadorTotal{{
    {"0", TpcnIndicadorTotal::itNaoSomaTotalNFe},
    {"1", TpcnIndicadorTotal::itSomaTotalNFe},
}};

// The means listed by the standard's manual; 16 to 20 came after 99 and
// keep the positions of the older codes.
enum class TpcnFormaPagamento {
  fpDinheiro,
  fpCheque,
  fpCartaoCredito,
  fpCartaoDebito,
  fpCreditoLoja,
  fpValeAlimentacao,
  fpValeRefeicao,
  fpValePresente,
  fpValeCombustivel,
  fpDuplicataMercantil,
  fpBoletoBancario,
  fpSemPagamento,
  fpOutro,
  fpDepositoBancario,
  fpPagamentoInstantaneo,
  fpTransferenciaBancaria,
  fpProgramaFidelidade,
  fpPagamentoInstantaneoEstatico
};
// The rows are not in ascending code order: "99" sits at position 12 and "16" at 13. Sorting them
// by code would part the positions from the enumerator values. The codes keep their leading zero,
// so "1" is not the same text as "01".
inline constexpr std::array<CodigoEnum<TpcnFormaPagamento>, 18> kCodigosFormaPagamento{{
    {"01", TpcnFormaPagamento::fpDinheiro},
    {"02", TpcnFormaPagamento::fpCheque},
    {"03", TpcnFormaPagamento::fpCartaoCredito},
    {"04", TpcnFormaPagamento::fpCartaoDebito},
    {"05", TpcnFormaPagamento::fpCreditoLoja},
    {"10", TpcnFormaPagamento::fpValeAlimentacao},
    {"11", TpcnFormaPagamento::fpValeRefeicao},
    {"12", TpcnFormaPagamento::fpValePresente},
    {"13", TpcnFormaPagamento::fpValeCombustivel},
    {"14", TpcnFormaPagamento::fpDuplicataMercantil},
    {"15", TpcnFormaPagamento::fpBoletoBancario},
    {"90", TpcnFormaPagamento::fpSemPagamento},
    {"99", TpcnFormaPagamento::fpOutro},
    {"16", TpcnFormaPagamento::fpDepositoBancario},
    {"17", TpcnFormaPagamento::fpPagamentoInstantaneo},
    {"18", TpcnFormaPagamento::fpTransferenciaBancaria},
    {"19", TpcnFormaPagamento::fpProgramaFidelidade},
    {"20", TpcnFormaPagamento::fpPagamentoInstantaneoEstatico},
}};

enum class TpcnBandeiraCartao {
  bcVisa,
  bcMasterCard,
  bcAmericanExpress,
  bcSorocred,
  bcDinersClub,
  bcElo,
  bcHipercard,
  bcAura,
  bcCabal,
  bcOutros
};
// Codes "01" to "09" give values 0 to 8, and "99" gives 9.
inline constexpr std::array<CodigoEnum<TpcnBandeiraCartao>, 10> kCodigosBandeiraCartao{{
    {"01", TpcnBandeiraCartao::bcVisa},
    {"02", TpcnBandeiraCartao::bcMasterCard},
    {"03", TpcnBandeiraCartao::bcAmericanExpress},
    {"04", TpcnBandeiraCartao::bcSorocred},
    {"05", TpcnBandeiraCartao::bcDinersClub},
    {"06", TpcnBandeiraCartao::bcElo},
    {"07", TpcnBandeiraCartao::bcHipercard},
    {"08", TpcnBandeiraCartao::bcAura},
    {"09", TpcnBandeiraCartao::bcCabal},
    {"99", TpcnBandeiraCartao::bcOutros},
}};

// tipNaoInformado is the zero value and the one a TpagCollectionItem starts from, so a payment
// with nothing set differs from both integrated and not integrated.
enum class TtpIntegra { tipNaoInformado, tipIntegrado, tipNaoIntegrado };
inline constexpr std::array<CodigoEnum<TtpIntegra>, 3> kCodigosTipoIntegracao{{
    {"", TtpIntegra::tipNaoInformado},
    {"1", TtpIntegra::tipIntegrado},
    {"2", TtpIntegra::tipNaoIntegrado},
}};

// Layout of the document, from the versao attribute of infNFe.
enum class TpcnVersaoDF { ve200, ve300, ve310, ve400 };

// The order matters: VersaoQRCodeDoDocumento picks the larger of two values and MontaTextoQRCode
// tests for values below veqr200. A later version goes after veqr200 and needs its own case in
// NumeroVersaoQRCode, whose default gives 0.
enum class TpcnVersaoQrCode { veqr000, veqr100, veqr200 };

// NotaFiscal's constructor turns moNFCe into model 65 and moNFe into 55.
enum class TpcnModeloDF { moNFe, moNFCe };

}  // namespace bobinix
