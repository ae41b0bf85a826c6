#include "nfce/NFeDANFeESCPOSBlocos.h"

#include <algorithm>

#include "base/Ansi.h"
#include "format/DateFormat.h"
#include "format/DocumentNumbers.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/NFe.h"
#include "nfce/NFeDANFeESCPOS.h"
#include "posprinter/PosPrinter.h"
#include "posprinter/TextoLiteral.h"

namespace bobinix {
namespace {

constexpr std::string_view kCRLF = "\r\n";

// Lines as a list of lines counts them: a last line without its break
// counts too.
int ContaLinhas(std::string_view texto) {
  // "a\r\nb" has one break and an open last line, so 2; "a\r\n" gives 1 and an empty text 0. The
  // side-by-side layouts size their regions from this count.
  int linhas = 0;
  for (size_t pos = texto.find(kCRLF); pos != std::string_view::npos;
       pos = texto.find(kCRLF, pos + kCRLF.size())) {
    ++linhas;
  }
  return linhas + (texto.empty() || texto.ends_with(kCRLF) ? 0 : 1);
}

std::string Junta(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& linha : linhas) {
    // The break goes between lines, so the result has none at its end and an empty list gives an
    // empty text.
    if (!texto.empty()) texto += kCRLF;
    texto += linha;
  }
  return texto;
}

// Keeps the separator together with its text: "Sala 2" with " " gives "Sala 2 ", while a blank
// text gives nothing and leaves no double space.
std::string SeNaoVazio(std::string_view texto, std::string_view depois) {
  return Vazio(texto) ? std::string() : trim(texto) + std::string(depois);
}

// The emitter's documents, as both headers print them.
std::string CNPJEmitente(const nfe::TEmit& emit) {
  return TextoLiteral(FormataCNPJ(emit.CNPJCPF));
}
std::string IEEmitente(const nfe::TEmit& emit) {
  return TextoLiteral(FormataIE(emit.IE, emit.EnderEmit.UF));
}
std::string Telefone(const nfe::TenderEmit& ender) {
  return TextoLiteral(FormataTelefone(ender.fone));
}

}  // namespace

// The condensed column count is read once here, and the blocks wrap their condensed text to it.
BlocosDANFeESCPOS::BlocosDANFeESCPOS(const TBxNFeDANFeESCPOS& danfe, TBxPosPrinter& driver)
    : danfe_(danfe), driver_(driver), W_(driver.ColunasCondensado()) {}

void BlocosDANFeESCPOS::Adiciona(std::string linha) {
  driver_.Buffer().Add(std::move(linha));
}

void BlocosDANFeESCPOS::Adiciona(const std::vector<std::string>& linhas) {
  for (const std::string& linha : linhas) Adiciona(linha);
}

bool BlocosDANFeESCPOS::TemModoPagina() const {
  const std::vector<std::string>& semSuporte = driver_.TagsSemSuporte();
  // The driver lists the tags it lacks, so page mode is available when "<mp>" is not in that list.
  return std::ranges::find(semSuporte, "<mp>") == semSuporte.end();
}

void BlocosDANFeESCPOS::Emitente(const TNFe& nfe) {
  if (danfe_.ImprimeLogoLateral && TemModoPagina()) {
    EmitenteLateral(nfe);
  } else {
    EmitenteNormal(nfe);
  }
}

void BlocosDANFeESCPOS::EmitenteNormal(const TNFe& nfe) {
  const nfe::TEmit& emit = nfe.Emit;
  const nfe::TenderEmit& ender = emit.EnderEmit;
  Adiciona("</zera></ce></logo>");
  if (danfe_.ImprimeNomeFantasia && !Vazio(emit.xFant))
    Adiciona("</ce><c><n>" + TextoLiteral(emit.xFant) + "</n>");
  Adiciona("</ce><c>CNPJ: " + CNPJEmitente(emit) + " <n>" + TextoLiteral(emit.xNome) + "</n>");
  Adiciona("<c>" + QuebraTexto(TextoLiteral(trim(ender.xLgr) + ", " + trim(ender.nro) + " " +
                                            trim(ender.xCpl) + " " + trim(ender.xBairro) + " " +
                                            trim(ender.xMun) + "-" + trim(ender.UF)) +
                                   " " + FormataCEP(ender.CEP),
                               W_));
  const std::string ie = "I.E.: " + IEEmitente(emit);
  if (Vazio(ender.fone)) {
    Adiciona("</ce></fn><c>" + ie);
  } else {
    Adiciona("</ce></fn><c>Fone: <n>" + Telefone(ender) + "</n> " + ie);
  }
}

