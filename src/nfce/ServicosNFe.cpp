#include "nfce/ServicosNFe.h"

#include <filesystem>
#include <set>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Convert.h"
#include "format/NumberFormat.h"
#include "format/Paths.h"
#include "format/Strings.h"
#include "nfce/ServicosEmbutidos.h"
#include "platform/Files.h"

namespace bobinix {
namespace {

std::string entreAspas(std::string_view texto) {
  return "\"" + std::string(texto) + "\"";
}

std::string textoDaTabela(std::string_view pasta, std::string_view nome) {
  const std::string base = pasta.empty() ? PastaDoPrograma() : CaminhoComBarra(pasta);
  const std::string arquivo = base + std::string(nome) + ".ini";
  // A file on disk wins over the built-in table, so addresses can be changed without a new build.
  if (std::filesystem::is_regular_file(nativePath(arquivo))) return readFile(arquivo);
  if (upperAnsi(nome) == upperAnsi(kNomeTabelaEmbutida))
    return std::string(TabelaServicosEmbutida());
  return {};
}

}  // namespace

TServicosNFe::TServicosNFe(std::string nome, std::string_view textoIni)
    : nome_(std::move(nome)), ini_(IniFile::fromText(textoIni)) {}

std::unique_ptr<TServicosNFe> TServicosNFe::Carrega(std::string_view pasta, std::string_view nome) {
  return std::make_unique<TServicosNFe>(std::string(nome), textoDaTabela(pasta, nome));
}

std::string TServicosNFe::url(const std::string& secao, std::string_view servico,
                              double versao) const {
  const std::string nome = upperAnsi(servico);
  if (versao > 0) {
    const std::string exata = nome + "_" + NumeroComSeparador(versao, '.', "0.00");
    if (const auto valor = ini_.value(secao, exata)) return *valor;
    // Else the highest version not above the one asked for.
    const std::string prefixo = nome + "_";
    std::optional<std::string> melhor;
    double versaoMelhor = 0;
    for (const std::string& chave : ini_.keys(secao)) {
      if (!startsWith(upperAnsi(chave), prefixo)) continue;
      const double v = TextoParaNumeroPadrao(chave.substr(prefixo.size()), -1);
      if (v >= 0 && v <= versao && (!melhor || v > versaoMelhor)) {
        melhor = chave;
        versaoMelhor = v;
      }
    }
    if (melhor) return ini_.value(secao, *melhor).value_or("");
  }
  return ini_.value(secao, nome).value_or("");
}

std::string TServicosNFe::BuscaURLServico(std::string_view modelo, std::string_view uf,
                                          TpcnTipoAmbiente ambiente, std::string_view servico,
                                          double versao) const {
  if (trim(modelo).empty()) throw Exception(ansi("ModeloDFe não pode ser vazio"));
  if (trim(uf).empty()) throw Exception(ansi("UF não pode ser vazia"));

  std::string secao = std::string(modelo) + "_" + std::string(uf) + "_" +
                      (ambiente == TpcnTipoAmbiente::taProducao ? "P" : "H");
  std::set<std::string> visitadas;
  std::string resultado = url(secao, servico, versao);
  while (resultado.empty()) {
    if (!visitadas.insert(upperAnsi(secao)).second) {
      throw Exception(ansi("Redirecionamento circular detectado: Sessão ") + entreAspas(secao) +
                      " no arquivo " + entreAspas(nome_));
    }
    if (!ini_.hasSection(secao)) {
      throw Exception(ansi("Sessão ") + entreAspas(secao) + ansi(", não encontrada no arquivo ") +
                      entreAspas(nome_));
    }
    const std::string usar = ini_.value(secao, "Usar").value_or("");
    if (usar.empty()) {
      throw Exception(ansi("URL para o serviço ") + entreAspas(servico) +
                      ansi(" não encontrada na sessão ") + entreAspas(secao) + " no arquivo " +
                      entreAspas(nome_));
    }
    secao = usar;
    resultado = url(secao, servico, versao);
  }
  return resultado;
}

}  // namespace bobinix
