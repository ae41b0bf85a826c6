/*
 * Lets the user pick the system printer and the fiscal logo through the dialogs it is given, and
 * shows both choices in the tab. The constructor lays out the controls and connects the two
 * pickers. A picked logo goes from path to preview to size check, and is taken out again when it
 * is too large. A path already in the field goes through CarregarImagem instead, without that
 * check.
 */
#include "app/AbaExtrato.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "app/Controles.h"
#include "app/ImagemArquivo.h"
#include "report/QtText.h"

namespace bobinix::app {
namespace {

constexpr int kLarguraMaximaLogo = 92;
constexpr int kAlturaMaximaLogo = 65;

}  // namespace

// Both limits must be exceeded: 93 × 66 is too large, while 92 × 65 and 300 × 65 are accepted.
bool LogotipoGrandeDemais(QSize tamanho) {
  return tamanho.width() > kLarguraMaximaLogo && tamanho.height() > kAlturaMaximaLogo;
}

// Only a reference to dialogos is kept, so it must outlive the tab.
AbaExtrato::AbaExtrato(Dialogos& dialogos)
    : CheckPreview(NovaCaixa("CheckPreview", QStringLiteral("Mostrar Preview"))),
      CheckConfig(NovaCaixa("CheckConfig", QStringLiteral("Mostrar Config. Impressora"))),
      chkCodigoBarra(NovaCaixa("chkCodigoBarra", QStringLiteral("Usar Código de Barras"))),
      CheckColuna(NovaCaixa("CheckColuna", QStringLiteral("Diminuir colunas(SAT)"))),
      cbImpressao(
          NovaLista("cbImpressao", {QStringLiteral("Completo"), QStringLiteral("Resumido")}, 0)),
      edtImpressora(NovaEdicao("edtImpressora")),
      btnSelecionar(NovoBotao("btnSelecionar", QStringLiteral("Selecionar"))),
      edtImagem(NovaEdicao("edtImagem")),
      btnProcurar(NovoBotao("btnProcurar", QStringLiteral("Procurar"))),
      imgLogotipo(new QLabel),
      btnTesteCodBarras(NovoBotao("btnTesteCodBarras", QStringLiteral("Testar Cód Barra"))),
      dialogos_(dialogos) {
  setObjectName(QStringLiteral("tabExtrato"));
  edtImpressora->setEnabled(false);  // shown only: the printer is chosen in the dialog
  imgLogotipo->setObjectName(QStringLiteral("imgLogotipo"));
  // 100 × 73 in all: a logo of 92 × 65 keeps 4 pixels on each side, which leaves room for the
  // frame.
  imgLogotipo->setFixedSize(kLarguraMaximaLogo + 8, kAlturaMaximaLogo + 8);
  imgLogotipo->setFrameShape(QFrame::StyledPanel);
  imgLogotipo->setAlignment(Qt::AlignCenter);

  auto* grupo = new QGroupBox(QStringLiteral("Configuração"));
  auto* grade = new QGridLayout(grupo);
  grade->addWidget(CheckPreview, 0, 0, 1, 3);
  grade->addWidget(CheckConfig, 1, 0, 1, 3);
  grade->addWidget(chkCodigoBarra, 2, 0, 1, 3);
  // Aligned to the top so that the box does not drift to the middle of a row made taller by the
  // note beside it.
  grade->addWidget(CheckColuna, 3, 0, 1, 2, Qt::AlignTop);
  grade->addWidget(NotaVermelha({QStringLiteral("ATENÇÃO!!!"), QStringLiteral("Opção de colunas"),
                                 QStringLiteral("somente para "), QStringLiteral("impressoras"),
                                 QStringLiteral("EPSON")}),
                   3, 2);
  grade->addWidget(new QLabel(QStringLiteral("Tipo de impressão")), 4, 0, 1, 3);
  grade->addWidget(cbImpressao, 5, 0, 1, 2);
  grade->addWidget(new QLabel(QStringLiteral("Impressora")), 6, 0, 1, 3);
  grade->addWidget(edtImpressora, 7, 0, 1, 2);
  grade->addWidget(btnSelecionar, 7, 2);
  grade->addWidget(new QLabel(QStringLiteral("Arq. Logotipo")), 8, 0, 1, 3);
  grade->addWidget(edtImagem, 9, 0, 1, 2);
  grade->addWidget(btnProcurar, 9, 2);
  grade->addWidget(imgLogotipo, 10, 0, 1, 2);
  grade->addWidget(btnTesteCodBarras, 10, 2, Qt::AlignBottom);
  grade->addWidget(NotaVermelha({QStringLiteral("ATENÇÃO!!!"),
                                 QStringLiteral("Imagem do logotipo deve ser do tipo JPG"),
                                 QStringLiteral("Dimensões máximas permitidas: 92x65")}),
                   11, 0, 1, 3);

  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(grupo);
  coluna->addStretch();

  QObject::connect(btnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
  QObject::connect(btnSelecionar, &QPushButton::clicked, this, [this] { btnSelecionarClick(); });
}

void AbaExtrato::btnProcurarClick() {
  const auto arquivo = dialogos_.AbrirImagem(
      QStringLiteral("JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg"));
  // With no file chosen, the field and the preview stay as they were.
  if (!arquivo) return;
  MostrarTexto(*edtImagem, *arquivo);
  ComCaixaDeErro(dialogos_, [&] {
    const QImage imagem = LerImagem(report::fromQString(*arquivo));
    MostrarImagem(*imgLogotipo, imagem);
    if (!LogotipoGrandeDemais(imagem.size())) return;
    // Path and picture are already on show at this point, so refusing the logo means clearing
    // both; otherwise the field would still name a picture over the limit.
    edtImagem->clear();
    imgLogotipo->clear();
    dialogos_.Mostrar(Dialogos::Icone::Erro, QStringLiteral("Erro"),
                      QStringLiteral("Imagem maior que o permitido"));
  });
}

void AbaExtrato::btnSelecionarClick() {
  // Without a chosen printer the field keeps its old text. Being disabled stops the user from
  // typing, not the code from writing.
  if (const auto impressora = dialogos_.EscolherImpressora())
    MostrarTexto(*edtImpressora, *impressora);
}

// There is no ComCaixaDeErro here, so an exception while reading goes to the caller. A file that
// does not exist leaves the preview unchanged.
void AbaExtrato::CarregarImagem() {
  const std::string caminho = report::fromQString(edtImagem->text());
  if (ArquivoExiste(caminho)) MostrarImagem(*imgLogotipo, LerImagem(caminho));
}

}  // namespace bobinix::app
