#pragma once

// A label showing a field of the row being printed.

#include "report/Label.h"

namespace bobinix::report {

class DataText : public Label {
 public:
  explicit DataText(std::string fieldName, QRectF at = {}, Font textFont = {},
                    TextAlign textAlign = TextAlign::Left)
      : Label({}, at, std::move(textFont), textAlign), field(std::move(fieldName)) {}

  std::string field;

  void bind(const FieldReader& read) override { text = read(field); }
};

}  // namespace bobinix::report
