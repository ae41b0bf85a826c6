/*
 * Builds numbered jobs, drops them into the shop's folder and records in jobs_ the bytes each one
 * should print. The constructor has the command-line tool print one CF-e and one NFC-e model.
 * Later sales reuse those bytes with only the mark changed, so few jobs need the tool again. Passo
 * drives everything: it tops up the XML queue, then offers a text job, then rolls for the rarer
 * files. Numbers come from proximo_, which novo advances, so code that writes a number into a name
 * or document reads proximo_ before calling novo.
 */
#include "PontoDeVenda.h"

#include <cstdio>
#include <filesystem>
#include <regex>
#include <stdexcept>

#include "platform/Files.h"

namespace bobinix::test {
namespace {

namespace fs = std::filesystem;

// Job numbers start at 1, so the models' "PEDIDO 000000" never equals a real job's mark.
constexpr int kMarcaDosModelos = 0;
// The first job file of a kind, and one in this many, is also printed by the
// command-line tool.
constexpr int kConferirACada = 97;

// Replaces the single occurrence of `de`. None or a second one throws, so the constructor also
// calls it just for that check and drops the result.
std::string trocar(std::string texto, const std::string& de, const std::string& para) {
  const size_t pos = texto.find(de);
  if (pos == std::string::npos || texto.find(de, pos + 1) != std::string::npos)
    throw std::runtime_error("the template must hold \"" + de + "\" once");
  return texto.replace(pos, de.size(), para);
}

std::string impressoPelaLinhaDeComando(const PastaLoja& loja, const std::string& documento,
                                       const char* comando) {
  const fs::path xml = loja.Fora() / "modelo.xml";
  {
    std::FILE* saida = std::fopen(xml.c_str(), "wb");
    std::fwrite(documento.data(), 1, documento.size(), saida);
    // Closed before the tool runs, so that the buffered bytes are on disk when it reads the file.
    std::fclose(saida);
  }
  return ImpressoPelaLinhaDeComando(std::string(comando) + " " + xml.string(),
                                    loja.Fora() / "modelo.prn");
}

// The port route of text jobs, written out: [NEG] and [/NEG] lines send
// ESC E 1 / ESC E 0, [FS2] and [/FS2] GS ! 1 / GS ! 0, [CORTE] GS V 65, and
// the job ends with the final cut GS V 65 CR LF.
std::string textoTEF(int numero) {
  return "[NEG]\r\nCOMPROVANTE DE CREDITO\r\n[/NEG]\r\n" + MarcaDoJob(numero) +
         "\r\nVALOR APROVADO R$ 35,90\r\n[CORTE]\r\nVIA DO ESTABELECIMENTO\r\n";
}
std::string bytesTEF(int numero) {
  // The literal is split after \x01 because a hex escape takes every hex digit that follows, and
  // the C of COMPROVANTE is one.
  return "\x1B\x45\x01"
         "COMPROVANTE DE CREDITO\r\n" +
         std::string("\x1B\x45\x00", 3) + MarcaDoJob(numero) +
         "\r\nVALOR APROVADO R$ 35,90\r\n\x1D\x56\x41" +
         "VIA DO ESTABELECIMENTO\r\n\x1D\x56\x41\r\n";
}
std::string textoRelatorio(int numero) {
  return "RELATORIO GERENCIAL\r\n" + MarcaDoJob(numero) +
         "\r\n[FS2]\r\nTOTAL DO DIA 1.234,56\r\n[/FS2]\r\n";
}
std::string bytesRelatorio(int numero) {
  return "RELATORIO GERENCIAL\r\n" + MarcaDoJob(numero) +
         "\r\n\x1D\x21\x01TOTAL DO DIA 1.234,56\r\n" + std::string("\x1D\x21\x00", 3) +
         "\x1D\x56\x41\r\n";
}

}  // namespace

std::string MarcaDoJob(int numero) {
  char marca[16];
  std::snprintf(marca, sizeof marca, "PEDIDO %06d", numero);
  return marca;
}

int NumeroMarcado(const std::string& bytes) {
  static const std::regex marca("PEDIDO (\\d{6})");
  std::smatch achado;
  // Exactly six digits are read, so numbers must stay below 1000000: "PEDIDO 1000000" would come
  // back as 100000.
  return std::regex_search(bytes, achado, marca) ? std::stoi(achado[1].str()) : 0;
}

PontoDeVenda::PontoDeVenda(const PastaLoja& loja, bool comGaveta)
    : loja_(loja), comGaveta_(comGaveta) {
  cfe_ = trocar(readFixture("sat/ThreeItemsTotals.xml"), "OBRIGADO PELA PREFERENCIA",
                MarcaDoJob(kMarcaDosModelos));
  nfce_ = trocar(readFixture("nfce/itens-nitem-1-2-5-sem-dest.xml"), "<infCpl>OBRIGADO;",
                 "<infCpl>" + MarcaDoJob(kMarcaDosModelos) + ";");
  cancelamento_ = readFixture("sat/cfecanc-0.07-hom-destcpf.xml");
  // The mark must show once in the printed bytes for a job to be told by it.
  impressoCFe_ = impressoPelaLinhaDeComando(loja_, cfe_, "cfe");
  impressoNFCe_ = impressoPelaLinhaDeComando(loja_, nfce_, "nfce");
  // The result is discarded; only the throw on a missing or repeated mark matters.
  trocar(impressoCFe_, MarcaDoJob(kMarcaDosModelos), "");
  trocar(impressoNFCe_, MarcaDoJob(kMarcaDosModelos), "");
  for (const char* nome : {"notas.xml", "leiame.txt", "estoque.csv", "TEF1.TXT"}) {
    alheios_[nome] = std::string("arquivo do ponto de venda: ") + nome + "\r\n";
    loja_.Soltar(nome, alheios_[nome]);
  }
}

// The returned reference stays valid as more jobs are added, since a std::map does not move its
// elements.
JobLoja& PontoDeVenda::novo(TipoJob tipo, std::string nome, std::string esperado) {
  const int numero = proximo_++;
  return jobs_[numero] = {numero, tipo, std::move(nome), std::move(esperado)};
}

void PontoDeVenda::Passo(size_t filaXML) {
  size_t naPasta = 0;
  for (const auto& entrada : fs::directory_iterator(loja_.Caminho())) {
    const std::string nome = entrada.path().filename().string();
    if (nome.ends_with("-sat.xml") || nome.ends_with("-nfce.xml")) ++naPasta;
  }
  // With filaXML at 30 and 28 files waiting, two are dropped. Cancellations count too, as their
  // names end in -sat.xml.
  for (; naPasta < filaXML; ++naPasta) soltarXML();
  soltarTexto();
  std::uniform_int_distribution<int> dado(0, 99);
  // About 3 beats in 100. The name is fixed, so a second request waits until the first file is
  // gone; otherwise two jobs would share one file.
  if (comGaveta_ && dado(sorte_) < 3 && !loja_.Existe("AbreGaveta.txt")) {
    loja_.Soltar(novo(TipoJob::Gaveta, "AbreGaveta.txt", {}).nome, "abrir\r\n");
  }
  if (dado(sorte_) < 2 && !loja_.Existe("bobinix.txt")) {
    loja_.Soltar(novo(TipoJob::ArquivoPrograma, "bobinix.txt", {}).nome, "");
  }
}

void PontoDeVenda::soltarXML() {
  // Of 100 values, 0-1 give a cancellation, 2-61 a CF-e sale and 62-99 an NFC-e.
  const int sorteio = std::uniform_int_distribution<int>(0, 99)(sorte_);
  const int numero = proximo_;
  char nome[80];
  if (sorteio < 2) {
    // A cancellation: its first 44 characters name the sale.
    std::snprintf(nome, sizeof nome, "%038d%06dcanc-sat.xml", 35, numero);
    // The document goes out unchanged and carries no job mark; its job is known by the file name
    // alone.
    loja_.Soltar(novo(TipoJob::CancelamentoCFe, nome, {}).nome, cancelamento_);
  } else if (sorteio < 62) {
    std::snprintf(nome, sizeof nome, "venda-%06d-sat.xml", numero);
    soltarFiscal(TipoJob::VendaCFe, nome, cfe_, impressoCFe_, "cfe");
  } else {
    std::snprintf(nome, sizeof nome, "%06d_CSC-nfce.xml", numero);
    soltarFiscal(TipoJob::NFCe, nome, nfce_, impressoNFCe_, "nfce");
  }
}

// A sale from its model, marked with the job's number, and what it must print.
void PontoDeVenda::soltarFiscal(TipoJob tipo, const std::string& nome, const std::string& modelo,
                                const std::string& impresso, const char* comando) {
  const std::string marca = MarcaDoJob(proximo_);
  const std::string conteudo = trocar(modelo, MarcaDoJob(kMarcaDosModelos), marca);
  // Job 123 turns PEDIDO 000000 into PEDIDO 000123 in both document and bytes. The mark keeps its
  // width, so the rest of the printout does not shift.
  const JobLoja& job = novo(tipo, nome, trocar(impresso, MarcaDoJob(kMarcaDosModelos), marca));
  // Checked before the drop, so a mismatch throws while the file is still out of the folder.
  conferir(job, conteudo, comando);
  loja_.Soltar(job.nome, conteudo);
}

void PontoDeVenda::LerResposta() {
  if (!loja_.Existe("RETORNOECF.TXT")) return;
  if (readFile((loja_.Caminho() / "RETORNOECF.TXT").string()) != "   1Comando OK!\r\n")
    throw std::runtime_error("RETORNOECF.TXT holds something else than the answer");
  // Removing the file keeps one answer from being counted again on the next beat.
  fs::remove(loja_.Caminho() / "RETORNOECF.TXT");
  ++respostas_;
  textoEmCurso_ = false;
}

void PontoDeVenda::soltarTexto() {
  // Read first, so an answer that came since the last beat frees the way for a new text job in
  // this one.
  LerResposta();
  if (textoEmCurso_) return;
  const int numero = proximo_;
  if (std::uniform_int_distribution<int>(0, 2)(sorte_) == 0) {
    loja_.Soltar(novo(TipoJob::Relatorio, "RELATORIO.TXT", bytesRelatorio(numero)).nome,
                 textoRelatorio(numero));
  } else {
    loja_.Soltar(novo(TipoJob::TEF, "TEF.TXT", bytesTEF(numero)).nome, textoTEF(numero));
  }
  textoEmCurso_ = true;
}

void PontoDeVenda::conferir(const JobLoja& job, const std::string& conteudo, const char* comando) {
  // Runs for the first job of each command and for numbers divisible by 97, such as 97 and 194,
  // when those are sales.
  if (job.numero % kConferirACada != 0 && conferidosDoTipo_.contains(comando)) return;
  if (impressoPelaLinhaDeComando(loja_, conteudo, comando) != job.esperado)
    throw std::runtime_error("the command line prints job " + job.nome + " otherwise");
  ++conferidos_;
  // Reached only after a match, since a mismatch throws above.
  conferidosDoTipo_.insert(comando);
}

}  // namespace bobinix::test
