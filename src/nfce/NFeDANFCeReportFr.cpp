// The DANFE form's frame, the text helpers of both its reports and the
// fitting of texts to their controls.

#include "nfce/NFeDANFCeReportFr.h"

#include <algorithm>
#include <cmath>

#include "base/Ansi.h"
#include "dfe/BandasRelatorio.h"
#include "format/DocumentNumbers.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/NFe.h"
#include "report/QRCodeImage.h"
#include "report/TextMetrics.h"

namespace bobinix {
namespace {

// Given to both the panel and the image inside it, so the two must change together.
constexpr double kAlturaQRCode = 137;
// The smallest font size the consultation address may be shrunk to.
constexpr int kMenorFonteURL = 5;

}  // namespace

// Doubling away from the guess, then halving: a few measurements instead of
// one per character.
int MenorComprimento(int inicio, double alvo, const std::function<double(int)>& largura,
                     int palpite) {
  // Returns the smallest n, from inicio on, whose largura(n) is at least alvo. The width must not
  // decrease as n grows and must reach alvo at some n, since the upward search stops only there.
  int abaixo = inicio - 1;                // below the target (inicio - 1 stands for none)
  int acima = std::max(inicio, palpite);  // at or above it
  if (largura(acima) >= alvo) {
    // The guess was high enough, so step down by 1, 2, 4. With inicio 10, a guess of 20 and the
    // answer 17, it tries 19, 17 and 13, leaving 13 and 17 for the halving. If it gets down to
    // inicio without falling below the target, inicio is the answer.
    for (int passo = 1; acima > inicio; passo *= 2) {
      const int menor = std::max(inicio, acima - passo);
      if (largura(menor) < alvo) {
        abaixo = menor;
        break;
      }
      acima = menor;
    }
  } else {
    // The guess was too low, so step up the same way. From 12 with the answer 20, it tries 13, 15,
    // 19 and 27, which leaves 19 and 27.
    abaixo = acima;
    int passo = 1;
    while (largura(abaixo + passo) < alvo) {
      abaixo += passo;
      passo *= 2;
    }
    acima = abaixo + passo;
  }
  while (acima - abaixo > 1) {
    // Lies strictly between the two bounds, so inicio - 1 is never measured.
    const int meio = abaixo + (acima - abaixo) / 2;
    (largura(meio) < alvo ? abaixo : acima) = meio;
  }
  return acima;
}

int PalpiteComprimento(int inicio, double base, double passo, double alvo) {
  // A step of zero or less allows no estimate and would spoil the division; a base already at the
  // target needs no more characters.
  if (passo <= 0 || base >= alvo) return inicio;
  // With inicio 40, base 100, passo 4 and alvo 130, the missing 30 takes 7.5 steps, rounded up to
  // 8, and the guess is 48.
  return inicio + static_cast<int>(std::ceil((alvo - base) / passo));
}

std::string JustificaColunas(std::string_view texto, double largura, const report::Font& fonte) {
  const auto preenchido = [&](int caracteres) { return DistribuiEspacos(texto, caracteres); };
  const auto medida = [&](int n) { return report::textWidth(preenchido(n), fonte); };
  // Each character more is one blank more.
  const int inicio = static_cast<int>(texto.size());
  const int palpite =
      PalpiteComprimento(inicio, medida(inicio), report::textWidth(" ", fonte), largura);
  // The search gives the first length that reaches largura, and one less is the longest still
  // under it: 48 found means the text is filled to 47. A text that already reaches the width gives
  // inicio - 1, so DistribuiEspacos must accept a count below the text's own length.
  return preenchido(MenorComprimento(inicio, largura, medida, palpite) - 1);
}

void AjustaFonteMemo(report::Memo& memo, double largura, int minimo) {
  memo.font = report::shrinkToFit(memo.font, memo.text, largura, std::max(1, minimo));
}

TBxNFeDANFCeReportFr::TBxNFeDANFCeReportFr(const TBxNFeDANFCeReport& danfe, const TNFe& nfe,
                                           bool semItens, TRelatorioDANFCe relatorio)
    : danfe_(danfe),
      nfe_(nfe),
      semItens_(semItens),
      relatorio_(relatorio),
      qrCode_(danfe.ConteudoQRCodeNFCe(nfe)) {
  // The whole layout happens during construction, so the printer's options must be set beforehand.
  // A document without its own QR text needs the bound component already in the initialisers
  // above, and an exception from there leaves no form.
  if (relatorio == TRelatorioDANFCe::rlCancelamento) {
    MontaCancelamento();
  } else {
    MontaVenda();
  }
}

report::Report& TBxNFeDANFCeReportFr::Relatorio() {
  // Must choose by the same test as the constructor, which lays out only one of the two reports.
  return relatorio_ == TRelatorioDANFCe::rlCancelamento ? rlCancelamento : rlVenda;
}

void TBxNFeDANFCeReportFr::Geometria(report::Report& relatorio) {
  DefineBobina(relatorio, danfe_.LarguraBobina, danfe_);
  // Read back only after DefineBobina has given the report its width; both layouts depend on the
  // value.
  largura_ = relatorio.contentWidth();
}

std::string TBxNFeDANFCeReportFr::EnderecoEmitente() const {
  const nfe::TenderEmit& endereco = nfe_.Emit.EnderEmit;
  // Each later part brings its own separator, so a missing one leaves no stray mark: without xCpl
  // the text reads "Rua A, 10 Centro - Curitiba - PR". A CEP of 0 counts as absent.
  std::string texto = endereco.xLgr;
  if (!endereco.nro.empty()) texto += ", " + endereco.nro;
  if (!endereco.xCpl.empty()) texto += " " + endereco.xCpl;
  if (!endereco.xBairro.empty()) texto += " " + endereco.xBairro;
  if (!endereco.xMun.empty()) texto += " - " + endereco.xMun;
  if (!endereco.UF.empty()) texto += " - " + endereco.UF;
  if (endereco.CEP > 0) texto += " " + FormataCEP(endereco.CEP);
  if (!endereco.fone.empty()) texto += " Fone: " + FormataTelefone(endereco.fone);
  // The state goes along because the format of a state registration differs from state to state.
  if (!nfe_.Emit.IE.empty()) texto += " I.E.: " + FormataIE(nfe_.Emit.IE, endereco.UF);
  return texto;
}

std::string TBxNFeDANFCeReportFr::DocumentosEmitente() const {
  const nfe::TEmit& emit = nfe_.Emit;
  std::string texto = "CNPJ:" + emit.CNPJCPF;
  if (!emit.IE.empty()) texto += " IE:" + emit.IE;
  if (!emit.IM.empty()) texto += " IM:" + emit.IM;
  return texto;
}

std::string TBxNFeDANFCeReportFr::EnderecoConsumidor() const {
  const nfe::TenderDest& endereco = nfe_.Dest.EnderDest;
  std::string texto;
  for (const std::string* parte :
       {&endereco.xLgr, &endereco.nro, &endereco.xCpl, &endereco.xBairro, &endereco.xMun}) {
    // Parts that are blank after trimming are skipped and the separator goes only between two kept
    // ones: " Rua A ", "" and "10" give "Rua A 10".
    const std::string_view aparada = trimView(*parte);
    if (aparada.empty()) continue;
    if (!texto.empty()) texto += ' ';
    texto += aparada;
  }
  return texto;
}

bool TBxNFeDANFCeReportFr::ConsumidorIdentificado() const {
  return !nfe_.Dest.idEstrangeiro.empty() || !nfe_.Dest.CNPJCPF.empty();
}

bool TBxNFeDANFCeReportFr::Homologacao() const {
  return nfe_.Ide.tpAmb == TpcnTipoAmbiente::taHomologacao;
}

bool TBxNFeDANFCeReportFr::ContingenciaSemProtocolo() const {
  // A protocol number made only of blanks counts as none.
  return nfe_.Ide.tpEmis != TpcnTipoEmissao::teNormal && trimView(nfe_.procNFe.nProt).empty();
}

void TBxNFeDANFCeReportFr::QRCode(report::Container& onde, const std::string& nome) const {
  auto& painel = onde.add<report::Panel>(QRectF(0, 0, 0, kAlturaQRCode));
  painel.align = report::Align::Top;
  QRCodeEm(painel, nome);
}

// Scaled to the panel's height, centred, its modules kept sharp.
report::ImageBox& TBxNFeDANFCeReportFr::QRCodeEm(report::Container& painel,
                                                 const std::string& nome) const {
  auto& imagem = painel.add<report::ImageBox>(
      QRectF(0, 0, 0, kAlturaQRCode), report::DesenhaQRCode(qrCode_, QRCodeEncoding::Utf8Bom));
  imagem.name = nome;
  imagem.align = report::Align::Client;
  imagem.stretch = imagem.proportional = imagem.center = true;
  return imagem;
}

void TBxNFeDANFCeReportFr::URLConsulta(report::Container& onde, std::string texto,
                                       const report::Font& fonte, double largura) const {
  AjustaFonteMemo(Paragrafo(onde, std::move(texto), fonte, report::TextAlign::Center), largura,
                  kMenorFonteURL);
}

void TBxNFeDANFCeReportFr::ChaveDeAcessoOuNaoEnviada(report::Container& onde) const {
  // A cStat of 0 means no answer was read. In contingency the key prints even so, because the
  // DANFE is then handed over before authorisation; with normal emission any other status, a
  // rejection included, also prints the key.
  const bool naoEnviada = nfe_.Ide.tpEmis == TpcnTipoEmissao::teNormal && nfe_.procNFe.cStat == 0;
  report::Label& chave = LinhaTexto(onde,
                                    naoEnviada ? ansi("NFC-E NÃO ENVIADA PARA SEFAZ")
                                               : FormataChaveAcesso(ApenasDigitos(nfe_.infNFe.ID)),
                                    report::Font(9), report::TextAlign::Center);
  if (naoEnviada) chave.font.color = Qt::red;
}

std::string TBxNFeDANFCeReportFr::LinhaSistema() const {
  // The cancellation footer aligns this line to the right, so the trailing blanks hold the text
  // off the edge.
  if (danfe_.Sistema.empty()) return std::string(TBxDFeReport::kSistemaPadrao) + "  ";
  return danfe_.Sistema + "        ";
}

}  // namespace bobinix
