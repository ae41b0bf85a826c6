#pragma once

#include <QPageSize>

#include "report/PreparedReport.h"

namespace bobinix::report {

// The page's own size, never snapped to a standard paper.
inline QPageSize pageSizeOf(const PreparedPage& page) {
  return QPageSize(QSizeF(page.widthMm, page.heightMm), QPageSize::Millimeter, QString(),
                   QPageSize::ExactMatch);
}

}  // namespace bobinix::report
