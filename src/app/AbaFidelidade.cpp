/*
 * Lets the user pick the loyalty logo and previews it, next to the fields for its size, the tag
 * help for the footers and the test buttons. The constructor builds the grid and connects only the
 * logo picker. Picking a file and loading the path already in the field end in the same preview
 * label, but only the picker wraps the reading in ComCaixaDeErro.
 */
#include "app/AbaFidelidade.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "app/Controles.h"
#include "app/ImagemArquivo.h"
#include "report/QtText.h"

namespace bobinix::app {

// The tab does not own dialogos and uses it on later clicks, so it must live longer than the tab.
AbaFidelidade::AbaFidelidade(Dialogos& dialogos)
    : edtLogoFidel(NovaEdicao("edtLogoFidel")),
      btnBuscaImgFidel(NovoBotao("btnBuscaImgFidel", QStringLiteral("Procurar"))),
      imgFidelidade(new QLabel),
      edtImgFidelAlt(NovaEdicao("edtImgFidelAlt")),
      edtImgFidelComp(NovaEdicao("edtImgFidelComp")),
      chkCentralizar(NovaCaixa("chkCentralizar", QStringLiteral("Centralizar"))),
      Button1(NovoBotao("Button1", QStringLiteral("Testar Cupom"))),
      Button2(NovoBotao("Button2", QStringLiteral("Testar Resgate"))),
      btnBeneficio(NovoBotao("btnBeneficio", QStringLiteral("Testar Beneficio"))),
      dialogos_(dialogos) {
  setObjectName(QStringLiteral("tabFidelidade"));
  imgFidelidade->setObjectName(QStringLiteral("imgFidelidade"));
  imgFidelidade->setFixedSize(220, 90);
  // The label stretches its pixmap to fill 220 × 90 without keeping the proportions, so a pixmap
  // of 440 × 90 shows at half its width. The preview therefore says nothing about the printed
  // shape.
  imgFidelidade->setScaledContents(true);
  imgFidelidade->setAlignment(Qt::AlignCenter);
  imgFidelidade->setAttribute(Qt::WA_TranslucentBackground);

  auto* grade = new QGridLayout(this);
  grade->addWidget(new QLabel(QStringLiteral("Arq. Logotipo Fidelidade")), 0, 0, 1, 4);
  grade->addWidget(edtLogoFidel, 1, 0, 1, 3);
  grade->addWidget(btnBuscaImgFidel, 1, 3);
  grade->addWidget(imgFidelidade, 2, 0, 1, 4, Qt::AlignHCenter);
  grade->addWidget(new QLabel(QStringLiteral("Altura")), 3, 0);
  grade->addWidget(edtImgFidelAlt, 3, 1);
  grade->addWidget(new QLabel(QStringLiteral("Comprimento")), 3, 2);
  grade->addWidget(edtImgFidelComp, 3, 3);
  grade->addWidget(chkCentralizar, 4, 0, 1, 4);
  // One label holds all five lines. QLabel guesses the format from the text, and with square
  // brackets only it stays plain text, where the line breaks count; as rich text they would
  // collapse into spaces.
  grade->addWidget(new QLabel(QStringList{QStringLiteral("Para Configurar a Impressão dos dois "
                                                         "Rodapés"),
                                          QStringLiteral("Colocar no texto enviado para a "
                                                         "impressão::"),
                                          QStringLiteral("Fonte Bold/Itálica  = [NEG] e ou [ITA]"),
                                          QStringLiteral("Fonte Alinhamento  = "
                                                         "[CEN]ou[DIR]ou[ESQ]ou[JUS]"),
                                          QStringLiteral("Fonte Tamanho = [FONTE08/]")}
                                  .join(u'\n')),
                   5, 0, 1, 4);
  // This layout starts without a parent; the buttons become children of the tab when addLayout
  // puts it into the grid.
  auto* testes = new QHBoxLayout;
  testes->addWidget(Button1);
  testes->addWidget(Button2);
  testes->addWidget(btnBeneficio);
  grade->addLayout(testes, 6, 0, 1, 4);
  grade->addWidget(NotaVermelha({QStringLiteral("ATENÇÃO!!!"),
                                 QStringLiteral("Imagem do logotipo deve ser do tipo JPG, "),
                                 QStringLiteral("JPEG ou PNG.")}),
                   7, 0, 1, 4);
  // Row 8 is empty and takes all the spare height, which keeps rows 0 to 7 together at the top.
  grade->setRowStretch(8, 1);

  QObject::connect(btnBuscaImgFidel, &QPushButton::clicked, this,
                   [this] { btnBuscaImgFidelClick(); });
}

void AbaFidelidade::btnBuscaImgFidelClick() {
  const auto arquivo = dialogos_.AbrirImagem(
      QStringLiteral("JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|PNG Image "
                     "File (*.png)|*.png"));
  if (!arquivo) return;
  // Written before the file is read, so the field names the new choice even if reading it then
  // throws.
  MostrarTexto(*edtLogoFidel, *arquivo);
  ComCaixaDeErro(dialogos_,
                 [&] { MostrarImagem(*imgFidelidade, LerImagem(report::fromQString(*arquivo))); });
}

void AbaFidelidade::CarregarImagem() {
  const std::string caminho = report::fromQString(edtLogoFidel->text());
  if (ArquivoExiste(caminho)) {
    MostrarImagem(*imgFidelidade, LerImagem(caminho));
  } else {
    // Without this the label would go on showing the logo of an earlier path.
    imgFidelidade->clear();
  }
}

}  // namespace bobinix::app
