#pragma once

// A busy store's point-of-sale application for the soak test: it drops
// CF-e sales and cancellations, NFC-e, TEF vouchers, reports, drawer
// requests and files of its own into the drop folder, one text job at a
// time (it waits for the return file), and remembers, for every job, the
// bytes a printer must receive for it. Each printed job carries its number
// ("PEDIDO 000123") so that what arrives at the printer names its job.

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "PastaLoja.h"

namespace bobinix::test {

enum class TipoJob { VendaCFe, CancelamentoCFe, NFCe, TEF, Relatorio, Gaveta, ArquivoPrograma };

struct JobLoja {
  int numero = 0;
  TipoJob tipo = TipoJob::VendaCFe;
  std::string nome;      // in the drop folder
  std::string esperado;  // what the printer must receive; empty when nothing
};

class PontoDeVenda {
 public:
  // Reads the templates and asks the command-line tool what it prints for
  // them; comGaveta when drawer requests have a printer.
  PontoDeVenda(const PastaLoja& loja, bool comGaveta);

  // One beat of the store: new XML jobs while fewer than `filaXML` wait,
  // the next text job once the last one was answered, now and then a drawer
  // request or a file of the program's.
  void Passo(size_t filaXML);
  // Takes the return file of the text job in course, when it came.
  void LerResposta();
  // The text job in course ended without an answer (its work file was put
  // aside): the next one may go.
  void TextoAbandonado() { textoEmCurso_ = false; }

  const std::map<int, JobLoja>& Jobs() const { return jobs_; }
  int RespostasLidas() const { return respostas_; }
  // Job numbers whose file the command-line tool printed byte for byte as
  // the soak expects.
  int Conferidos() const { return conferidos_; }
  // Files dropped that no job kind takes, with their contents.
  const std::map<std::string, std::string>& Alheios() const { return alheios_; }

 private:
  void soltarXML();
  void soltarTexto();
  JobLoja& novo(TipoJob tipo, std::string nome, std::string esperado);
  void soltarFiscal(TipoJob tipo, const std::string& nome, const std::string& modelo,
                    const std::string& impresso, const char* comando);
  // Now and then, the bytes of a real job file printed by the command line.
  void conferir(const JobLoja& job, const std::string& conteudo, const char* comando);

  const PastaLoja& loja_;
  bool comGaveta_;
  std::mt19937 sorte_{20260};
  int proximo_ = 1;
  std::map<int, JobLoja> jobs_;
  std::map<std::string, std::string> alheios_;
  std::vector<std::string> vendasNaPasta_;  // sales a cancellation may name
  bool textoEmCurso_ = false;
  int respostas_ = 0;
  int conferidos_ = 0;
  std::set<std::string> conferidosDoTipo_;
  std::string cfe_, nfce_, impressoCFe_, impressoNFCe_, cancelamento_;
};

// "PEDIDO 000123": the mark of a job in its document and in its bytes.
std::string MarcaDoJob(int numero);
// The job number marked in the bytes, or 0.
int NumeroMarcado(const std::string& bytes);

}  // namespace bobinix::test
