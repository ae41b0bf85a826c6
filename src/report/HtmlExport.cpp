/*
 * Turns prepared pages into HTML tables that follow one another down the page, where the report
 * places items by coordinates. renderHtml walks pages and bands; bandHtml makes each item except a
 * fill into a cell, rowsOf groups the cells into rows, and rowHtml writes each row as one table,
 * with empty columns and divs standing in for the blank room. Rectangles stay in page pixels until
 * px rounds them on output. Cells that overlap sideways land in different rows, so they end up one
 * below the other.
 */
#include "report/HtmlExport.h"

#include <QBuffer>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

#include "report/FontFamilies.h"
#include "report/Geometry.h"
#include "report/ModuleImage.h"
#include "report/QtText.h"
#include "report/SaveFile.h"

namespace bobinix::report {
namespace {

// Rounds to whole pixels and stops at zero: 302.4 gives 302px, and the -1 left inside a frame 1
// pixel high gives 0px.
QString px(double value) {
  return QString::number(std::max(0L, std::lround(value))) + "px";
}

// One item as a table cell spanning [left, right) across the band.
struct Cell {
  QRectF rect;
  // Ready HTML: text must be escaped before it gets here, because rowHtml writes it unchanged.
  QString content;
  QString style;
};

// The picture travels inside the page as base64, so the HTML needs no image files beside it.
QString pngDataUri(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return "data:image/png;base64," + QString::fromLatin1(bytes.toBase64());
}

QString imageTag(const QImage& image, const QRectF& rect, bool pixelated) {
  return QString("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"\" style=\"display:block%4\">")
      .arg(pngDataUri(image), QString::number(std::lround(rect.width())),
           QString::number(std::lround(rect.height())),
           pixelated ? QStringLiteral(";image-rendering:pixelated") : QString());
}

QString fontStyle(const Font& font, double wordSpacing) {
  // The layout's family for the reader's machine, then the one we draw with.
  QString style = QString("font-family:'%1','%2',sans-serif;font-size:%3;color:%4")
                      .arg(toQString(font.family), platformFamily(font.family), px(font.height),
                           font.color.name());
  if (font.bold()) style += ";font-weight:bold";
  if (font.italic()) style += ";font-style:italic";
  // Written with two decimals and not through px, which would round a spacing of 0.4 down to
  // nothing.
  if (wordSpacing > 0) style += QString(";word-spacing:%1px").arg(wordSpacing, 0, 'f', 2);
  return style;
}

const char* cssAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return "center";
    case TextAlign::Right:
      return "right";
    default:
      return "left";
  }
}

struct CellOf {
  std::optional<Cell> operator()(const TextItem& item) const {
    // A line height equal to the box height centres the text vertically; pre keeps runs of blanks
    // and stops the browser from wrapping.
    return Cell{item.box, item.text.toHtmlEscaped(),
                QString("text-align:%1;white-space:pre;overflow:hidden;line-height:%2;%3")
                    .arg(cssAlign(item.align), px(item.box.height()),
                         fontStyle(item.font, item.wordSpacing))};
  }
  std::optional<Cell> operator()(const LineItem& item) const {
    // Both edges come from the starting y, so the line is taken as horizontal: at y 10 with width
    // 1 its cell runs from 9.5 to 10.5.
    const QRectF rect(QPointF(item.from.x(), item.from.y() - item.width / 2),
                      QPointF(item.to.x(), item.from.y() + item.width / 2));
    return Cell{rect,
                QString("<div style=\"border-top:%1 %2 %3\"></div>")
                    .arg(px(std::max(1.0, item.width)), item.dotted ? "dotted" : "solid",
                         item.color.name()),
                QString()};
  }
  // A fill gets no cell; bandHtml looks for one that covers the whole band and uses its colour as
  // the background.
  std::optional<Cell> operator()(const FillItem&) const { return std::nullopt; }
  std::optional<Cell> operator()(const FrameItem& item) const {
    // The border adds 1 pixel above and 1 below the div's own height, hence the 2 taken off.
    return Cell{item.rect,
                QString("<div style=\"border:1px solid #000;height:%1\"></div>")
                    .arg(px(item.rect.height() - 2)),
                QString()};
  }
  std::optional<Cell> operator()(const PictureItem& item) const {
    return Cell{item.rect, imageTag(item.image, item.rect, false), QString()};
  }
  std::optional<Cell> operator()(const ModulesItem& item) const {
    return Cell{item.rect, imageTag(imageFromModules(item.modules), item.rect, true), QString()};
  }
};

// Cells that share height and not width go side by side in one row.
struct Row {
  double top = 0;
  double bottom = 0;
  std::vector<Cell> cells;

