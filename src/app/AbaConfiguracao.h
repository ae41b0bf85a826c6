#pragma once

// The third tab, "Configuração": the report geometry and the receipt
// printer of each document, NFC-e and SAT.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>

namespace bobinix::app {

// The controls of one document's group, with their names in the settings.
struct GrupoDocumento {
  struct Nomes {
    const char* titulo;
    const char* margemSuperior;
    const char* margemInferior;
    const char* margemEsquerda;
    const char* margemDireita;
    const char* largura;
    const char* impressoraRecibo;
    const char* legendaImpressoraRecibo;
    const char* marca;
    const char* caminho;
  };

  explicit GrupoDocumento(const Nomes& nomes);

  // The port and the brand are enabled exactly when the receipt printer is
  // checked.
  void HabilitarImpressoraRecibo() const;

  QGroupBox* grupo;
  QLineEdit* margemSuperior;
  QLineEdit* margemInferior;
  QLineEdit* margemEsquerda;
  QLineEdit* margemDireita;
  QLineEdit* largura;
  QCheckBox* impressoraRecibo;
  QComboBox* marca;
  QLineEdit* caminho;
};

class AbaConfiguracao final : public QWidget {
 public:
  AbaConfiguracao();

  void CheckNFCeESCPOSClick() const { NFCe.HabilitarImpressoraRecibo(); }
  void CheckSatESCPOSClick() const { SAT.HabilitarImpressoraRecibo(); }

  GrupoDocumento NFCe;  // CheckNFCeESCPOS, cbMarcaNFCE, edtNFCeESCPOS, edtMrg...NFCe
  GrupoDocumento SAT;   // CheckSatESCPOS, cbMarcaSat, edtSatESCPOS, edtMrg...Sat
};

}  // namespace bobinix::app
