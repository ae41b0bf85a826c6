#pragma once

// A report laid out on its pages: what every output draws. Coordinates are
// report pixels from the top left corner of the paper.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>
#include <variant>
#include <vector>

#include "report/Font.h"
#include "report/ModuleMatrix.h"

namespace bobinix::report {

enum class TextAlign { Left, Center, Right, Justify };

// One line of text starting at `origin` (left end of the baseline) inside
// `box`, the line's place in its control.
struct TextItem {
  QRectF box;
  QPointF origin;
  QString text;
  Font font;
  TextAlign align = TextAlign::Left;
  double wordSpacing = 0;  // extra room after each blank of a justified line
  bool clip = false;       // wider than its box
};

struct LineItem {
  QPointF from;
  QPointF to;
  double width = 1;
  bool dotted = false;
  QColor color = Qt::black;
};

struct FillItem {
  QRectF rect;
  QColor color;
};

// The empty rectangle of a barcode whose text cannot be encoded.
struct FrameItem {
  QRectF rect;
};

// A picture scaled smoothly into `rect`.
struct PictureItem {
  QRectF rect;
  QImage image;
};

// Dark modules (barcode bars, QR modules, the pixels of a 1-bit picture)
// drawn as sharp rectangles filling `rect`.
struct ModulesItem {
  QRectF rect;
  ModuleMatrix modules;
  QColor color = Qt::black;
};

using PageItem = std::variant<TextItem, LineItem, FillItem, FrameItem, PictureItem, ModulesItem>;

struct PreparedBand {
  std::string name;
  QRectF rect;
  std::vector<PageItem> items;

  void moveBy(double dy);
};

struct PreparedPage {
  double widthMm = 0;
  double heightMm = 0;
  std::vector<PreparedBand> bands;
};

struct PreparedReport {
  std::string title;
  std::vector<PreparedPage> pages;
};

}  // namespace bobinix::report
