/*
 * Turns a report's bands into positioned pages in a single pass. run opens a page, walks the band
 * groups recursively and closes the last page, while printBand may close one page and open another
 * on the way. Each band is bound, measured and drawn in that order, at the place cursor_ has
 * reached.
 */
#include "report/ReportGenerator.h"

namespace bobinix::report {

PreparedReport ReportGenerator::run() {
  result_.title = report_.title;
  if (report_.beforePrint) report_.beforePrint();
  startPage();
  printGroup(report_.main_);
  finishPage();
  // Moves the result out, so a generator serves one run.
  return std::move(result_);
}

void ReportGenerator::startPage() {
  page_ = PreparedPage{report_.paper.widthMm, report_.paper.heightMm, {}};
  cursor_ = mmToPx(report_.margins.top);
  footers_.clear();
  footersHeight_ = 0;
  for (const auto& footer : report_.pageFooters_) {
    if (!readyToPrint(*footer)) continue;
    const double height = footer->measuredHeight();
    // Drawn as if the footers began at 0, since on a roll their place is known only when the body
    // ends; finishPage moves them. Footers 20 and 15 high get tops 0 and 20.
    footers_.push_back(drawBand(*footer, footersHeight_, height));
    footersHeight_ += height;
  }
  for (const auto& header : report_.pageHeaders_) {
    if (!readyToPrint(*header)) continue;
    const double height = header->measuredHeight();
    page_.bands.push_back(drawBand(*header, cursor_, height));
    cursor_ += height;
  }
  bodyTop_ = cursor_;
}

void ReportGenerator::finishPage() {
  const bool roll = report_.paper.isRoll();
  // On a sheet with its bottom margin at 1000 and 35 of footers, they start at 965.
  const double footerTop =
      roll ? cursor_ : mmToPx(report_.paper.heightMm - report_.margins.bottom) - footersHeight_;
  for (PreparedBand& footer : footers_) {
    footer.moveBy(footerTop);
    page_.bands.push_back(std::move(footer));
  }
  if (roll) page_.heightMm = pxToMm(footerTop + footersHeight_) + report_.margins.bottom;
  result_.pages.push_back(std::move(page_));
}

void ReportGenerator::printGroup(BandGroup& group) {
  for (const auto& header : group.headers_) printBand(*header);
  // Pushed after the headers and popped before the footers, so those bands bind to the enclosing
  // group's row, if there is one.
  rows_.push_back(&group);
  for (group.row_ = 0; group.row_ < group.data.rowCount; ++group.row_) {
    for (const auto& part : group.details_) {
      if (const auto* band = std::get_if<std::unique_ptr<Band>>(&part))
        printBand(**band);
      else
        printGroup(*std::get<std::unique_ptr<BandGroup>>(part));
    }
  }
  rows_.pop_back();
  // The loop ends with row_ equal to rowCount, past the last row; footer callbacks must not see
  // that.
  group.row_ = 0;
  for (const auto& footer : group.footers_) printBand(*footer);
}

void ReportGenerator::printBand(Band& band) {
  if (!readyToPrint(band)) return;
  const double height = band.measuredHeight();
  const double limit = mmToPx(report_.paper.heightMm - report_.margins.bottom) - footersHeight_;
  // A band that does not fit goes to the next sheet, unless it is the first
  // under the page headers (it would fit on no page).
  if (!report_.paper.isRoll() && cursor_ + height > limit && cursor_ > bodyTop_) {
    finishPage();
    // The new page's headers and footers bind to the row being printed, while this band keeps the
    // binding and height it already has.
    startPage();
  }
  page_.bands.push_back(drawBand(band, cursor_, height));
  cursor_ += height;
}

bool ReportGenerator::readyToPrint(Band& band) {
  if (!band.visible) return false;
  if (!rows_.empty()) band.bind(currentRow());
  bool print = true;
  if (band.beforePrint) band.beforePrint(print);
  // Read again because the callback may have changed visible.
  return print && band.visible;
}

PreparedBand ReportGenerator::drawBand(const Band& band, double top, double height) const {
  PreparedBand prepared{
      band.name, QRectF(mmToPx(report_.margins.left), top, report_.contentWidth(), height), {}};
  band.draw(prepared.items, prepared.rect);
  return prepared;
}

FieldReader ReportGenerator::currentRow() const {
  const BandGroup* group = rows_.back();
  return [group](std::string_view field) {
    return group->data.field ? group->data.field(group->row(), field) : std::string();
  };
}

}  // namespace bobinix::report