// The stored logo in a region at the left, the emitter's texts in one at the
// right.
void BlocosDANFeESCPOS::EmitenteLateral(const TNFe& nfe) {
  const nfe::TEmit& emit = nfe.Emit;
  const nfe::TenderEmit& ender = emit.EnderEmit;
  const int metade = W_ / 2;
  std::string lado = "<c>";
  if (danfe_.ImprimeNomeFantasia && !Vazio(emit.xFant)) {
    lado += QuebraTexto("<n>" + TextoLiteral(emit.xFant) + " </n>", metade);
  }
  lado += QuebraTexto("<n>" + TextoLiteral(emit.xNome) + "</n> CNPJ:" + CNPJEmitente(emit) +
                          " IE:" + IEEmitente(emit),
                      metade);
  const std::string nro = Vazio(ender.nro) ? "" : ", " + trim(ender.nro);
  const std::string fone = Vazio(ender.fone) ? "" : "<n>" + Telefone(ender) + "</n>";
  // Trimmed before it is made literal: a trim takes a literal "<" for a blank.
  const std::string local =
      trim(trim(ender.xLgr) + nro + " " + SeNaoVazio(ender.xCpl, " ") +
           SeNaoVazio(ender.xBairro, " ") + trim(ender.xMun) + "-" + trim(ender.UF));
  const std::string endereco = TextoLiteral(local) + (fone.empty() ? "" : " " + fone);
  lado += std::string(kCRLF) + QuebraTexto(endereco, metade);
  const int altura = std::max(driver_.AlturaLinhasTexto(ContaLinhas(lado)), 250);
  Adiciona("</zera><mp>" + driver_.TagsRegiaoModoPagina(0, 0, altura, 270) + "</logo>");
  Adiciona(driver_.TagsRegiaoModoPagina(270, 0, altura, 325) + lado + "</mp>");
}

void BlocosDANFeESCPOS::Rodape() {
  if (!danfe_.Sistema.empty()) Adiciona("</ce><c>" + danfe_.Sistema);
  if (!danfe_.Site.empty()) Adiciona("</ce><c>" + danfe_.Site);
  // Imprime calls this block last, so the cut or the paper feed comes after the whole receipt.
  Adiciona(driver_.CortaPapel ? "</corte>" : "</pular_linhas>");
}

// The font's columns as the print starts: every DANFE opens with </zera>,
// which puts the normal font back. The driver's ColunasAtuais at this point
// is what the previous print left, and would make the same document take
// the other form from one print to the next.
void BlocosDANFeESCPOS::ConsumidorEQRCode(const TNFe& nfe, const std::string& qrCode) {
  if (danfe_.ImprimeQRCodeLateral && driver_.ColunasFonteNormal >= 48 && TemModoPagina()) {
    ConsumidorLateral(nfe, qrCode);
  } else {
    ConsumidorNormal(nfe, qrCode);
  }
}

void BlocosDANFeESCPOS::ConsumidorNormal(const TNFe& nfe, const std::string& qrCode) {
  Adiciona(Consumidor(nfe, W_));
  Adiciona(Identificacao(nfe, W_, false));
  if (!Vazio(nfe.InfAdic.infAdFisco)) {
    Adiciona("<c>" + replaceAll(TextoLiteral(nfe.InfAdic.infAdFisco), ";", kCRLF));
  }
  const std::string mensagem = MensagemFiscal(nfe, ' ');
  if (!Vazio(mensagem)) Adiciona(mensagem);
  Adiciona(TagsQRCode(qrCode));
}

