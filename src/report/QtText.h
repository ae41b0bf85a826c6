#pragma once

// Windows-1252 text in and out of Qt.

#include <QString>
#include <string>
#include <string_view>

namespace bobinix::report {

QString toQString(std::string_view ansiText);
std::string fromQString(const QString& text);

}  // namespace bobinix::report
