#pragma once
// For timing a start: with QUIVERLY_EXIT_AT_FIRST_PAINT set, the program prints "painted" and ends
// as soon as the watched widget has been painted once. Header only, so the one-label program the
// start is compared with uses the very same rule.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace quiverly {

class FirstPaintExit : public QObject {
 public:
  // Watches `widget` when the variable is set; otherwise does nothing.
  static void WatchIfAsked(QObject* widget) {
    if (qEnvironmentVariableIsEmpty("QUIVERLY_EXIT_AT_FIRST_PAINT")) return;
    widget->installEventFilter(new FirstPaintExit(widget));
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // After the paint has been handed to the window system; the end skips the teardown, which
      // is no part of a start.
      QTimer::singleShot(0, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  explicit FirstPaintExit(QObject* parent) : QObject(parent) {}
  bool seen_ = false;
};

}  // namespace quiverly
