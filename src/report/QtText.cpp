/*
 * Converts 8-bit text to QString character by character, and back by way of UTF-8.
 */
#include "report/QtText.h"

#include "base/Ansi.h"

namespace bobinix::report {

QString toQString(std::string_view ansiText) {
  QString text;
  text.reserve(static_cast<qsizetype>(ansiText.size()));
  // Without the cast to unsigned char, bytes from 0x80 up would be negative where char is signed.
  for (const char c : ansiText)
    text += QChar(static_cast<char16_t>(ansiToUnicode(static_cast<unsigned char>(c))));
  return text;
}

std::string fromQString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return utf8ToAnsi(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace bobinix::report
