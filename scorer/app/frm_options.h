#pragma once
// The options window showing one of its frames (the per-player zero-one rules or the handicap).
// The frame's model decides everything; this window draws its controls and hands clicks, typing
// and board keys to it.
#include <QDialog>
#include <map>
#include <string>

#include "common/key_codes.h"
#include "scorer/app/board_keys.h"
#include "scorer/engine/options/options_frame.h"

class QKeyEvent;

namespace quiverly {

class TitledEndpoint;

class frmOptions : public QDialog, public BoardKeyTarget {
  Q_OBJECT
 public:
  frmOptions(OptionsFrame& frame, const KeyCodeMap& keys, QWidget* parent = nullptr);
  // The widget of a control of the frame (for tests); nullptr for an unknown name.
  QWidget* Widget(const std::string& name) const;
  // Draws the model's state again; closes the window once the model closed.
  void Refresh();
  // A key of the board, typed or posted: the frame acts on key down.
  void BoardKey(int keyCode, bool down) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Escape and the close box do nothing: the frame closes through its own buttons.
  void reject() override {}

 private:
  OptionsFrame& frame_;
  const KeyCodeMap& keys_;
  std::map<std::string, QWidget*> widgets_;
  TitledEndpoint* endpoint_;
};

// What the scorer's host does to show a frame modally over the main window.
void RunOptionsFrame(OptionsFrame& frame, const KeyCodeMap& keys, QWidget* parent);

}  // namespace quiverly
