#pragma once

// Logo files as the window reads and shows them. Paths are Windows-1252
// text, as the settings hold them.

#include <QImage>
#include <QLabel>
#include <string>

namespace bobinix::app {

// The core's picture readers (PNG, JPEG, BMP) decide what is a picture and
// raise their errors (EBxImage, EFileError); Qt draws it, transparency kept.
QImage LerImagem(const std::string& caminho);

bool ArquivoExiste(const std::string& caminho);

// A picture in a preview box; shrunk to the box when larger, unless the box
// stretches its picture.
void MostrarImagem(QLabel& quadro, const QImage& imagem);

}  // namespace bobinix::app
