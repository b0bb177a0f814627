/*
 * Lays out the name entry window on a grid and keeps a NameEntryModel as its state. Each row's
 * list and check box write the user's choice back into the model's row. Refresh rebuilds every row
 * from the model, with refreshing_ set so the signals the rebuild fires write nothing back. Clicks
 * and released or posted keys go to the model, which decides when the window is done. CloseIfDone
 * accepts only then, and closeEvent refuses any close before it. Rows are numbered 1 to
 * kNameEntryRows, so slot 0 of the widget arrays stays null.
 */
#include "scorer/app/frm_input_name.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "common/key_codes.h"
#include "common/qt/app_folder.h"
#include "common/qt/titled_endpoint.h"
#include "common/qt/virtual_keys.h"
#include "common/titles.h"
#include "scorer/app/dialog_style.h"
#include "scorer/engine/host.h"

namespace quiverly {

frmInputName::frmInputName(const NameEntryRequest& request, const KeyCodeMap& keys, QWidget* owner)
    : QDialog(owner),
      // The swap request stands while the window loads, so the lists offer the crossed names.
      model_(request.names, request.swapButton, true, request.offerRoboNames),
      keys_(keys),
      endpoint_(new TitledEndpoint(this)) {
  setObjectName(QStringLiteral("frmInputName"));
  setStyleSheet(DialogStyleSheet());
  // No close box: the window closes through OK or the swap button.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint &
                 ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(ToQString(GetInputNameTitle()));
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(8);
  auto* message = new QLabel(ToQString(request.message), this);
  message->setObjectName(QStringLiteral("lblNameMessage"));
  message->setVisible(!request.message.empty());
  grid->addWidget(message, 0, 0, 1, 3);
  for (int i = 1; i <= kNameEntryRows; ++i) {
    NameRow& row = model_.Row(i);
    // The request's enabled flags are read at the row number. A row's default box starts enabled
    // exactly when the row is.
    row.enabled = request.rowEnabled[static_cast<std::size_t>(i)];
    row.defaultEnabled = row.enabled;
    grid->addWidget(new QLabel(QStringLiteral("PLAYER%1").arg(i), this), i, 0);
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("cboPlayerName%1").arg(i));
    combo->setMinimumWidth(260);
    combo->installEventFilter(this);
    // Fires during Refresh's clear and addItem as well; refreshing_ keeps those indexes out of the
    // model.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, i](int index) {
      if (!refreshing_) model_.Row(i).selected = index;
    });
    grid->addWidget(combo, i, 1);
    auto* check = new QCheckBox(QStringLiteral("規定値に"), this);
    check->setObjectName(QStringLiteral("chkDefault%1").arg(i));
    check->installEventFilter(this);
    connect(check, &QCheckBox::toggled, this, [this, i](bool on) {
      if (!refreshing_) model_.Row(i).defaultChecked = on;
    });
    grid->addWidget(check, i, 2);
    cboPlayerName_[static_cast<std::size_t>(i)] = combo;
    chkDefault_[static_cast<std::size_t>(i)] = check;
  }
  txtInput_ = new QLineEdit(this);
  txtInput_->setObjectName(QStringLiteral("txtInput"));
  txtInput_->setToolTip(QStringLiteral("長いと表示が乱れる場合があります。半角で12文字、全角で6文字までを推奨します。"));
  grid->addWidget(txtInput_, 5, 1);
  auto* btnAdd = new QPushButton(QStringLiteral("候補追加"), this);
  btnAdd->setObjectName(QStringLiteral("btnAdd"));
  btnAdd->installEventFilter(this);
  connect(btnAdd, &QPushButton::clicked, this, [this] { ClickAdd(txtInput_->text()); });
  grid->addWidget(btnAdd, 5, 2);
  auto* note = new QLabel(QStringLiteral("最大半角14文字(全角7文字)"), this);
  note->setObjectName(QStringLiteral("help"));
  grid->addWidget(note, 6, 1);
  auto* btnOk = new QPushButton(QStringLiteral("OK"), this);
  btnOk->setObjectName(QStringLiteral("btnOK"));
  btnOk->setMinimumHeight(44);
  btnOk->installEventFilter(this);
  connect(btnOk, &QPushButton::clicked, this, &frmInputName::ClickOk);
  grid->addWidget(btnOk, 7, 1);
  btnSwap_ = new QPushButton(QStringLiteral("1P ←→ 2P [BULL]"), this);
  btnSwap_->setObjectName(QStringLiteral("btnSwap"));
  btnSwap_->setToolTip(QStringLiteral("現在のPLAYER1とPLAYER2を入れ替えで決定します"));
  btnSwap_->setVisible(model_.SwapVisible());
  btnSwap_->installEventFilter(this);
  connect(btnSwap_, &QPushButton::clicked, this, &frmInputName::ClickSwap);
  grid->addWidget(btnSwap_, 7, 2);
  // The help lines start below the OK and swap row (grid row 7).
  int line = 8;
  for (const char* help : {"★S01を押すとPLAYER1の名前が順次切り替わります", "★D01を押すとPLAYER1の規定値ON/OFFが切り替わります",
                           "※S02,S03,S04, D02,D03,D04 も同様にPLAYER2～4"}) {
    auto* l = new QLabel(QString::fromUtf8(help), this);
    l->setObjectName(QStringLiteral("help"));
    grid->addWidget(l, line++, 0, 1, 3);
  }
  endpoint_->FollowWindowTitle(this);
  ConnectBoardKeys(endpoint_, this, this);
  // A posted close goes through OK, so it too closes only when the model allows it.
  connect(endpoint_, &TitledEndpoint::closeRequested, this, &frmInputName::ClickOk);
  Refresh();
  int focus = request.focusRow;
  // Out-of-range rows, such as 0 or 5 when there are four rows, fall back to row 1.
  if (focus < 1 || focus > kNameEntryRows) focus = 1;
  // Deferred to the event loop, so the focus is set after construction has returned rather than
  // during it.
  QTimer::singleShot(0, cboPlayerName_[static_cast<std::size_t>(focus)], qOverload<>(&QWidget::setFocus));
}

