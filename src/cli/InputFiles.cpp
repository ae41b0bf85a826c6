/*
 * Reads a whole input into memory and turns it away, with a message naming its source, before a
 * parser works on it. Both public readers share lerBytes and the test for NUL bytes and UTF-16
 * marks. The XML reader then finds the root element by plain string search, without parsing the
 * document, and checks that the element closes. lendoArquivo covers the later step: it runs the
 * caller's parser and adds the file's name to its errors.
 */
#include "cli/InputFiles.h"

#include <iostream>
#include <string_view>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Strings.h"
#include "platform/Files.h"

namespace bobinix::cli {
namespace {

bool ehEspaco(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// motivo completes a sentence whose subject is built here, so it must start with a lower-case verb
// phrase: "a.xml" with "não tem conteúdo" gives: O arquivo "a.xml" não tem conteúdo.
Exception erroDoArquivo(const std::string& nome, std::string_view motivo) {
  const std::string qual =
      nome == "-" ? ansi("A entrada padrão") : ansi("O arquivo \"") + nome + "\"";
  return Exception(qual + " " + std::string(motivo));
}

// The NUL search also catches UTF-16 saved without a byte-order mark, since its ASCII characters
// carry a zero byte each.
bool pareceUTF16OuBinario(std::string_view texto) {
  return startsWith(texto, "\xFF\xFE") || startsWith(texto, "\xFE\xFF") ||
         texto.find('\0') != std::string_view::npos;
}

std::string lerBytes(const std::string& nome) {
  std::string bytes = nome == "-" ? readStream(std::cin, ansi("entrada padrão")) : readFile(nome);
  // Trimming serves the test alone; the bytes are returned as they were read.
  if (trimView(bytes).empty()) throw erroDoArquivo(nome, ansi("não tem conteúdo"));
  return bytes;
}

// Skips the byte-order mark, blanks, the declaration, comments and DOCTYPE:
// what is left starts with the root element when the text is XML.
std::string_view aPartirDaRaiz(std::string_view xml) {
  if (startsWith(xml, "\xEF\xBB\xBF")) xml.remove_prefix(3);
  for (;;) {
    while (!xml.empty() && ehEspaco(xml.front())) xml.remove_prefix(1);
    std::string_view fim;
    if (startsWith(xml, "<?")) {
      fim = "?>";
    } else if (startsWith(xml, "<!--")) {
      fim = "-->";
    } else if (startsWith(xml, "<!")) {
      fim = ">";
    } else {
      return xml;
    }
    // The search starts after the two opening characters, so the question mark of "<?" cannot also
    // end it: "<?>" counts as unterminated.
    const size_t pos = xml.find(fim, 2);
    // An unterminated prologue gives an empty view, which yields no root name and so ends as "não
    // é um documento XML".
    if (pos == std::string_view::npos) return {};
    xml.remove_prefix(pos + fim.size());
  }
}

// Empty when the text does not start as XML does.
std::string_view nomeDaRaiz(std::string_view raiz) {
  if (!startsWith(raiz, "<")) return {};
  const size_t fim = raiz.find_first_of(" \t\r\n/>", 1);
  // The name starts at index 1, so its length is fim - 1: in "<NFe xmlns" fim is 4 and the name is
  // the 3 characters "NFe". A text starting with "</" gives an empty name.
  return raiz.substr(1, fim == std::string_view::npos ? fim : fim - 1);
}

// The root's closing tag, or a root that closes itself.
bool raizSeFecha(std::string_view raiz, std::string_view nome) {
  const size_t fimDaAbertura = raiz.find('>');
  if (fimDaAbertura == std::string_view::npos) return false;
  // The index is valid because the caller passes a non-empty name: "<" and at least one character
  // come before the ">".
  if (raiz[fimDaAbertura - 1] == '/') return true;
  const std::string fechamento = "</" + std::string(nome);
  const size_t pos = raiz.rfind(fechamento);
  if (pos == std::string_view::npos || pos < fimDaAbertura) return false;
  // Blanks may stand before the ">", but a longer name does not match: for the root NFe, "</NFe >"
  // closes it and "</NFeX>" does not.
  return startsWith(trimLeftView(raiz.substr(pos + fechamento.size())), ">");
}

}  // namespace

std::string lerTexto(const std::string& nome) {
  std::string texto = lerBytes(nome);
  if (pareceUTF16OuBinario(texto)) {
    throw erroDoArquivo(nome, ansi("não é texto em UTF-8 nem em Windows-1252: tem bytes nulos "
                                   "(um arquivo binário ou salvo em UTF-16)"));
  }
  return texto;
}

DocumentoXML lerDocumentoXML(const std::string& nome) {
  std::string texto = lerBytes(nome);
  if (pareceUTF16OuBinario(texto)) {
    throw erroDoArquivo(nome, ansi("está em UTF-16 ou não é texto: salve o XML em UTF-8 ou em "
                                   "ISO-8859-1"));
  }
  const std::string_view raiz = aPartirDaRaiz(texto);
  // raiz is a view into texto, so the name is copied here, before texto is moved into the result.
  const std::string nomeRaiz(nomeDaRaiz(raiz));
  if (nomeRaiz.empty()) throw erroDoArquivo(nome, ansi("não é um documento XML"));
  if (!raizSeFecha(raiz, nomeRaiz)) {
    throw erroDoArquivo(nome, ansi("está incompleto: o documento <") + nomeRaiz +
                                  ansi("> não se fecha (o arquivo foi cortado?)"));
  }
  return {std::move(texto), nomeRaiz};
}

void lendoArquivo(const std::string& nome, const std::function<void()>& leitura) {
  try {
    leitura();
  } catch (const EFileError&) {
    throw;  // it names the file already
  } catch (const Exception& erro) {
    // The new error is a plain Exception: the reader's message is kept after the file name, its
    // more specific type is not.
    throw Exception(ansi("Não foi possível ler o arquivo \"") + nome + "\": " + erro.what());
  }
}

}  // namespace bobinix::cli
