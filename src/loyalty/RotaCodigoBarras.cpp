/*
 * Prints a voucher piece by piece, cutting it at its marked lines. The job file is first moved
 * aside, which frees the TEF.TXT name that each piece then uses in turn on its way through the
 * list layout. If a piece fails, the unprinted rest is joined again under that name and the error
 * goes on to the caller; only a full run writes the return file.
 */
#include "loyalty/RotaCodigoBarras.h"

#include "base/Errors.h"
#include "format/Strings.h"
#include "loyalty/ImprimeLista.h"
#include "monitor/TextoPorta.h"
#include "monitor/TrabalhosTexto.h"
#include "platform/Files.h"
#include "textprinter/SelecionarImpressora.h"

namespace bobinix {
namespace {

constexpr const char* kTEF = "TEF.TXT";
constexpr std::string_view kCorte = "[CORTE]";
constexpr std::string_view kLinhaCorte = "[CORTE]\r\n";

// The pieces from `primeira` on, as one voucher again.
std::string juntar(const std::vector<std::string>& partes, size_t primeira) {
  // Undoes PartesTEF: the cut line goes between pieces, not after the last one. From pieces A, B,
  // C and primeira = 1 the result is B, a cut line, C.
  std::string texto;
  for (size_t i = primeira; i < partes.size(); ++i) {
    if (i > primeira) texto += kLinhaCorte;
    texto += partes[i];
  }
  return texto;
}

}  // namespace

std::vector<std::string> PartesTEF(std::string_view texto) {
  // Starts with one empty piece so that back() is valid from the first line on; empty text gives
  // that single empty piece.
  std::vector<std::string> partes(1);
  for (const std::string_view linha : LinhasTexto(texto)) {
    // The mark counts anywhere in the line, and the whole line is dropped, including other text on
    // it.
    if (linha.find(kCorte) != std::string_view::npos) {
      partes.emplace_back();
    } else {
      partes.back().append(linha).append("\r\n");
    }
  }
  return partes;
}

report::PrintOptions OpcoesLista(const Configuracao& configuracao) {
  report::PrintOptions opcoes;
  if (!configuracao.edtImpressora.empty())
    opcoes.printerName = SelecionarImpressora(configuracao.edtImpressora);
  return opcoes;
}

void ImprimirTEFLista(const PastaTrabalhos& pasta, const Configuracao& configuracao, TDados& dados,
                      const SaidaRelatorio& saida) {
  try {
    const report::PrintOptions opcoes = OpcoesLista(configuracao);
    TimprimeLista lista(dados, pasta.Caminho());
    lista.CarregaLista(ConfiguracaoDoMonitor(configuracao, pasta.Caminho()).logo.arquivo);
    saida(lista.rlrprtResgate.prepare(), opcoes);
  } catch (const std::exception& erro) {
    // Rethrown as Exception because that is the type ImprimirTEFCodigoBarras catches to put the
    // unprinted pieces back.
    throw Exception(ErroAoExibir(erro));
  }
  ApagarArquivo(pasta.Arquivo(kTrabalhoTEF));
}

void ImprimirTEFCodigoBarras(const std::filesystem::path& tef, const Configuracao& configuracao,
                             TDados& dados, const SaidaRelatorio& saida) {
  const PastaTrabalhos pasta(tef.parent_path());
  const std::filesystem::path conteudo = pasta.Arquivo(kConteudoTEF);
  const std::filesystem::path proximo = pasta.Arquivo(kTEF);
  // Must come before the deletion below: when the job file is itself TEF.TXT, deleting first would
  // destroy the voucher.
  RenomearArquivo(tef, conteudo);
  ApagarArquivo(proximo);
  const std::vector<std::string> partes = PartesTEF(readFile(ansiPath(conteudo)));
  for (size_t parte = 0; parte < partes.size(); ++parte) {
    writeFile(ansiPath(proximo), partes[parte]);
    try {
      // If the second of three pieces fails, parte is 1 and the second and third go back; the
      // first has printed and is not repeated.
      ImprimirTEFLista(pasta, configuracao, dados, saida);
    } catch (const Exception&) {
      // What did not print waits in the folder, not in a work file nobody
      // takes again: the pass after the error prints it.
      writeFile(ansiPath(proximo), juntar(partes, parte));
      // The work files go only after the remaining pieces are written, so the unprinted text is on
      // disk at each moment.
      ApagarArquivo(pasta.Arquivo(kTrabalhoTEF));
      ApagarArquivo(conteudo);
      throw;
    }
  }
  ApagarArquivo(conteudo);
  GravarRetorno(conteudo);
}

}  // namespace bobinix
