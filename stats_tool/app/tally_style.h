#pragma once
// Fonts and the grey of the statistics tool's windows.

#include <QFont>
#include <QLabel>
#include <QPalette>

namespace quiverly::tally {

// The figures in a fixed-pitch font, so that columns of numbers line up.
inline QFont FigureFont() {
  QFont f(QStringLiteral("Monospace"));
  f.setStyleHint(QFont::TypeWriter);
  f.setBold(true);
  return f;
}

// Provisional figures and disabled captions are drawn grey (0x7F7F7F), the others black.
inline void SetGrey(QWidget* w, bool grey) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, grey ? QColor(0x7F, 0x7F, 0x7F) : QColor(Qt::black));
  w->setPalette(p);
}

}  // namespace quiverly::tally
