#include "dfe/BandasRelatorio.h"

#include <algorithm>

#include "report/TextMetrics.h"

namespace bobinix {
namespace {

// Rules are drawn through the middle of a strip this high.
constexpr double kAlturaTraco = 3;

}  // namespace

report::Band& Ajustada(report::Band& banda, std::string nome) {
  banda.name = std::move(nome);
  banda.autoSize = true;
  return banda;
}

report::Label& LinhaTexto(report::Container& onde, std::string texto, const report::Font& fonte,
                          report::TextAlign alinhamento) {
  auto& linha = onde.add<report::Label>(std::move(texto), QRectF(), fonte, alinhamento);
  linha.align = report::Align::Top;
  linha.autoSize = true;  // one line's height
  return linha;
}

report::Memo& Paragrafo(report::Container& onde, std::string texto, const report::Font& fonte,
                        report::TextAlign alinhamento) {
  auto& memo = onde.add<report::Memo>(QRectF(), fonte, alinhamento);
  memo.text = std::move(texto);
  memo.align = report::Align::Top;
  return memo;
}

report::Panel& Espaco(report::Container& onde, double altura) {
  auto& espaco = onde.add<report::Panel>(QRectF(0, 0, 0, altura));
  espaco.align = report::Align::Top;
  return espaco;
}

report::Rule& Traco(report::Container& onde, report::RuleStyle estilo) {
  auto& traco = onde.add<report::Rule>(QRectF(0, 0, 0, kAlturaTraco), 1, estilo);
  traco.align = report::Align::Top;
  return traco;
}

RotuloValor RotuloEValor(report::Container& onde, std::string rotulo, std::string valor,
                         const report::Font& fonteRotulo, const report::Font& fonteValor) {
  auto& linha = onde.add<report::Panel>();
  linha.align = report::Align::Top;
  linha.autoSize = true;
  // Both fill the line, each drawn at its own side.
  auto& esquerda = linha.add<report::Label>(std::move(rotulo), QRectF(), fonteRotulo);
  auto& direita =
      linha.add<report::Label>(std::move(valor), QRectF(), fonteValor, report::TextAlign::Right);
  for (report::Label* texto : {&esquerda, &direita}) {
    texto->align = report::Align::Client;
    texto->autoSize = true;
  }
  return {linha, esquerda, direita};
}

void RotuloAntesDoValor(report::Container& onde, std::string rotulo, std::string valor,
                        double larguraRotulo, const report::Font& fonteRotulo,
                        const report::Font& fonteValor) {
  auto& linha = onde.add<report::Panel>();
  linha.align = report::Align::Top;
  linha.autoSize = true;
  const double altura = std::max(report::lineHeight(fonteRotulo), report::lineHeight(fonteValor));
  linha.add<report::Label>(std::move(rotulo), QRectF(0, 0, larguraRotulo, altura), fonteRotulo,
                           report::TextAlign::Right);
  auto& texto =
      linha.add<report::Label>(std::move(valor), QRectF(larguraRotulo, 0, 0, altura), fonteValor);
  texto.autoSize = true;
}

}  // namespace bobinix
