#pragma once

// A label showing the sum of a numeric field over every row of a band
// group's data.

#include "report/BandGroup.h"
#include "report/Label.h"

namespace bobinix::report {

class SumText : public Label {
 public:
  SumText(const BandGroup& group, std::string fieldName, QRectF at = {}, Font textFont = {},
          TextAlign textAlign = TextAlign::Right)
      : Label({}, at, std::move(textFont), textAlign), field(std::move(fieldName)), group_(group) {}

  std::string field;
  // The number's mask (",0.00" when empty); "0" shows whole numbers.
  std::string mask;

  // Fields that are not numbers count as 0.
  double sum() const;

 protected:
  std::string shownText() const override;

 private:
  const BandGroup& group_;
};

}  // namespace bobinix::report
