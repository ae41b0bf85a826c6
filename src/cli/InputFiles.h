#pragma once

// Files named on the command line, checked before any reader sees them: a
// support tool must say plainly why a file cannot be what it should be.

#include <functional>
#include <string>

namespace bobinix::cli {

// Text of any kind ("-" reads standard input): refused when empty, too
// large, or holding NUL bytes, which no text file the program reads has.
std::string lerTexto(const std::string& nome);

struct DocumentoXML {
  std::string texto;
  std::string raiz;  // the root element's name, as written
};

// An XML document: refused when it is not XML, is UTF-16, or ends before its
// root element closes (a file cut short in copying or writing).
DocumentoXML lerDocumentoXML(const std::string& nome);

// Runs a reader over the file; its errors name the file they came from.
void lendoArquivo(const std::string& nome, const std::function<void()>& leitura);

}  // namespace bobinix::cli
