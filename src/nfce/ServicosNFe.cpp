#include "nfce/ServicosNFe.h"

#include <filesystem>
#include <set>

// Plain 8-bit INI text: no Unicode conversion library behind SimpleIni.
#include <SimpleIni.h>

#include "base/Errors.h"
#include "base/Files.h"
#include "format/Ansi.h"
#include "format/Convert.h"
#include "format/NumberFormat.h"
#include "format/Paths.h"
#include "format/Strings.h"
#include "nfce/ServicosEmbutidos.h"

namespace bobinix {
namespace {

std::string entreAspas(std::string_view texto) {
  return "\"" + std::string(texto) + "\"";
}

std::string textoDaTabela(std::string_view pasta, std::string_view nome) {
  const std::string base = pasta.empty() ? PastaDoPrograma() : CaminhoComBarra(pasta);
  const std::string arquivo = base + std::string(nome) + ".ini";
  if (std::filesystem::is_regular_file(nativePath(arquivo))) return readFile(arquivo);
  if (upperAnsi(nome) == upperAnsi(kNomeTabelaEmbutida))
    return std::string(TabelaServicosEmbutida());
  return {};
}

}  // namespace

class TServicosNFe::Ini : public CSimpleIniA {};

TServicosNFe::TServicosNFe(std::string nome, std::string_view textoIni)
    : nome_(std::move(nome)), ini_(std::make_unique<Ini>()) {
  ini_->LoadData(textoIni.data(), textoIni.size());
}

TServicosNFe::~TServicosNFe() = default;

std::unique_ptr<TServicosNFe> TServicosNFe::Carrega(std::string_view pasta, std::string_view nome) {
  return std::make_unique<TServicosNFe>(std::string(nome), textoDaTabela(pasta, nome));
}

std::string TServicosNFe::url(const std::string& secao, std::string_view servico,
                              double versao) const {
  const std::string nome = upperAnsi(servico);
  if (versao > 0) {
    const std::string exata = nome + "_" + NumeroComSeparador(versao, '.', "0.00");
    if (const char* valor = ini_->GetValue(secao.c_str(), exata.c_str())) return trim(valor);
    // Else the highest version not above the one asked for.
    const std::string prefixo = nome + "_";
    CSimpleIniA::TNamesDepend chaves;
    ini_->GetAllKeys(secao.c_str(), chaves);
    const char* melhor = nullptr;
    double versaoMelhor = 0;
    for (const auto& chave : chaves) {
      const std::string texto = upperAnsi(chave.pItem);
      if (!startsWith(texto, prefixo)) continue;
      const double v = TextoParaNumeroPadrao(texto.substr(prefixo.size()), -1);
      if (v >= 0 && v <= versao && (melhor == nullptr || v > versaoMelhor)) {
        melhor = chave.pItem;
        versaoMelhor = v;
      }
    }
    if (melhor != nullptr) return trim(ini_->GetValue(secao.c_str(), melhor, ""));
  }
  return trim(ini_->GetValue(secao.c_str(), nome.c_str(), ""));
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
    if (ini_->GetSectionSize(secao.c_str()) < 0) {
      throw Exception(ansi("Sessão ") + entreAspas(secao) + ", não encontrada no arquivo " +
                      entreAspas(nome_));
    }
    const std::string usar = trim(ini_->GetValue(secao.c_str(), "Usar", ""));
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
