#include "monitor/TrabalhosFiscais.h"

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Convert.h"
#include "format/Strings.h"
#include "monitor/PreparacaoReciboCFe.h"
#include "monitor/PreparacaoReciboNFCe.h"
#include "platform/Files.h"
#include "posprinter/raster/Picture.h"

namespace bobinix {
namespace {

// A cancellation's sale shares the first 44 characters of its name: the
// access key.
constexpr size_t kTamanhoChave = 44;
constexpr const char* kMascaraCSC = "****";

// The five geometry edits of a route, top, bottom, right, left margins and
// the width; an empty one keeps the printer's value.
template <class ConversaoMargem>
GeometriaRelatorio geometriaDasEdicoes(const std::string (&edicoes)[5], ConversaoMargem margem) {
  std::optional<double> GeometriaRelatorio::*const margens[] = {
      &GeometriaRelatorio::MargemSuperior, &GeometriaRelatorio::MargemInferior,
      &GeometriaRelatorio::MargemDireita, &GeometriaRelatorio::MargemEsquerda};
  GeometriaRelatorio geometria;
  for (size_t i = 0; i < std::size(margens); ++i)
    if (!edicoes[i].empty()) geometria.*margens[i] = margem(edicoes[i]);
  if (!edicoes[4].empty()) geometria.LarguraBobina = strToInt(edicoes[4]);
  return geometria;
}

// The CF-e report's geometry: a fixed width and side margins for printers
// with fewer columns, or the whole numbers of the settings.
GeometriaRelatorio geometriaCFe(const Configuracao& c) {
  if (c.CheckColuna) {
    GeometriaRelatorio geometria;
    geometria.LarguraBobina = 302;
    geometria.MargemEsquerda = 4;
    geometria.MargemDireita = 4;
    return geometria;
  }
  return geometriaDasEdicoes(
      {c.edtMrgSupSat, c.edtMrgInfSat, c.edtMrgDirSat, c.edtMrgEsqSat, c.edtBobinaSat},
      [](const std::string& texto) { return strToInt(texto); });
}

GeometriaRelatorio geometriaNFCe(const Configuracao& c) {
  return geometriaDasEdicoes(
      {c.edtMrgSupNFCe, c.edtMrgInfNFCe, c.edtMrgDirNFCe, c.edtMrgEsqNFCe, c.edtBobinaNFCe},
      [](const std::string& texto) { return DecimalDaConfiguracao(texto); });
}

std::string chaveDoNome(const std::string& nome) {
  return nome.substr(0, std::min(nome.size(), kTamanhoChave));
}

}  // namespace

bool ContingenciaSemProtocolo(const TNFe& nfe) {
  return nfe.Ide.tpEmis == TpcnTipoEmissao::teOffLine && nfe.procNFe.nProt.empty();
}

CSCDoNome CSCDoNomeArquivo(std::string_view nome) {
  const std::string_view base = nome.substr(0, nome.find(".xml"));
  const size_t sublinhado = base.find('_');
  if (sublinhado == std::string_view::npos) return {{}, std::string(base)};
  return {std::string(base.substr(0, sublinhado)), std::string(base.substr(sublinhado + 1))};
}

std::string NomeSemCSC(std::string_view nome) {
  const size_t fimBase = std::min(nome.find(".xml"), nome.size());
  const size_t sublinhado = nome.substr(0, fimBase).find('_');
  if (sublinhado == std::string_view::npos) return std::string(nome);
  // The kind's own "-nfce..." after the CSC is kept, so the name still says it.
  size_t fimCSC = nome.substr(0, fimBase).rfind("-nfce");
  if (fimCSC == std::string_view::npos || fimCSC < sublinhado) fimCSC = fimBase;
  return std::string(nome.substr(0, sublinhado + 1)) + kMascaraCSC +
         std::string(nome.substr(fimCSC));
}

TrabalhosFiscais::TrabalhosFiscais(ComponentesMonitor& componentes, const PastaTrabalhos& pasta,
                                   ImpressoraSistema& impressoraSistema)
    : componentes_(componentes), pasta_(pasta), impressoraSistema_(impressoraSistema) {}

std::string TrabalhosFiscais::Rota(TipoTrabalho tipo, std::string_view nome,
                                   const Configuracao& configuracao) const {
  const bool cancelamentoCFe =
      tipo == TipoTrabalho::CFeCancelamento ||
      (tipo == TipoTrabalho::CFeVenda && nome.find("canc") != std::string_view::npos);
  const bool cfe = tipo == TipoTrabalho::CFeVenda || tipo == TipoTrabalho::CFeCancelamento;
  const bool recibo = !cfe              ? configuracao.CheckNFCeESCPOS
                      : cancelamentoCFe ? CancelamentoNoRecibo(configuracao)
                                        : configuracao.CheckSatESCPOS;
  if (!recibo) return "impressora do sistema";
  return "impressora de recibo " + (cfe ? configuracao.edtSatESCPOS : configuracao.edtNFCeESCPOS);
}

bool TrabalhosFiscais::CancelamentoNoRecibo(const Configuracao& configuracao) const {
  return !impressoraSistema_.ImprimePaginas() && configuracao.CheckSatESCPOS;
}

void TrabalhosFiscais::ImprimirCFe(const EntradaPasta& entrada, const Configuracao& configuracao) {
  TBxSAT& sat = componentes_.BxSAT1;
  sat.CFe().Zera();
  sat.CFe().CarregaXML(ansiPath(entrada.caminho));
  const GeometriaRelatorio geometria = geometriaCFe(configuracao);
  if (entrada.nome.find("canc") != std::string::npos) {
    // Printed with the sale of the same key; only this file is deleted.
    sat.CFe().Zera();
    sat.CFe().CarregaXML(ansiPath(pasta_.Arquivo(chaveDoNome(entrada.nome) + "-sat.xml")));
    sat.CFeCanc().CarregaXML(ansiPath(entrada.caminho));
    ImprimirExtratoCancelamento(geometria, configuracao);
  } else if (configuracao.CheckSatESCPOS) {
    ImprimirCFeNoRecibo(configuracao);
  } else {
    const TipoExtratoCFe tipo =
        configuracao.cbImpressao == 0 ? TipoExtratoCFe::Venda : TipoExtratoCFe::Resumo;
    impressoraSistema_.ImprimirExtratoCFe(sat, tipo, geometria, configuracao);
  }
  sat.CFe().Zera();
  ApagarArquivo(entrada.caminho);
}

void TrabalhosFiscais::ImprimirCFeNoRecibo(const Configuracao& configuracao) {
  ComponentesMonitor& c = componentes_;
  const bool completo = configuracao.cbImpressao == 0;
  // The full extrato skips the logo stored in the printer; the summary
  // prints it, and the settings' logo too.
  NoReciboCFe(configuracao, completo, [&] {
    if (completo) {
      c.BxSAT1.ImprimeExtratoVenda();
      return;
    }
    if (!trimView(configuracao.edtImagem).empty()) {
      c.BxSATExtratoESCPOS1.PictureLogo =
          loadPictureFile(ansiPath(pasta_.ArquivoConfigurado(configuracao.edtImagem)));
    }
    c.BxSAT1.ImprimeExtratoResumo();
  });
}

void TrabalhosFiscais::NoReciboCFe(const Configuracao& configuracao, bool ignorarLogo,
                                   const std::function<void()>& imprime) {
  ComponentesMonitor& c = componentes_;
  PreparaReciboCFe(c.BxSAT1, c.BxSATExtratoESCPOS1, c.BxPosPrinter1,
                   {configuracao.edtSatESCPOS, configuracao.cbMarcaSat, ignorarLogo});
  imprime();
  // The port is released between jobs: the printer may have other clients.
  c.BxPosPrinter1.Desativar();
}

void TrabalhosFiscais::ImprimirExtratoCancelamento(const GeometriaRelatorio& geometria,
                                                   const Configuracao& configuracao) {
  ComponentesMonitor& c = componentes_;
  if (!CancelamentoNoRecibo(configuracao)) {
    impressoraSistema_.ImprimirExtratoCancelamento(c.BxSAT1.CFe(), c.BxSAT1.CFeCanc(), geometria,
                                                   configuracao);
    return;
  }
  // As the full extrato, without the logo stored in the printer; BxSAT1's
  // documents.
  NoReciboCFe(configuracao, true,
              [&] { c.BxSATExtratoESCPOS1.ImprimeExtratoCanc(nullptr, nullptr); });
}

void TrabalhosFiscais::ImprimirCFeCancelamento(const EntradaPasta& entrada,
                                               const Configuracao& configuracao) {
  TBxSAT& sat = componentes_.BxSAT1;
  const std::filesystem::path venda = pasta_.Arquivo(chaveDoNome(entrada.nome) + "canc-sat.xml");
  sat.CFe().Zera();
  sat.CFeCanc().Zera();
  sat.CFe().CarregaXML(ansiPath(venda));
  sat.CFeCanc().CarregaXML(ansiPath(entrada.caminho));
  ImprimirExtratoCancelamento({}, configuracao);
  sat.CFe().Zera();
  sat.CFeCanc().Zera();
  ApagarArquivo(entrada.caminho);
  ApagarArquivo(venda);
}

void TrabalhosFiscais::CarregarNFCe(TBxNFe& componente, const EntradaPasta& entrada) {
  componente.NotasFiscais.Clear();
  componente.NotasFiscais.CarregaArquivo(ansiPath(entrada.caminho));
  if (componente.NotasFiscais.Count() == 0) {
    throw Exception(ansi("Nenhuma NFC-e encontrada no arquivo ") + entrada.nome);
  }
}

void TrabalhosFiscais::CarregarNFCePagina(const EntradaPasta& entrada) {
  const CSCDoNome csc = CSCDoNomeArquivo(entrada.nome);
  TBxNFe& componente = componentes_.BxNFe1;
  CarregarNFCe(componente, entrada);
  componente.Configuracoes.Geral.SetIdCSC(csc.IdCSC);
  componente.Configuracoes.Geral.SetCSC(csc.CSC);
}

void TrabalhosFiscais::PrepararReciboNFCe(const Configuracao& configuracao) {
  ComponentesMonitor& c = componentes_;
  // The receipt route takes no CSC from the name.
  PreparaReciboNFCe(c.BxNFe2, c.BxNFeDANFeESCPOS1, c.BxPosPrinter1,
                    {configuracao.edtNFCeESCPOS, configuracao.cbMarcaNFCE, {}, {}});
  AvisarSeFaltaCSC();
}

// The page route always has a CSC: the job's name is one.
void TrabalhosFiscais::AvisarSeFaltaCSC() {
  const std::string aviso = componentes_.BxNFe2.AvisoQRCodeSemCSC();
  if (aviso.empty()) return;
  avisos_.push_back(aviso + ansi(" A impressora de recibo não recebe o CSC: gere o XML com o QR "
                                 "Code (infNFeSupl) ou imprima a NFC-e na impressora do sistema "
                                 "com o CSC no nome do arquivo (IDCSC_CSC-nfce.xml)."));
}

void TrabalhosFiscais::ImprimirNFCe(const EntradaPasta& entrada, const Configuracao& configuracao) {
  ComponentesMonitor& c = componentes_;
  if (configuracao.CheckNFCeESCPOS) {
    CarregarNFCe(c.BxNFe2, entrada);
    c.BxNFe2.VerificaModeloNFCe(entrada.nome);
    PrepararReciboNFCe(configuracao);
    if (configuracao.cbImpressao == 0) {
      c.BxNFeDANFeESCPOS1.ImprimirDANFE(nullptr);
    } else {
      c.BxNFeDANFeESCPOS1.ImprimirDANFEResumido(nullptr);
    }
    c.BxPosPrinter1.Desativar();
    c.BxNFe2.NotasFiscais.Clear();
  } else {
    CarregarNFCePagina(entrada);
    c.BxNFe1.VerificaModeloNFCe(entrada.nome);
    PedidoDANFe pedido;
    pedido.resumido = configuracao.cbImpressao != 0;
    pedido.duasVias = ContingenciaSemProtocolo(c.BxNFe1.NotasFiscais.Items(0).NFe);
    if (pedido.duasVias) pedido.geometria = geometriaNFCe(configuracao);
    impressoraSistema_.ImprimirDANFe(c.BxNFe1, pedido, configuracao);
    c.BxNFe1.NotasFiscais.Clear();
  }
  ApagarArquivo(entrada.caminho);
}

void TrabalhosFiscais::ImprimirNFCeCancelada(const EntradaPasta& entrada,
                                             const Configuracao& configuracao) {
  ComponentesMonitor& c = componentes_;
  if (configuracao.CheckNFCeESCPOS) {
    CarregarNFCe(c.BxNFe2, entrada);
    PrepararReciboNFCe(configuracao);
    c.BxNFeDANFeESCPOS1.ImprimirCancelamentoNFCe(nullptr);
    c.BxPosPrinter1.Desativar();
  } else {
    CarregarNFCePagina(entrada);
    impressoraSistema_.ImprimirDANFeCancelada(c.BxNFe1, configuracao);
  }
  c.BxNFe2.NotasFiscais.Clear();
  ApagarArquivo(entrada.caminho);
}

}  // namespace bobinix
