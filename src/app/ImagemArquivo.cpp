/*
 * Reads a logo and shows it in a label. The file's bytes are decoded twice: loadPicture goes
 * first, so its errors end the reading before Qt tries the same bytes.
 */
#include "app/ImagemArquivo.h"

#include <QPixmap>
#include <filesystem>

#include "platform/Files.h"
#include "posprinter/raster/Picture.h"

namespace bobinix::app {
namespace {

QImage DosPixels(const Picture& figura) {
  // The rows are packed without padding, so their length is given. copy() is needed because the
  // QImage only borrows figura.rgb, which does not outlive the caller's Picture.
  return QImage(figura.rgb.data(), figura.width, figura.height, figura.width * 3,
                QImage::Format_RGB888)
      .copy();
}

}  // namespace

QImage LerImagem(const std::string& caminho) {
  const std::string bytes = readFile(caminho);
  const Picture figura = loadPicture(bytes);
  const QImage imagem = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                         static_cast<int>(bytes.size()));
  // What Qt cannot read is drawn from the core's pixels.
  return imagem.isNull() && !figura.rgb.empty() ? DosPixels(figura) : imagem;
}

bool ArquivoExiste(const std::string& caminho) {
  std::error_code erro;
  // With the error_code, a path that cannot be examined gives false instead of an exception.
  return !caminho.empty() && std::filesystem::is_regular_file(nativePath(caminho), erro);
}

void MostrarImagem(QLabel& quadro, const QImage& imagem) {
  QPixmap figura = QPixmap::fromImage(imagem);
  // A 400x200 picture in a 100x100 box becomes 100x50.
  if (!quadro.hasScaledContents() &&
      (figura.width() > quadro.width() || figura.height() > quadro.height()))
    figura = figura.scaled(quadro.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  quadro.setPixmap(figura);
}

}  // namespace bobinix::app
