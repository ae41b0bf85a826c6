#pragma once

// The settings file: section "Extrato" of the INI file beside the program
// (or in the folder given with --pasta), read at start and written by the
// window's save button after its checks.

#include <optional>
#include <string>

#include "monitor/Configuracao.h"

namespace bobinix {

inline constexpr const char* kSecaoConfiguracao = "Extrato";

// The INI file of a drop folder: the program's name with ".ini".
std::string CaminhoConfiguracao(const std::string& pastaComBarra);

// Reads every key into its field, the field's value serving as the default;
// a whole number that does not convert is read as the default. Without the
// file nothing changes and the result is false.
bool LerConfiguracao(const std::string& caminhoIni, Configuracao& configuracao);

// A value the save refuses: the control to focus and the message to show.
struct CampoRecusado {
  std::string controle;  // the control's name, e.g. "edtMrgSupNFCe"
  std::string mensagem;
};

// The margin and width checks of the save button, in their order: the first
// edit whose text does not convert. The NFC-e margins are decimals with ","
// (the Brazilian separator); the widths and the CF-e margins whole numbers.
std::optional<CampoRecusado> VerificarNumeros(const Configuracao& configuracao);

// Writes every key but "PORTA_IMP" and "TIMER_TEF" (keys the file holds and
// the program does not write stay as they are), then checks that a checked
// receipt-printer option names a port. A refusal leaves the values written.
// EFileError when the file cannot be written.
std::optional<CampoRecusado> GravarConfiguracao(const std::string& caminhoIni,
                                                const Configuracao& configuracao);

// "Configuração salva com sucesso!"
std::string MensagemConfiguracaoSalva();

// The save button: the number checks, and when they pass the writing with
// its port checks. Empty when everything was saved; then the window shows
// MensagemConfiguracaoSalva and applies the settings.
std::optional<CampoRecusado> SalvarConfiguracao(const std::string& caminhoIni,
                                                const Configuracao& configuracao);

}  // namespace bobinix
