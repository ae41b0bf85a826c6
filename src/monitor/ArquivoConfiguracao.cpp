/*
 * Moves the monitor's settings between an INI section and Configuracao through one table that ties
 * each key to a member, so reading and saving follow the same list. Text is Windows-1252 in memory
 * and UTF-8 in a saved file, converted on the way in and out. A missing key or an unusable number
 * leaves the value the caller already had. Saving checks the numeric fields before the file is
 * touched, but the ESC/POS printer paths only after it is written.
 */
#include "monitor/ArquivoConfiguracao.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <variant>

#include "base/Ansi.h"
#include "format/Convert.h"
#include "format/IniFile.h"
#include "format/Strings.h"
#include "platform/Executable.h"
#include "platform/Files.h"

namespace bobinix {
namespace {

using Campo = std::variant<bool Configuracao::*, int Configuracao::*, std::string Configuracao::*>;

// One row per setting; the member's type decides how its text is converted. The array size must
// match the rows: a missing row would leave an entry with a null nome, which reading would then
// use.
struct Chave {
  const char* nome;
  Campo campo;
  // The name a save writes it with; nullptr for keys the program only reads.
  const char* nomeGravado;
};

// In the order they are read and written.
const std::array<Chave, 28> kChaves{{
    {"Preview", &Configuracao::CheckPreview, "Preview"},
    {"ConfigImp", &Configuracao::CheckConfig, "ConfigImp"},
    {"TP_IMPRESSAO", &Configuracao::cbImpressao, "TP_IMPRESSAO"},
    {"Caminho_imagem", &Configuracao::edtImagem, "Caminho_imagem"},
    {"Impressora", &Configuracao::edtImpressora, "Impressora"},
    {"PORTA_IMP", &Configuracao::PORTA_IMP, nullptr},
    {"TIMER_TEF", &Configuracao::TIMER_TEF, nullptr},
    {"Caminho_imagem_fidel", &Configuracao::edtLogoFidel, "Caminho_imagem_fidel"},
    {"Altura_imagem_fidel", &Configuracao::edtImgFidelAlt, "Altura_imagem_fidel"},
    {"Comprimento_imagem_fidel", &Configuracao::edtImgFidelComp, "comprimento_imagem_fidel"},
    {"ConfigColuna", &Configuracao::CheckColuna, "ConfigColuna"},
    {"CODIGO_BARRA", &Configuracao::chkCodigoBarra, "CODIGO_BARRA"},
    {"MrgSupNFCe", &Configuracao::edtMrgSupNFCe, "MrgSupNFCe"},
    {"MrgInfNFCe", &Configuracao::edtMrgInfNFCe, "MrgInfNFCe"},
    {"MrgDirNFCe", &Configuracao::edtMrgDirNFCe, "MrgDirNFCe"},
    {"MrgEsqNFCe", &Configuracao::edtMrgEsqNFCe, "MrgEsqNFCe"},
    {"BobinaNFCe", &Configuracao::edtBobinaNFCe, "BobinaNFCe"},
    {"MrgSupSat", &Configuracao::edtMrgSupSat, "MrgSupSat"},
    {"MrgInfSat", &Configuracao::edtMrgInfSat, "MrgInfSat"},
    {"MrgDirSat", &Configuracao::edtMrgDirSat, "MrgDirSat"},
    {"MrgEsqSat", &Configuracao::edtMrgEsqSat, "MrgEsqSat"},
    {"BobinaSat", &Configuracao::edtBobinaSat, "BobinaSat"},
    {"SAT_ESCPOS", &Configuracao::edtSatESCPOS, "SAT_ESCPOS"},
    {"IN_SATESCPOS", &Configuracao::CheckSatESCPOS, "IN_SATESCPOS"},
    {"NFCE_ESCPOS", &Configuracao::edtNFCeESCPOS, "NFCE_ESCPOS"},
    {"IN_NFCEESCPOS", &Configuracao::CheckNFCeESCPOS, "IN_NFCEESCPOS"},
    {"TP_MARCASAT", &Configuracao::cbMarcaSat, "TP_MARCASAT"},
    {"TP_MARCANFCE", &Configuracao::cbMarcaNFCE, "TP_MARCANFCE"},
}};

std::optional<int> inteiro(const std::string& texto) {
  const auto valor = tryStrToInt64(texto);
  // The range is checked in 64 bits before narrowing: 3000000000 converts but exceeds 2147483647,
  // so it is refused instead of wrapping to another number.
  if (!valor || *valor < INT32_MIN || *valor > INT32_MAX) return std::nullopt;
  return static_cast<int>(*valor);
}

// A whole number that does not convert reads as the default.
int inteiroOuPadrao(const std::string& texto, int padrao) {
  return inteiro(texto).value_or(padrao);
}

// The program saves the file in UTF-8; one written by hand on Windows may be
// Windows-1252, which is rarely valid UTF-8 once it holds an accent.
std::optional<std::string> lerTexto(const IniFile& ini, const char* chave) {
  auto texto = ini.value(kSecaoConfiguracao, chave);
  if (!texto) return texto;
  // In Windows-1252 the word "SÃO" holds byte C3 followed by a plain O, which is not valid UTF-8,
  // so the conversion fails and the bytes are kept as they are.
  if (auto convertido = tryUtf8ToAnsi(*texto)) return convertido;
  return texto;
}

void lerChave(const IniFile& ini, const Chave& chave, Configuracao& configuracao) {
  const auto texto = lerTexto(ini, chave.nome);
  // An absent key leaves the field alone, so the caller's defaults survive an incomplete file.
  if (!texto) return;
  std::visit(
      [&](auto campo) {
        // A reference into configuracao, so the assignments below change the setting itself, and
        // its present value serves as the fallback.
        auto& valor = configuracao.*campo;
        using Tipo = std::decay_t<decltype(valor)>;
        // The branches must be chosen at compile time: each one is built only for the member type
        // it can assign to.
        if constexpr (std::is_same_v<Tipo, std::string>) {
          valor = *texto;
        } else if constexpr (std::is_same_v<Tipo, bool>) {
          // Any whole number but zero is true, so "2" switches the option on and is saved later as
          // "1". Text such as "T" is no number and keeps the present value.
          valor = inteiroOuPadrao(*texto, valor ? 1 : 0) != 0;
        } else {
          valor = inteiroOuPadrao(*texto, valor);
        }
      },
      chave.campo);
}

std::string textoDoCampo(const Chave& chave, const Configuracao& configuracao) {
  // The return type is spelled out because std::visit needs the same one for each member type, and
  // the branches return different types.
  return std::visit(
      [&](auto campo) -> std::string {
        const auto& valor = configuracao.*campo;
        using Tipo = std::decay_t<decltype(valor)>;
        if constexpr (std::is_same_v<Tipo, std::string>) {
          return valor;
        } else if constexpr (std::is_same_v<Tipo, bool>) {
          // Written as digits because lerChave reads a bool through the whole-number conversion;
          // "true" would not be understood.
          return valor ? "1" : "0";
        } else {
          return std::to_string(valor);
        }
      },
      chave.campo);
}

// One numeric check: decimal picks the parser, controle names the control reported back, and
// mensagem follows the rejected value.
struct Verificacao {
  std::string Configuracao::*campo;
  const char* controle;
  bool decimal;
  const char* mensagem;
};

// The leading blank parts the message from the value it is glued to: "abc" gives "o Valor abc não
// é um numero válido!".
constexpr const char* kNaoNumero = " não é um numero válido!";
constexpr const char* kNaoInteiro = " não é um numero INTEIRO válido!";

// The order matters when several fields are wrong, since only the first one found is reported.
const std::array<Verificacao, 10> kVerificacoes{{
    {&Configuracao::edtMrgSupNFCe, "edtMrgSupNFCe", true, kNaoNumero},
    {&Configuracao::edtMrgInfNFCe, "edtMrgInfNFCe", true, kNaoNumero},
    {&Configuracao::edtMrgDirNFCe, "edtMrgDirNFCe", true, kNaoNumero},
    {&Configuracao::edtMrgEsqNFCe, "edtMrgEsqNFCe", true, kNaoNumero},
    {&Configuracao::edtBobinaNFCe, "edtBobinaNFCe", false, kNaoNumero},
    {&Configuracao::edtMrgSupSat, "edtMrgSupSat", false, kNaoInteiro},
    {&Configuracao::edtMrgInfSat, "edtMrgInfSat", false, kNaoInteiro},
    {&Configuracao::edtMrgDirSat, "edtMrgDirSat", false, kNaoInteiro},
    {&Configuracao::edtMrgEsqSat, "edtMrgEsqSat", false, kNaoInteiro},
    {&Configuracao::edtBobinaSat, "edtBobinaSat", false, kNaoInteiro},
}};

bool existe(const std::string& caminho) {
  std::error_code erro;
  // The error_code overload does not throw on a file system error: a path that cannot be examined
  // counts as absent.
  return std::filesystem::exists(nativePath(caminho), erro);
}

IniFile abrir(const std::string& caminhoIni) {
  // A file that does not exist yet starts as an empty IniFile, so the first save can create it.
  return existe(caminhoIni) ? IniFile::fromFile(caminhoIni) : IniFile();
}

}  // namespace

// The settings file is named after the running program: for "C:\Apps\monitor.exe" the result is
// the folder plus "monitor.ini". The folder is joined as given, so it must already end in a
// separator.
std::string CaminhoConfiguracao(const std::string& pastaComBarra) {
  std::string programa = platform::executablePath();
  const size_t barra = programa.find_last_of("/\\");
  // The directory goes first; otherwise a dot in a folder name could be taken for the start of the
  // extension.
  if (barra != std::string::npos) programa.erase(0, barra + 1);
  const size_t ponto = programa.rfind('.');
  // A dot in first place is part of the name, not an extension; cutting there would leave an empty
  // name.
  if (ponto != std::string::npos && ponto > 0) programa.erase(ponto);
  return pastaComBarra + programa + ".ini";
}

bool LerConfiguracao(const std::string& caminhoIni, Configuracao& configuracao) {
  // False means only that no file was found, and configuracao is then unchanged.
  if (!existe(caminhoIni)) return false;
  const IniFile ini = IniFile::fromFile(caminhoIni);
  for (const Chave& chave : kChaves) lerChave(ini, chave, configuracao);
  return true;
}

std::optional<CampoRecusado> VerificarNumeros(const Configuracao& configuracao) {
  for (const Verificacao& verificacao : kVerificacoes) {
    const std::string& texto = configuracao.*verificacao.campo;
    // An empty field is valid and means no value was entered.
    if (texto.empty()) continue;
    // Whole-number fields must also fit an int, so 3000000000 is refused there.
    const bool valido = verificacao.decimal ? TentarDecimalDaConfiguracao(texto).has_value()
                                            : inteiro(texto).has_value();
    if (!valido) {
      return CampoRecusado{verificacao.controle,
                           ansi("o Valor ") + texto + ansi(verificacao.mensagem)};
    }
  }
  return std::nullopt;
}

std::optional<CampoRecusado> GravarConfiguracao(const std::string& caminhoIni,
                                                const Configuracao& configuracao) {
  // Starts from the existing file so that keys the table does not write, such as PORTA_IMP and
  // TIMER_TEF, are carried over.
  IniFile ini = abrir(caminhoIni);
  for (const Chave& chave : kChaves) {
    if (chave.nomeGravado != nullptr) {
      ini.writeString(kSecaoConfiguracao, chave.nomeGravado,
                      ansiToUtf8(textoDoCampo(chave, configuracao)));
    }
  }
  ini.saveFile(caminhoIni);
  // Tested after the save, so a refusal here asks for a missing path while the new settings are
  // already on disk. A path of blanks counts as empty. If both paths are missing, only the NFC-e
  // one is reported.
  if (configuracao.CheckNFCeESCPOS && trimView(configuracao.edtNFCeESCPOS).empty()) {
    return CampoRecusado{
        "edtNFCeESCPOS",
        ansi("O campo do caminho da impressora da NFCE ESCPOS deve ser informado!")};
  }
  if (configuracao.CheckSatESCPOS && trimView(configuracao.edtSatESCPOS).empty()) {
    return CampoRecusado{
        "edtSatESCPOS", ansi("O campo do caminho da impressora do SAT ESCPOS deve ser informado!")};
  }
  return std::nullopt;
}

std::string MensagemConfiguracaoSalva() {
  return ansi("Configuração salva com sucesso!");
}

std::optional<CampoRecusado> SalvarConfiguracao(const std::string& caminhoIni,
                                                const Configuracao& configuracao) {
  // A refusal at this point leaves the file unchanged. One from GravarConfiguracao does not, and
  // the caller can tell them apart by the control named: edtNFCeESCPOS and edtSatESCPOS are not
  // among the numeric checks.
  if (auto recusado = VerificarNumeros(configuracao)) return recusado;
  return GravarConfiguracao(caminhoIni, configuracao);
}

}  // namespace bobinix
