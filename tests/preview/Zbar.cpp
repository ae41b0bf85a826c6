/*
 * Saves the picture as a PNG in a temporary folder, runs zbarimg on it through the shell and
 * returns the lines it wrote, one a symbol.
 */
#include "preview/Zbar.h"

#include <cstdlib>
#include <sstream>

#include "platform/Files.h"
#include "preview/PngFile.h"
#include "support/Fixtures.h"

namespace bobinix::test {

std::vector<std::string> ReadSymbols(const preview::Bitmap& image) {
  const TempDir pasta;
  const std::string png = (pasta / "recibo.png").string();
  const std::string saida = (pasta / "simbolos.txt").string();
  pasta.write("recibo.png", preview::EncodePng(image));
  const std::string comando = "zbarimg -q \"" + png + "\" >\"" + saida + "\" 2>/dev/null";
  std::system(comando.c_str());  // exit status 4 when nothing is found
  // The shell creates this file before zbarimg starts, so it is there to read, though empty, when
  // nothing is found.
  std::istringstream linhas(readFile(saida));
  std::vector<std::string> simbolos;
  for (std::string linha; std::getline(linhas, linha);) simbolos.push_back(linha);
  return simbolos;
}

}  // namespace bobinix::test
