// Pictures of the window's three tabs for the README, with the settings of
// a typical store: scripts/screenshots.sh runs it on a virtual display.
//   app_capturas PASTA_DE_SAIDA

#include <unistd.h>

#include <QApplication>
#include <QPainter>
#include <QTabWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/DialogosQt.h"
#include "app/IconeAplicacao.h"
#include "app/TfrmMonitorSAT.h"
#include "monitor/ImpressoraSistema.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

// A loyalty logo as stores have them: wider than high.
QImage LogoFidelidade() {
  QImage logo(440, 160, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is cleared before anything is painted.
  logo.fill(Qt::transparent);
  QPainter pintor(&logo);
  pintor.drawPixmap(0, 0, bobinix::app::IconeAplicacao().pixmap(160, 160));
  QFont fonte;
  fonte.setPixelSize(72);
  fonte.setBold(true);
  pintor.setFont(fonte);
  pintor.setPen(QColor(0x1c, 0x8a, 0x4a));
  // The icon takes the left 160 pixels; the text starts at 170 and its 270 reach the right edge at
  // 440.
  pintor.drawText(QRect(170, 0, 270, 160), Qt::AlignVCenter | Qt::AlignLeft,
                  QStringLiteral("Clube"));
  return logo;
}

void EscreverConfiguracao(const fs::path& pasta) {
  bobinix::app::IconeAplicacao().pixmap(64, 64).save(
      QString::fromStdString((pasta / "logo.png").string()));
  LogoFidelidade().save(QString::fromStdString((pasta / "fidelidade.png").string()));
  // Binary mode keeps the CR LF line ends as written. The margins use a decimal comma.
  std::ofstream(pasta / "bobinix.ini", std::ios::binary)
      << "[Extrato]\r\nCODIGO_BARRA=1\r\nImpressora=Balcao\r\nCaminho_imagem="
      << (pasta / "logo.png").string()
      << "\r\nCaminho_imagem_fidel=" << (pasta / "fidelidade.png").string()
      << "\r\nAltura_imagem_fidel=40\r\nComprimento_imagem_fidel=110\r\n"
         "MrgSupNFCe=0,8\r\nMrgInfNFCe=0,8\r\nMrgDirNFCe=6\r\nMrgEsqNFCe=0,1\r\nBobinaNFCe=80\r\n"
         "IN_SATESCPOS=1\r\nSAT_ESCPOS=TCP:192.168.0.50\r\nTP_MARCASAT=0\r\n"
         "IN_NFCEESCPOS=1\r\nNFCE_ESCPOS=/dev/ttyUSB0\r\nTP_MARCANFCE=0\r\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("uso: app_capturas PASTA_DE_SAIDA\n", stderr);
    return 2;
  }
  // Read before QApplication is made, since that may take arguments it knows out of argv.
  const fs::path saida = fs::absolute(argv[1]);
  // The process id keeps two runs at once from sharing, and then deleting, one folder.
  const fs::path pasta =
      fs::temp_directory_path() / ("bobinix-capturas-" + std::to_string(::getpid()));
  fs::create_directories(pasta);
  // The start-up entry goes to the temporary folder, not the user's session.
  ::setenv("XDG_CONFIG_HOME", pasta.c_str(), 1);
  QApplication aplicacao(argc, argv);
  // Must come after QApplication, which QPixmap needs, and before the window, which is given the
  // path of this settings file.
  EscreverConfiguracao(pasta);
  int status = 0;
  {
    // The block destroys the window before the folder is removed and QApplication ends;
    // `dialogos`, declared first, outlives the window.
    bobinix::app::DialogosQt dialogos;
    bobinix::app::TfrmMonitorSAT janela(
        {pasta, bobinix::ansiPath(pasta / "bobinix.ini"), true, [] {}}, dialogos,
        std::make_unique<bobinix::ImpressoraSistemaIndisponivel>());
    janela.Restaurar1Click();
    // In the order of the tabs, as the index serves for both.
    const char* nomes[] = {"extrato.png", "fidelidade.png", "configuracao.png"};
    for (int aba = 0; aba < 3; ++aba) {
      janela.Abas->setCurrentIndex(aba);
      // Lets pending layout and paint events run before the picture is taken.
      QApplication::processEvents();
      // A failed save, such as into a folder that does not exist, sets the exit status, but the
      // other tabs are still tried.
      if (!janela.grab().save(QString::fromStdString((saida / nomes[aba]).string()))) status = 1;
    }
  }
  fs::remove_all(pasta);
  return status;
}
