/*
 * Copies settings between a Configuracao and the window's widgets by walking three tables (texts,
 * check boxes, lists) that pair a control's name with a pointer to the field. Both directions walk
 * the same tables, so an entry added to one is both shown and read back. Lookups go through Achar,
 * which throws when the control is absent, so the window's controls must exist before either
 * function runs.
 */
#include "app/ControlesConfiguracao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <array>
#include <stdexcept>

#include "app/Controles.h"
#include "report/QtText.h"

namespace bobinix::app {
namespace {

template <class Valor>
struct Vinculo {
  const char* controle;
  Valor Configuracao::*campo;
};

// The field's name is the control's name.
#define BX_VINCULO(campo) \
  { #campo, &Configuracao::campo }

// The size is written out and must change with the list: an entry too many does not compile, but
// one too few leaves a last element with a null name and a null field pointer.
const std::array<Vinculo<std::string>, 17> kTextos{{
    BX_VINCULO(edtImagem),
    BX_VINCULO(edtImpressora),
    BX_VINCULO(edtLogoFidel),
    BX_VINCULO(edtImgFidelAlt),
    BX_VINCULO(edtImgFidelComp),
    BX_VINCULO(edtMrgSupNFCe),
    BX_VINCULO(edtMrgInfNFCe),
    BX_VINCULO(edtMrgDirNFCe),
    BX_VINCULO(edtMrgEsqNFCe),
    BX_VINCULO(edtBobinaNFCe),
    BX_VINCULO(edtMrgSupSat),
    BX_VINCULO(edtMrgInfSat),
    BX_VINCULO(edtMrgDirSat),
    BX_VINCULO(edtMrgEsqSat),
    BX_VINCULO(edtBobinaSat),
    BX_VINCULO(edtSatESCPOS),
    BX_VINCULO(edtNFCeESCPOS),
}};

const std::array<Vinculo<bool>, 6> kMarcas{{
    BX_VINCULO(CheckPreview),
    BX_VINCULO(CheckConfig),
    BX_VINCULO(CheckColuna),
    BX_VINCULO(chkCodigoBarra),
    BX_VINCULO(CheckSatESCPOS),
    BX_VINCULO(CheckNFCeESCPOS),
}};

const std::array<Vinculo<int>, 3> kListas{{
    BX_VINCULO(cbImpressao),
    BX_VINCULO(cbMarcaSat),
    BX_VINCULO(cbMarcaNFCE),
}};

#undef BX_VINCULO

template <class Controle>
Controle& Achar(const QWidget& janela, const char* nome) {
  // The search covers nested children and matches the class as well as the name, so a control of
  // another type counts as absent.
  auto* controle = janela.findChild<Controle*>(QString::fromLatin1(nome));
  if (controle == nullptr) throw std::logic_error(std::string("controle ausente: ") + nome);
  return *controle;
}

}  // namespace

void MostrarConfiguracao(QWidget& janela, const Configuracao& configuracao) {
  for (const auto& [nome, campo] : kTextos)
    MostrarTexto(Achar<QLineEdit>(janela, nome), report::toQString(configuracao.*campo));
  for (const auto& [nome, campo] : kMarcas)
    Achar<QCheckBox>(janela, nome).setChecked(configuracao.*campo);
  // An index the list does not have selects nothing (-1), as in the original.
  for (const auto& [nome, campo] : kListas)
    Achar<QComboBox>(janela, nome).setCurrentIndex(configuracao.*campo);
}

Configuracao ConfiguracaoDosControles(const QWidget& janela, const Configuracao& semControle) {
  // A field with neither a table entry nor a copy from semControle keeps the default Configuracao
  // gives it.
  Configuracao configuracao;
  configuracao.PORTA_IMP = semControle.PORTA_IMP;
  configuracao.TIMER_TEF = semControle.TIMER_TEF;
  for (const auto& [nome, campo] : kTextos)
    configuracao.*campo = report::fromQString(Achar<QLineEdit>(janela, nome).text());
  for (const auto& [nome, campo] : kMarcas)
    configuracao.*campo = Achar<QCheckBox>(janela, nome).isChecked();
  for (const auto& [nome, campo] : kListas)
    configuracao.*campo = Achar<QComboBox>(janela, nome).currentIndex();
  return configuracao;
}

}  // namespace bobinix::app
