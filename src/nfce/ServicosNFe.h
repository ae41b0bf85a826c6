#pragma once

// TServicosNFe: the table of service addresses per model, state and
// environment (sections such as NFCe_SP_P), with versioned keys
// (URL-QRCode_2.00) and redirection of a section to another ("Usar").

#include <memory>
#include <string>
#include <string_view>

#include "dfe/TipoAmbiente.h"
#include "format/IniFile.h"

namespace bobinix {

class TServicosNFe {
 public:
  // The table `nome` from the INI text given.
  TServicosNFe(std::string nome, std::string_view textoIni);

  // The file `nome`.ini in `pasta` when there is one; else the table of that
  // name built into the program (an unknown name gives an empty table).
  static std::unique_ptr<TServicosNFe> Carrega(std::string_view pasta, std::string_view nome);

  const std::string& Nome() const { return nome_; }

  // The URL of `servico` for version `versao` (0: the unversioned entry).
  // Raises, in Portuguese, for an empty model or state, a missing section,
  // a section without the URL nor "Usar", and a circular redirection.
  std::string BuscaURLServico(std::string_view modelo, std::string_view uf,
                              TpcnTipoAmbiente ambiente, std::string_view servico,
                              double versao) const;

 private:
  // The entry for the version in one section, empty when it has none.
  std::string url(const std::string& secao, std::string_view servico, double versao) const;

  std::string nome_;
  IniFile ini_;
};

}  // namespace bobinix