  // Edges that only touch do not overlap: cells from 0 to 100 and 100 to 200 can share a row. In
  // height, a cell starting at 20 is refused by a row that ends at 20.
  bool takes(const Cell& cell) const {
    if (cell.rect.top() >= bottom) return false;
    return std::none_of(cells.begin(), cells.end(), [&](const Cell& other) {
      return cell.rect.left() < other.rect.right() && other.rect.left() < cell.rect.right();
    });
  }
};

// Working from the top down makes a row's first cell its highest, so the padding rowHtml derives
// from row.top is not negative. A cell joins the first row that takes it and may push that row's
// bottom down, which lets in later cells that start lower. The stable sort keeps item order among
// equal tops.
std::vector<Row> rowsOf(std::vector<Cell> cells) {
  std::stable_sort(cells.begin(), cells.end(),
                   [](const Cell& a, const Cell& b) { return a.rect.top() < b.rect.top(); });
  std::vector<Row> rows;
  for (Cell& cell : cells) {
    auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.takes(cell); });
    if (row == rows.end()) row = rows.insert(rows.end(), Row{cell.rect.top(), cell.rect.top(), {}});
    row->bottom = std::max(row->bottom, cell.rect.bottom());
    row->cells.push_back(std::move(cell));
  }
  return rows;
}

QString gap(double height) {
  return height >= 1 ? QString("<div style=\"height:%1\"></div>\n").arg(px(height)) : QString();
}

QString rowHtml(Row& row, const QRectF& band) {
  std::sort(row.cells.begin(), row.cells.end(),
            [](const Cell& a, const Cell& b) { return a.rect.left() < b.rect.left(); });
  QString html = QString(
                     "<table role=\"presentation\" cellpadding=\"0\" cellspacing=\"0\" "
                     "style=\"border-collapse:collapse;table-layout:fixed;width:%1\"><tr>")
                     .arg(px(band.width()));
  // The right edge of what is written so far, which is why the cells are sorted by left edge
  // first. In a band starting at 0, cells from 10 to 50 and 60 to 100 give columns of 10, 40, 10
  // and 40.
  double x = band.left();
  for (const Cell& cell : row.cells) {
    const double left = std::max(x, cell.rect.left());
    if (left - x >= 1) html += QString("<td style=\"width:%1\"></td>").arg(px(left - x));
    // One arg call replaces all four markers in a single pass, so a %1 inside the printed text
    // stays as it is.
    html += QString("<td style=\"width:%1;padding:%2 0 0 0;vertical-align:top;%3\">%4</td>")
                .arg(px(cell.rect.right() - left), px(cell.rect.top() - row.top), cell.style,
                     cell.content);
    x = cell.rect.right();
  }
  // With a fixed layout the browser would spread spare width over the sized columns; a last column
  // without a width takes it instead.
  if (band.right() - x >= 1) html += "<td></td>";
  return html + "</tr></table>\n";
}

QString bandHtml(const PreparedBand& band) {
  std::vector<Cell> cells;
  for (const PageItem& item : band.items)
    if (auto cell = std::visit(CellOf{}, item)) cells.push_back(std::move(*cell));
  const auto background =
      std::find_if(band.items.begin(), band.items.end(), [&](const PageItem& item) {
        const auto* fill = std::get_if<FillItem>(&item);
        return fill != nullptr && fill->rect == band.rect;
      });
  QString html = QString("<div style=\"width:%1;margin-left:%2%3\">\n")
                     .arg(px(band.rect.width()), px(band.rect.left()),
                          background == band.items.end()
                              ? QString()
                              : ";background:" + std::get<FillItem>(*background).color.name());
  // The lowest point reached so far. A row starting above it gives a negative height, for which
  // gap returns nothing, and the max below keeps y from moving back up after a shorter row.
  double y = band.rect.top();
  for (Row& row : rowsOf(std::move(cells))) {
    html += gap(row.top - y) + rowHtml(row, band.rect);
    y = std::max(y, row.bottom);
  }
  return html + gap(band.rect.bottom() - y) + "</div>\n";
}

}  // namespace

std::string renderHtml(const PreparedReport& report) {
  QString html =
      QString(
          "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
          "<body style=\"margin:0;background:#fff\">\n")
          .arg(toQString(report.title).toHtmlEscaped());
  for (const PreparedPage& page : report.pages) {
    // 80 mm paper is 302.36 report pixels, written as 302px.
    html += QString("<div style=\"width:%1;margin:0 auto;page-break-after:always\">\n")
                .arg(px(mmToPx(page.widthMm)));
    for (const PreparedBand& band : page.bands) html += bandHtml(band);
    html += "</div>\n";
  }
  html += "</body></html>\n";
  return html.toUtf8().toStdString();
}

void saveHtml(const PreparedReport& report, const std::filesystem::path& file) {
  saveBytes(file, QByteArray::fromStdString(renderHtml(report)));
}

}  // namespace bobinix::report
