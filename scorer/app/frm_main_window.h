#pragma once
// The scorer's one big window: the board view, the keys and the posted messages.
#include <QMainWindow>

namespace quiverly {

class BoardView;
class Scorer;
class TitledEndpoint;

class frmMainWindow : public QMainWindow {
  Q_OBJECT
 public:
  frmMainWindow(Scorer& scorer, BoardView* view, QWidget* parent = nullptr);

  BoardView* View() const { return view_; }
  TitledEndpoint* Endpoint() const { return endpoint_; }
  void ToggleFullScreen();

 signals:
  // The window's close box or a posted close: the program's exit path decides.
  void exitRequested();
  void engineTouched();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Scorer& scorer_;
  BoardView* view_;
  TitledEndpoint* endpoint_;
};

// Shift, Ctrl and Alt as the key handlers' shift argument (1, 2, 4).
int ShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace quiverly
