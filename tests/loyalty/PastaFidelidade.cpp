/*
 * Plays the point of sale for loyalty tests: a request is written into the folder, the monitor's
 * timer is fired by hand, and the files, log and captured prints are read back. Texto and Imagem
 * render the captured document, so they need a successful drop first.
 */
#include "PastaFidelidade.h"

#include <gtest/gtest.h>

#include "RegistroTeste.h"
#include "platform/Files.h"
#include "report/ImageExport.h"
#include "report/PdfExport.h"
#include "report/ReportTesting.h"

namespace bobinix::test {

// Returns the first fragment not found after the previous one, or an empty string when all follow
// in order. For "ab" with "b" then "a", the search for "a" starts at 2 and "a" is returned.
std::string ForaDeOrdem(const std::string& texto, const std::vector<std::string>& trechos) {
  size_t depois = 0;
  for (const std::string& trecho : trechos) {
    const size_t achado = texto.find(trecho, depois);
    if (achado == std::string::npos) return trecho;
    depois = achado + trecho.size();
  }
  return {};
}

PastaFidelidade::PastaFidelidade() {
  ambiente.configuracao.edtImpressora = kImpressora;
}

void PastaFidelidade::Soltar(const std::string& pedido) {
  pasta.write("RELATORIO.TXT", pedido);
  // A file under a name just seen waits one pass.
  ambiente.timerAtivo().Disparar();
  ambiente.timerAtivo().Disparar();
}

void PastaFidelidade::SoltarFixture(const std::string& relativo) {
  Soltar(readFixture(relativo));
}

bool PastaFidelidade::Existe(const std::string& nome) const {
  return std::filesystem::exists(pasta / nome);
}

std::string PastaFidelidade::Ler(const std::string& nome) const {
  return readFile(ansiPath(pasta / nome));
}

std::vector<std::string> PastaFidelidade::Log() const {
  return EntradasDoLog(pasta.path());
}

// Several prints fail the test but still return the last one. With none it throws, since back()
// needs an element.
const DocumentoImpresso& PastaFidelidade::Impresso() const {
  EXPECT_EQ(impressos.size(), 1u);
  if (impressos.empty()) throw std::runtime_error("nada foi impresso");
  return impressos.back();
}

std::string PastaFidelidade::Texto() const {
  return report::test::pdfToText(report::renderPdf(Impresso().documento));
}

QImage PastaFidelidade::Imagem() const {
  return report::renderImage(Impresso().documento, 203);
}

}  // namespace bobinix::test
