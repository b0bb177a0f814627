/*
 * Builds the box's widgets once and then treats them as a view of a DialogBoxModel. Setup calls,
 * clicks and released keys go to the model first. Refresh then copies the model's caption,
 * message, buttons, check box and number text onto the widgets and sizes the box to fit what is
 * visible. When the model reports that a click or key gave the answer, the box ends with the
 * model's result and sets answered_. That lets a caller tell a button answer from a close by the
 * close box. Key presses are swallowed and keys act on release, through filters on each child, so
 * focus on a child never hides a key from the box.
 */
#include "scorer/app/frm_dialog_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/key_codes.h"
#include "common/qt/app_folder.h"
#include "common/qt/titled_endpoint.h"
#include "common/qt/virtual_keys.h"
#include "scorer/app/dialog_style.h"

namespace quiverly {

namespace {
// Twips times kDialogScale; the cast truncates toward zero rather than rounding.
int Px(int twips) { return static_cast<int>(twips * kDialogScale); }
// The box's width in twips; the message and the check box are inset 120 on each side, so they are
// kWidth - 240 = 4215 wide.
constexpr int kWidth = 4455;
// The message ends where the picker's upper buttons begin (top 600).
constexpr int kMessageHeight = 600;
}  // namespace

frmDialogBox::frmDialogBox(int result, const KeyCodeMap& keys, QWidget* owner)
    : QDialog(owner), model_(result), keys_(keys), endpoint_(new TitledEndpoint(this)) {
  setObjectName(QStringLiteral("frmDialogBox"));
  setStyleSheet(DialogStyleSheet());
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  lblMessage_ = new QLabel(this);
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  lblMessage_->setAlignment(Qt::AlignCenter);
  lblMessage_->setWordWrap(true);
  // The message spans from the top down to kMessageHeight, above the picker's buttons and number
  // box.
  lblMessage_->setGeometry(Px(120), 0, Px(kWidth - 240), Px(kMessageHeight));
  txtRound_ = new QLineEdit(this);
  txtRound_->setObjectName(QStringLiteral("txtRound"));
  txtRound_->setAlignment(Qt::AlignCenter);
  // Sits at twips 1560,600 with a button's size, and is shown only in picker mode by Refresh.
  txtRound_->setGeometry(Px(1560), Px(600), Px(DialogBoxModel::kButtonWidth), Px(DialogBoxModel::kButtonHeight));
  txtRound_->hide();
  txtRound_->installEventFilter(this);
  // textEdited fires only for the user's edits, not for setText, so Refresh writing the model's
  // text back never loops into the model.
  connect(txtRound_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.SetRoundText(ToUtf8(text)); });
  chkValue_ = new QCheckBox(this);
  chkValue_->setObjectName(QStringLiteral("chkValue"));
  chkValue_->hide();
  chkValue_->installEventFilter(this);
  connect(chkValue_, &QCheckBox::toggled, this, [this](bool on) { model_.SetChecked(on); });
  for (int i = 0; i < DialogBoxModel::kButtonCount; ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("btnSelect%1").arg(i));
    b->hide();
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, i] { PressButton(i); });
    btnSelect_[static_cast<std::size_t>(i)] = b;
  }
  endpoint_->FollowWindowTitle(this);
  ConnectBoardKeys(endpoint_, this, this);
  // A posted close rejects like the close box, leaving answered_ false.
  connect(endpoint_, &TitledEndpoint::closeRequested, this, &QDialog::reject);
}

void frmDialogBox::SetupDialog(const std::string& caption, const std::string& message, const std::string& button1,
                               const std::string& button2, const std::string& button3) {
  model_.SetupDialog(caption, message, button1, button2, button3);
  Refresh();
}

void frmDialogBox::SetupRoundDialog(const std::string& caption, const std::string& message, int iDefault, int iMax,
                                    int iMin) {
  model_.SetupRoundDialog(caption, message, iDefault, iMax, iMin);
  Refresh();
}

void frmDialogBox::SetModel(const DialogBoxModel& model) {
  model_ = model;
  Refresh();
}

