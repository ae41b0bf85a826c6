#pragma once

// Reading steps that the CF-e sale and cancellation readers share.

#include <string>
#include <string_view>

#include "sat/CFe.h"
#include "xml/Leitor.h"

namespace bobinix {

// A document file as its lines joined by CR LF; EFileError when unreadable.
std::string LeTextoDoArquivo(const std::string& nomeArquivo);

// The access key in an Id attribute ("CFe3519..."): upper-cased, every
// "CFE" removed.
std::string ChaveDoId(std::string_view id);

// dEmi and hEmi of the current group; EConvertError when either does not exist.
void LeDataHoraEmissao(const TLeitor& leitor, TDataHoraEmissao& emissao);
// The ide fields of the current group that a sale and a cancellation share.
void LeIdentificacao(const TLeitor& leitor, TIdentificacaoCFe& ide);
// enderEmit at level 2, inside the emit group last cut at level 1.
void LeEnderEmit(TLeitor& leitor, TenderEmit& ender);
// Every obsFisco group at `nivel`, first, second... until one is absent.
void LeObsFisco(TLeitor& leitor, int nivel, TobsFiscoCollection& obsFisco);

}  // namespace bobinix
