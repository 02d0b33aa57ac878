// Small helpers every window shares: UTF-8 texts of the tables, and the designed font.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The windows are designed for "MS Sans Serif" 11 pixels high; font matching picks the
// nearest sans-serif face where that font is missing.
inline QFont DesignedFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}
