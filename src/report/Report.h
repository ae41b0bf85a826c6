#pragma once

// A banded report: paper, margins and bands. Page headers open every page
// and page footers close it (at its foot on sheets, right after the content
// on a roll); the title comes first after the page header, then the details
// row by row, then the summary. A layout builds one, fills its controls in
// the callbacks, prepares it and hands the pages to an output:
//
//   Report report;
//   report.paper = PaperSize::roll(302);  // 80 mm, as tall as the content
//   report.margins = {2, 2, 2, 4};
//   Band& header = report.addPageHeader(20);
//   Label& name = header.add<Label>("", QRectF(0, 0, 0, 18), Font(16, Font::Bold),
//                                   TextAlign::Center);
//   name.align = Align::Top;
//   report.main().data.rowCount = static_cast<int>(items.size());
//   Band& item = report.addDetail(14);
//   Memo& description = item.add<Memo>(QRectF(0, 0, 200, 14));
//   Label& total = item.add<Label>("", QRectF(200, 0, 86, 14), Font(9), TextAlign::Right);
//   item.beforePrint = [&](bool& print) {
//     const Item& row = items[report.main().row()];
//     description.text = row.description;  // the band grows when it wraps
//     total.text = FormataNumeroBR(row.total);
//     print = row.total > 0;
//   };
//   report.beforePrint = [&] { name.text = emitter.xFant; };
//   savePdf(report.prepare(), "extrato.pdf");  // or printReport, renderHtml, savePng

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/BandGroup.h"
#include "report/Geometry.h"
#include "report/PreparedReport.h"

namespace bobinix::report {

class Report {
 public:
  Report() = default;
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  std::string title;  // the print job's name and the PDF's title
  PaperSize paper;
  Margins margins;  // millimetres
  // Runs first when the report is prepared, before any band.
  std::function<void()> beforePrint;

  Band& addPageHeader(double height);
  Band& addTitle(double height) { return main_.addHeader(height); }
  Band& addDetail(double height) { return main_.addDetail(height); }
  BandGroup& addSubDetail() { return main_.addSubDetail(); }
  Band& addSummary(double height) { return main_.addFooter(height); }
  Band& addPageFooter(double height);

  // The detail's data: one row unless set.
  BandGroup& main() { return main_; }

  // Width of the bands: the paper less the side margins, in report pixels.
  double contentWidth() const;

  // Runs the callbacks and lays the bands out on pages.
  PreparedReport prepare();

 private:
  friend class ReportGenerator;

  std::vector<std::unique_ptr<Band>> pageHeaders_;
  std::vector<std::unique_ptr<Band>> pageFooters_;
  BandGroup main_{*this};
};

}  // namespace bobinix::report
