/*
 * Builds the single Qt style sheet for the scorer's small windows: a dark background, light and
 * large type, and buttons, fields and combo boxes framed in blue whose frame changes colour on
 * focus.
 */
#include "scorer/app/dialog_style.h"

namespace quiverly {

QString DialogStyleSheet() {
  // The rules keyed by object name (frmInputName, lblMessage, lblNameMessage, help) reach only
  // widgets given that name with setObjectName. The disabled rules dim switched-off fields and
  // check boxes.
  return QStringLiteral(
      "QDialog, QWidget#frmInputName { background: #0e1422; color: #e9eef7; }"
      "QLabel { color: #e9eef7; font-size: 15px; }"
      "QLabel#lblMessage { font-size: 17px; font-weight: bold; }"
      "QLabel#lblNameMessage { color: #ff4a4a; font-weight: bold; }"
      "QLabel#help { color: #9fb3d1; font-size: 12px; }"
      "QPushButton { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #2f3c5a, stop:1 #171e2e);"
      "  color: #f4f7ff; border: 2px solid #3f86c9; border-radius: 6px; font-size: 15px; font-weight: bold;"
      "  padding: 2px 6px; }"
      "QPushButton:focus { border-color: #ffc82e; }"
      "QPushButton:pressed { background: #3f86c9; }"
      "QLineEdit, QComboBox { background: #070b14; color: #ffffff; border: 2px solid #3f86c9;"
      "  border-radius: 5px; font-size: 16px; padding: 2px 6px; }"
      "QComboBox QAbstractItemView { background: #0e1422; color: #ffffff; selection-background-color: #3f86c9; }"
      "QCheckBox { color: #e9eef7; font-size: 14px; }"
      "QComboBox:disabled, QLineEdit:disabled { color: #56607a; border-color: #2a3448; background: #0b0f19; }"
      "QCheckBox:disabled { color: #56607a; }");
}

}  // namespace quiverly
