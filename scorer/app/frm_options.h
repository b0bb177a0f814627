#pragma once
// The options window showing one of its frames (base settings, per-player zero-one rules,
// handicap or segment enable). The frame's model decides everything; this window draws its
// controls in the scorer's look and hands clicks, typing, list choices and board keys to it.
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
  // A key that reached the window, typed or posted, as a Windows virtual-key code. True when the
  // frame used it (START, a segment of a control, reset); other keys belong to the focused control.
  bool BoardKeyDown(int keyCode);
  // A key posted by title (or to the main window while this one is open): the frame acts on key down.
  void BoardKey(int keyCode, bool down) override {
    if (down) BoardKeyDown(keyCode);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Escape and the close box do nothing: the frame closes through its own buttons.
  void reject() override {}

 private:
  void PlaceInGrid();
  void PlaceAtTwips();
  QWidget* MakeWidget(const Control& c);

  OptionsFrame& frame_;
  const KeyCodeMap& keys_;
  std::map<std::string, QWidget*> widgets_;
  TitledEndpoint* endpoint_;
  bool refreshing_ = false;
};

// What the scorer's host does to show a frame modally over the main window.
void RunOptionsFrame(OptionsFrame& frame, const KeyCodeMap& keys, QWidget* parent);

}  // namespace quiverly