// The QR symbol in a region at the left, consumer and identification in one
// at the right, both as tall as the taller of the two.
void BlocosDANFeESCPOS::ConsumidorLateral(const TNFe& nfe, const std::string& qrCode) {
  Adiciona(" ");
  const int metade = W_ / 2;
  std::string lado(kCRLF);
  for (const std::string& linha : Consumidor(nfe, metade)) lado += linha + std::string(kCRLF);
  // Identificacao ends its last line with a break, so the message starts on a new one. Passing
  // nullopt asks for the narrow form of the message.
  lado += Identificacao(nfe, metade, true) + MensagemFiscal(nfe, std::nullopt);
  const int alturaQRCode = driver_.AlturaSimboloQRCode(qrCode);
  const int altura = std::max(driver_.AlturaLinhasTexto(ContaLinhas(lado)), alturaQRCode);
  // Moves a small symbol away from the left edge: height 200 gives (270 - 100) / 2 = 85, and the
  // region is then 270 - 85 = 185 wide. From height 540 on the result is 0, as max stops it from
  // going negative.
  const int esquerda = std::max(0, 270 - alturaQRCode / 2) / 2;
  Adiciona("<mp>" + driver_.TagsRegiaoModoPagina(esquerda, 0, altura, 270 - esquerda) +
           TagsQRCode(qrCode));
  Adiciona(driver_.TagsRegiaoModoPagina(270, 0, altura, 325) + lado + "</mp>");
}

// The consumer's document and name, or the name alone; "not identified"
// only without either.
std::vector<std::string> BlocosDANFeESCPOS::Consumidor(const TNFe& nfe, int largura) const {
  const nfe::TDest& dest = nfe.Dest;
  const std::string nome = TextoLiteral(trim(dest.xNome));
  std::vector<std::string> linhas;
  if (!dest.idEstrangeiro.empty() || !dest.CNPJCPF.empty()) {
    linhas = {"</ce><c><n>" + QuebraTexto(DocumentoConsumidor(dest), largura) + "</n> ",
              QuebraTexto(nome, largura)};
  } else if (!nome.empty()) {
    linhas = {"</ce><c>" + QuebraTexto(nome, largura)};
  } else {
    return {"<c>" + ansi("CONSUMIDOR NÃO IDENTIFICADO")};
  }
  const nfe::TenderDest& ender = dest.EnderDest;
  const std::string nro = ender.xLgr.empty() ? "" : ender.nro;
  const std::string endereco = trim(ender.xLgr + " " + nro + " " + ender.xCpl + " " +
                                    ender.xBairro + " " + ender.xMun + " " + ender.UF);
  if (!endereco.empty()) linhas.push_back("<c>" + QuebraTexto(TextoLiteral(endereco), largura));
  return linhas;
}

std::string BlocosDANFeESCPOS::DocumentoConsumidor(const nfe::TDest& dest) {
  if (!dest.idEstrangeiro.empty()) {
    return "CONSUMIDOR - Id. Estrangeiro " + TextoLiteral(dest.idEstrangeiro);
  }
  if (trim(dest.CNPJCPF).size() < 12) {
    return "CONSUMIDOR - CPF " + TextoLiteral(FormataCPF(dest.CNPJCPF));
  }
  return "CONSUMIDOR - CNPJ " + TextoLiteral(FormataCNPJ(dest.CNPJCPF));
}

