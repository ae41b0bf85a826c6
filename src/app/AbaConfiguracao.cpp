/*
 * Builds the settings tab from two groups of the same shape, one for NFC-e and one for SAT. Each
 * group takes the names of its controls from a constant table, and the tab then stacks the groups
 * under their red notes. A click on a receipt printer box goes through the tab's handler to the
 * group it belongs to and leaves the other group untouched.
 */
#include "app/AbaConfiguracao.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "app/Controles.h"

namespace bobinix::app {
namespace {

// The strings follow the order of the fields of Nomes; all are const char*, so two swapped entries
// would still compile and name the wrong controls. The title and the caption are read as Latin-1,
// so they must stay ASCII.
const GrupoDocumento::Nomes kNFCe{
    "NFC-e",         "edtMrgSupNFCe",   "edtMrgInfNFCe", "edtMrgEsqNFCe", "edtMrgDirNFCe",
    "edtBobinaNFCe", "CheckNFCeESCPOS", "Imp. ESCPOS",   "cbMarcaNFCE",   "edtNFCeESCPOS"};
const GrupoDocumento::Nomes kSAT{"SAT",          "edtMrgSupSat", "edtMrgInfSat",   "edtMrgEsqSat",
                                 "edtMrgDirSat", "edtBobinaSat", "CheckSatESCPOS", "Imp.ESCPOS",
                                 "cbMarcaSat",   "edtSatESCPOS"};

}  // namespace

GrupoDocumento::GrupoDocumento(const Nomes& nomes)
    : grupo(new QGroupBox(QString::fromLatin1(nomes.titulo))),
      margemSuperior(NovaEdicao(nomes.margemSuperior)),
      margemInferior(NovaEdicao(nomes.margemInferior)),
      margemEsquerda(NovaEdicao(nomes.margemEsquerda)),
      margemDireita(NovaEdicao(nomes.margemDireita)),
      largura(NovaEdicao(nomes.largura)),
      impressoraRecibo(
          NovaCaixa(nomes.impressoraRecibo, QString::fromLatin1(nomes.legendaImpressoraRecibo))),
      marca(NovaLista(nomes.marca, {QStringLiteral("Epson"), QStringLiteral("Bematech")}, 1)),
      caminho(NovaEdicao(nomes.caminho)) {
  auto* formulario = new QFormLayout(grupo);
  formulario->addRow(QStringLiteral("Margem superior"), margemSuperior);
  formulario->addRow(QStringLiteral("Margem inferior"), margemInferior);
  formulario->addRow(QStringLiteral("Margem esquerda"), margemEsquerda);
  formulario->addRow(QStringLiteral("Margem direita"), margemDireita);
  formulario->addRow(QStringLiteral("Largura bobina"), largura);
  formulario->addRow(impressoraRecibo);
  formulario->addRow(QStringLiteral("Marca"), marca);
  formulario->addRow(QStringLiteral("Caminho imp."), caminho);
}

// The clicked signal fires for the user's clicks, not for setChecked, so code that sets the box
// itself has to call this afterwards to bring port and brand into step.
void GrupoDocumento::HabilitarImpressoraRecibo() const {
  caminho->setEnabled(impressoraRecibo->isChecked());
  marca->setEnabled(impressoraRecibo->isChecked());
}

AbaConfiguracao::AbaConfiguracao() : NFCe(kNFCe), SAT(kSAT) {
  setObjectName(QStringLiteral("tabConfiguracao"));
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(NotaVermelha({QStringLiteral("Use virgula para separar decimais (0,8)")}));
  coluna->addWidget(NFCe.grupo);
  coluna->addWidget(NotaVermelha({QStringLiteral("Use somente numero inteiros (8)")}));
  coluna->addWidget(SAT.grupo);
  coluna->addStretch();
  QObject::connect(NFCe.impressoraRecibo, &QCheckBox::clicked, this,
                   [this] { CheckNFCeESCPOSClick(); });
  QObject::connect(SAT.impressoraRecibo, &QCheckBox::clicked, this,
                   [this] { CheckSatESCPOSClick(); });
}

}  // namespace bobinix::app
