#pragma once

#include <QMainWindow>

namespace quiverly {

// The scorer's one big window.
class frmMainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMainWindow(QWidget* parent = nullptr);
};

}  // namespace quiverly