std::string BlocosDANFeESCPOS::Identificacao(const TNFe& nfe, int largura, bool lateral) const {
  // In the side column each part gets a line of its own.
  const auto separa = [lateral](std::string_view texto) {
    return replaceAll(texto, "|", lateral ? kCRLF : " ");
  };
  const nfe::TIde& ide = nfe.Ide;
  const std::string nProt = trim(nfe.procNFe.nProt);
  std::string via;
  if (nProt.empty()) via = danfe_.CopiaConsumidor ? "|Via Consumidor" : "|Via Empresa";
  std::string texto = "</ce><c><n>" +
                      QuebraTexto(separa(ansi("NFC-e nº ") + ZerosEsquerda(ide.nNF, 9) +
                                         ansi(" Série ") + ZerosEsquerda(ide.serie, 3) + "|" +
                                         DataHoraDANFe(ide.dhEmi) + "</n>" + via),
                                  largura) +
                      std::string(kCRLF);
  const bool offlineSemProtocolo = ide.tpEmis == TpcnTipoEmissao::teOffLine && nProt.empty();
  if (!offlineSemProtocolo) {
    texto += separa("<c><n>" + ansi("Protocolo de Autorização:") + "</n>|") + TextoLiteral(nProt) +
             std::string(kCRLF);
    if (nfe.procNFe.dhRecbto != 0) {
      texto +=
          separa(ansi("<c><n>Data de Autorização</n>|") + DataHoraDANFe(nfe.procNFe.dhRecbto)) +
          std::string(kCRLF);
    }
  }
  return texto + "</fn>";
}

// preenchimento has two roles: its presence selects the full-width form, and its character pads
// the centred line. The test-environment and contingency notices are independent, so a document
// can carry both.
std::string BlocosDANFeESCPOS::MensagemFiscal(const TNFe& nfe,
                                              std::optional<char> preenchimento) const {
  std::vector<std::string> linhas;
  if (nfe.Ide.tpAmb == TpcnTipoAmbiente::taHomologacao) {
    linhas.push_back("</ce><c><n>" +
                     QuebraTexto(ansi("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"),
                                 preenchimento ? W_ : W_ / 2) +
                     "</n>");
  }
  if (nfe.Ide.tpEmis != TpcnTipoEmissao::teNormal && Vazio(nfe.procNFe.nProt)) {
    const std::string contingencia = ansi("EMITIDA EM CONTINGÊNCIA");
    const std::string pendente = ansi("Pendente de autorização");
    if (preenchimento) {
      linhas.push_back("</ce></fn><e><n>" + QuebraTexto(contingencia, driver_.ColunasExpandido()) +
                       "</n></e>");
      // Here the text is padded to the full width; the narrow form below relies on the centring
      // tag, since W_ would overflow the side column.
      linhas.push_back("<c><n>" + Centraliza(pendente, W_, *preenchimento) + "</n>");
    } else {
      linhas.push_back("</ce></fn><n>" + QuebraTexto(contingencia, driver_.ColunasFonteNormal / 2) +
                       "</n>");
      linhas.push_back("</ce><c><n>" + pendente + "</n>");
    }
  }
  return Junta(linhas);
}

std::string BlocosDANFeESCPOS::TagsQRCode(const std::string& qrCode) const {
  const int modulo = std::min(4, driver_.ConfigQRCode.LarguraModulo());
  return "<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode_largura>" +
         std::to_string(modulo) + "</qrcode_largura><qrcode>" + TextoLiteral(qrCode) + "</qrcode>";
}

void BlocosDANFeESCPOS::QRCodeComProtocolo(const TNFe& nfe, const std::string& qrCode) {
  Adiciona("</fn></linha_simples>");
  Adiciona("</ce>Consulta via leitor de QR Code");
  Adiciona(TagsQRCode(qrCode));
  Adiciona("<c>" + ansi("Protocolo de Autorização"));
  Adiciona("<c>" + TextoLiteral(trim(nfe.procNFe.nProt)) + " " +
           DataHoraDANFe(nfe.procNFe.dhRecbto) + "</fn>");
  Adiciona("</linha_simples>");
}

void BlocosDANFeESCPOS::Campos(const std::vector<std::pair<std::string, std::string>>& campos,
                               int coluna) {
  std::string prefixo = "</fn></ae>";
  for (const auto& [rotulo, valor] : campos) {
    Adiciona(prefixo + PreencheDireita(rotulo, coluna) + TextoLiteral(valor));
    prefixo.clear();
  }
}

}  // namespace bobinix