void frmInputName::Refresh() {
  refreshing_ = true;
  for (int i = 1; i <= kNameEntryRows; ++i) {
    const NameRow& row = model_.Row(i);
    QComboBox* combo = cboPlayerName_[static_cast<std::size_t>(i)];
    // Clearing and refilling each list means the selection must be set again from the model
    // afterwards.
    combo->clear();
    for (const std::string& item : row.items) combo->addItem(ToQString(item));
    combo->setCurrentIndex(row.selected);
    combo->setEnabled(row.enabled);
    QCheckBox* check = chkDefault_[static_cast<std::size_t>(i)];
    check->setChecked(row.defaultChecked);
    check->setEnabled(row.defaultEnabled);
  }
  refreshing_ = false;
}

void frmInputName::CloseIfDone() {
  if (model_.Closed()) accept();
}

void frmInputName::ClickAdd(const QString& typed) {
  // A refusal comes back as a message; the typed text stays in the box to be corrected. On success
  // the lists are rebuilt to show the new name and the box is emptied.
  if (const auto refusal = model_.Add(ToUtf8(typed))) {
    QMessageBox::information(this, windowTitle(), ToQString(*refusal));
    return;
  }
  Refresh();
  txtInput_->clear();
}

void frmInputName::ClickOk() {
  model_.Ok();
  CloseIfDone();
}

void frmInputName::ClickSwap() {
  // Set before the model acts, and set even when the model keeps the window open.
  swapRequested_ = true;
  model_.Swap();
  CloseIfDone();
}

void frmInputName::BoardKeyUp(int keyCode) {
  // While the swap button shows, the SBL or DBL key counts as a swap request, whether or not this
  // key then closes the window.
  if (model_.SwapVisible() && (keys_.Is(keyCode, kIdxSBL) || keys_.Is(keyCode, kIdxDBL))) swapRequested_ = true;
  // The model is told whether the typing box has the focus.
  const bool closes = model_.KeyUp(keyCode, keys_, txtInput_->hasFocus());
  // Every key may cycle a name or flip a default box, so the rows are redrawn before any close.
  Refresh();
  if (closes) CloseIfDone();
}

void frmInputName::keyPressEvent(QKeyEvent* event) { event->accept(); }

void frmInputName::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;
  if (const int vk = VirtualKeyFor(*event)) BoardKeyUp(vk);
}

// Only the typing box has no filter, so it alone takes typed text.
bool frmInputName::eventFilter(QObject* watched, QEvent* event) {
  // Keys on the lists, boxes and buttons are the board's; only the typing box takes text.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    // Every other press on a watched child is swallowed; the board acts on the release.
    return true;
  }
  if (event->type() == QEvent::KeyRelease) {
    keyReleaseEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmInputName::closeEvent(QCloseEvent* event) {
  // Any close before the model is done is ignored, including the window manager's.
  if (!model_.Closed()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace quiverly
