#include "nfce/BxNFe.h"

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/DocumentNumbers.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/DFeDANFeReport.h"
#include "nfce/QRCodeNFCe.h"
#include "nfce/ServicosNFe.h"

namespace bobinix {
namespace {

constexpr std::string_view kModeloNFCe = "NFCe";
constexpr int kModeloNFe = 55;

// States whose authorities read the QR hexadecimal texts in lower case.
bool hexMinusculo(int cUF) {
  return cUF == 35 || cUF == 41 || cUF == 50;
}

}  // namespace

TBxNFe::TBxNFe() = default;

// Defined here because the unique_ptr needs the full TServicosNFe to delete it, and the header
// just declares that type.
TBxNFe::~TBxNFe() = default;

void TBxNFe::SetDANFE(TBxDFeDANFeReport* danfe) {
  danfe_.link(danfe ? &danfe->bxNFe_ : nullptr);
}

const TServicosNFe& TBxNFe::servicos() {
  const TWebServicesConf& ws = Configuracoes.WebServices;
  // The line break keeps the two parts apart; without it "a" + "bc" and "ab" + "c" would look like
  // the same source.
  const std::string origem = ws.PastaServicos + '\n' + ws.TabelaServicos;
  if (!servicos_ || origem != origemServicos_) {
    // Replacing the table destroys the old one, so a reference from an earlier call must not be
    // kept. If loading throws, the old table and its origin stay, and the next call tries again.
    servicos_ = TServicosNFe::Carrega(ws.PastaServicos, ws.TabelaServicos);
    origemServicos_ = origem;
  }
  return *servicos_;
}

std::string TBxNFe::BuscaURLServico(std::string_view modelo, std::string_view uf,
                                    TpcnTipoAmbiente ambiente, std::string_view servico,
                                    double versao) {
  return servicos().BuscaURLServico(modelo, uf, ambiente, servico, versao);
}

std::string TBxNFe::MontaURLQRCode(int cUF, TpcnTipoAmbiente tpAmb, double versao,
                                   std::string_view digVal, Currency vICMS, Currency vNF,
                                   DateTime dhEmi, std::optional<int> fusoDhEmi,
                                   std::string_view cDest, std::string_view chave) {
  const TpcnVersaoQrCode versaoQR =
      VersaoQRCodeDoDocumento(Configuracoes.Geral.VersaoQRCode, versao);
  const std::string urlBase = BuscaURLServico(kModeloNFCe, UFDoCodigo(cUF), tpAmb, "URL-QRCode",
                                              NumeroVersaoQRCode(versaoQR));
  TDadosQRCodeNFCe dados;
  dados.chave = chave;
  dados.tpAmb = tpAmb;
  dados.dhEmi = DataHoraQRCode(dhEmi, fusoDhEmi);
  dados.vNF = vNF;
  dados.vICMS = vICMS;
  dados.digVal = digVal;
  dados.cDest = cDest;
  dados.hexMinusculo = hexMinusculo(cUF);
  const std::string& idCSC = Configuracoes.Geral.IdCSC();
  const std::string& csc = Configuracoes.Geral.CSC();
  return MontaTextoQRCode(urlBase, versaoQR, dados, idCSC,
                          csc.empty() ? CSCSubstituto(chave, idCSC) : csc);
}

std::string TBxNFe::MontaURLConsultaNFCe(int cUF, TpcnTipoAmbiente tpAmb, double versao) {
  const TpcnVersaoQrCode versaoQR =
      VersaoQRCodeDoDocumento(Configuracoes.Geral.VersaoQRCode, versao);
  return BuscaURLServico(kModeloNFCe, UFDoCodigo(cUF), tpAmb, "URL-ConsultaNFCe",
                         NumeroVersaoQRCode(versaoQR));
}

std::string TBxNFe::AvisoQRCodeSemCSC() const {
  if (NotasFiscais.Count() == 0 || !Configuracoes.Geral.CSC().empty()) return {};
  const TNFe& nfe = NotasFiscais.Items(0).NFe;
  if (!trimView(nfe.infNFeSupl.qrCode).empty()) return {};
  return ansi("A NFC-e de chave ") + ApenasDigitos(nfe.infNFe.ID) +
         ansi(
             " não traz o QR Code no XML e nenhum CSC foi informado: o QR Code impresso leva "
             "um CSC substituto, que nenhuma SEFAZ aceita.");
}

void TBxNFe::VerificaModeloNFCe(std::string_view arquivo) const {
  if (NotasFiscais.Count() == 0 || NotasFiscais.Items(0).NFe.Ide.mod != kModeloNFe) return;
  throw Exception(ansi("O arquivo \"") + std::string(arquivo) +
                  ansi("\" não é uma NFC-e (modelo 55)"));
}

}  // namespace bobinix
