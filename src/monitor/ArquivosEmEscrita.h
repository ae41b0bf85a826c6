#pragma once

// Job files still being written are not taken: the point-of-sale
// application may be in the middle of writing one when a pass lists it.

#include <chrono>
#include <filesystem>
#include <map>
#include <vector>

#include "monitor/PastaTrabalhos.h"

namespace bobinix {

class ArquivosEmEscrita {
 public:
  // A file changed less than this long ago may still be written to.
  static constexpr std::chrono::seconds kIdadeMinima{1};

  // The entries that may be taken now: the same size and time as in the
  // previous listing, and not changed in the last second. A file with a time
  // ahead of the clock must have stayed the same for one listing. Remembers
  // this listing for the next call.
  std::vector<EntradaPasta> Prontos(std::vector<EntradaPasta> listagem,
                                    std::filesystem::file_time_type agora);

 private:
  struct Estado {
    std::uintmax_t tamanho;
    std::filesystem::file_time_type modificado;
  };
  std::map<std::filesystem::path, Estado> anterior_;
};

}  // namespace bobinix