void frmDialogBox::Refresh() {
  setWindowTitle(ToQString(model_.Caption()));
  lblMessage_->setText(ToQString(model_.Message()));
  // Lowest bottom edge of any visible button, in twips; e.g. a button at top 600 gives 600 +
  // kButtonHeight. With no button visible it stays 0 and the box is 180 twips high.
  int bottom = 0;
  for (int i = 0; i < DialogBoxModel::kButtonCount; ++i) {
    const DialogButton& b = model_.Button(i);
    QPushButton* w = btnSelect_[static_cast<std::size_t>(i)];
    w->setText(ToQString(b.caption));
    w->setToolTip(ToQString(b.tooltip));
    w->setGeometry(Px(b.left), Px(b.top), Px(DialogBoxModel::kButtonWidth), Px(DialogBoxModel::kButtonHeight));
    w->setVisible(b.visible);
    if (b.visible) bottom = std::max(bottom, b.top + DialogBoxModel::kButtonHeight);
  }
  // The type dialog's check box stands below its buttons.
  chkValue_->setVisible(model_.CheckVisible());
  if (model_.CheckVisible()) {
    chkValue_->setText(ToQString(model_.CheckCaption()));
    // Set only on a change, since setChecked emits toggled, which would write the same value back
    // into the model.
    if (chkValue_->isChecked() != model_.Checked()) chkValue_->setChecked(model_.Checked());
    chkValue_->setGeometry(Px(120), Px(bottom + 120), Px(kWidth - 240), Px(300));
    // The 120-twip gap plus the check box's 300-twip height.
    bottom += 420;
  }
  const bool picker = model_.Mode() == DialogMode::kPicker;
  txtRound_->setVisible(picker);
  // Compared first because setText would move the cursor and drop the edit history while the user
  // types.
  if (picker && txtRound_->text() != ToQString(model_.RoundText())) txtRound_->setText(ToQString(model_.RoundText()));
  setFixedSize(Px(kWidth), Px(bottom + 180));
}

void frmDialogBox::PressButton(int index) {
  // A click that does not answer may still have changed the model, such as a picker step, so the
  // widgets are redrawn.
  if (model_.Click(index)) {
    answered_ = true;
    done(model_.Result());
    return;
  }
  Refresh();
}

void frmDialogBox::BoardKeyUp(int keyCode) {
  if (model_.KeyUp(keyCode, keys_)) {
    answered_ = true;
    done(model_.Result());
    return;
  }
  Refresh();
}

void frmDialogBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Beeps only on the first show, not when the box is shown again.
  if (firstShow_ && model_.BeepsOnShow()) QApplication::beep();
  firstShow_ = false;
  // FocusIndex is used unchecked as an index into the buttons. A hidden focus button falls back to
  // button 0 when that one is visible.
  QPushButton* focus = btnSelect_[static_cast<std::size_t>(model_.FocusIndex())];
  if (focus->isVisible()) focus->setFocus();
  else if (btnSelect_[0]->isVisible()) btnSelect_[0]->setFocus();
}

void frmDialogBox::keyPressEvent(QKeyEvent* event) {
  // Keys act on release, as the board's keys; Escape is the board's reset button, not a close.
  event->accept();
}

void frmDialogBox::keyReleaseEvent(QKeyEvent* event) {
  // VirtualKeyFor yields 0 for a key with no board code, and such a release is dropped.
  if (event->isAutoRepeat()) return;
  if (const int vk = VirtualKeyFor(*event)) BoardKeyUp(vk);
}

bool frmDialogBox::eventFilter(QObject* watched, QEvent* event) {
  // The box sees every key first, as the board's buttons stand for its buttons.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The number box keeps control keys, Backspace and digits so it can still be edited. Every
    // other press is swallowed, which also stops Space from clicking a focused button.
    if (watched == txtRound_ && (key->key() < Qt::Key_Space || key->key() == Qt::Key_Backspace ||
                                 (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9)))
      return false;
    // Tab and Backtab pass so focus can still move between the controls.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    keyPressEvent(key);
    return true;
  }
  if (event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Only unmodified digit releases stay with the number box; a Backspace release, for example,
    // still goes to BoardKeyUp.
    if (watched == txtRound_ && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9 && !key->modifiers()) {
      // Digits typed into the number box are the number, not board keys.
      return false;
    }
    keyReleaseEvent(key);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace quiverly
