#pragma once

// The requests of the "Fidelidade" tab's test buttons: each asks its Yes/No
// questions and writes a one-request RELATORIO.TXT into the drop folder,
// which the text pass then prints like any request.

#include <functional>
#include <string>

#include "format/DateTime.h"
#include "monitor/Configuracao.h"
#include "monitor/PastaTrabalhos.h"

namespace bobinix {

// Asks a Yes/No question (Windows-1252 text); true for Yes.
using Pergunta = std::function<bool(const std::string& pergunta)>;

// "Testar Cupom": reprint?, choose the printer?, model 1? The logo size of
// the settings goes along when both values are filled.
std::string PedidoTesteCupom(const Pergunta& perguntar, const Configuracao& configuracao);
// "Testar Resgate": reprint?, choose the printer?
std::string PedidoTesteResgate(const Pergunta& perguntar);
// "Testar Beneficio": choose the printer? Valid on the given day.
std::string PedidoTesteBeneficio(const Pergunta& perguntar, DateTime hoje);

// What the three buttons do: the request written as RELATORIO.TXT, replacing
// a file of that name.
void TestarCupom(const PastaTrabalhos& pasta, const Configuracao& configuracao,
                 const Pergunta& perguntar);
void TestarResgate(const PastaTrabalhos& pasta, const Pergunta& perguntar);
void TestarBeneficio(const PastaTrabalhos& pasta, const Pergunta& perguntar);

}  // namespace bobinix
