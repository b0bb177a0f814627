/*
 * Builds the typed-entry window and drives its three code fields through an event filter on the
 * fields and buttons, reacting to key releases and focus changes. A next key, or a full field with
 * automatic advance, moves the focus on. A field the user leaves is normalised, while
 * programChanges_ is set around the program's own clears and focus moves. Send! turns the three
 * texts into key codes through PlanTypedSend, sends them in one blocked run, then clears the
 * fields for the next turn.
 */
#include "pad/app/frm_direct_input2.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "common/qt/lock_keys.h"
#include "common/qt/virtual_keys.h"
#include "pad/typed_entry.h"

namespace quiverly {

frmDirectInput2::frmDirectInput2(const KeyCodeMap& keys, PadOutlet& outlet, const PadSettings& settings)
    : PadWindow(keys, outlet, QStringLiteral("DIRECT INPUT")), settings_(settings), lockKeys_(CreateLockKeys()) {
  setObjectName(QStringLiteral("frmDirectInput2"));
  auto* grid = new QGridLayout(this);
  QFont big = font();
  big.setPointSize(16);
  big.setBold(true);
  // Row 0 holds the captions and row 1 the fields, one column per dart; each field is as wide as
  // four wide characters plus a small margin.
  for (int i = 0; i < kTypedFieldCount; ++i) {
    auto* label = new QLabel(QStringLiteral("DART %1").arg(i + 1), this);
    label->setAlignment(Qt::AlignCenter);
    QLineEdit* field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("txtScore(%1)").arg(i + 1));
    field->setMaxLength(static_cast<int>(kTypedFieldMaxLength));
    field->setFont(big);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("WWWW")) + 8);
    field->installEventFilter(this);
    txtScore[static_cast<std::size_t>(i)] = field;
    grid->addWidget(label, 0, i);
    grid->addWidget(field, 1, i);
  }
  btnSendCommand = new QPushButton(QStringLiteral("Send!"), this);
  btnPlayerChange = new QPushButton(QStringLiteral("PLAYER CHANGE / START"), this);
  btnExit = new QPushButton(QStringLiteral("X"), this);
  btnSendCommand->setObjectName(QStringLiteral("btnSendCommand"));
  btnPlayerChange->setObjectName(QStringLiteral("btnPlayerChange"));
  btnExit->setObjectName(QStringLiteral("btnExit"));
  // The buttons get the filter as well, so the clear-all key also works while one of them has the
  // focus.
  for (QPushButton* b : {btnSendCommand, btnPlayerChange, btnExit}) {
    b->installEventFilter(this);
    b->setMinimumHeight(30);
  }
  grid->addWidget(btnSendCommand, 2, 0, 1, 3);
  grid->addWidget(btnPlayerChange, 3, 0, 1, 2);
  grid->addWidget(btnExit, 3, 2);
  connect(btnSendCommand, &QPushButton::clicked, this, [this] { Send(); });
  connect(btnPlayerChange, &QPushButton::clicked, this, [this] { PlayerChange(); });
  connect(btnExit, &QPushButton::clicked, this, [this] { CloseTellingScorer(); });
  setFixedSize(sizeHint());
}

frmDirectInput2::~frmDirectInput2() = default;

void frmDirectInput2::showEvent(QShowEvent* event) {
  PadWindow::showEvent(event);
  // Only the first showing clears the fields and puts the focus in DART 1; a later showing keeps
  // what was typed.
  if (firstShown_) return;
  firstShown_ = true;
  programChanges_ = true;
  for (QLineEdit* f : txtScore) f->clear();
  programChanges_ = false;
  FocusField(0, false);
}

bool frmDirectInput2::eventFilter(QObject* watched, QEvent* event) {
  int field = -1;
  for (int i = 0; i < kTypedFieldCount; ++i)
    if (watched == txtScore[static_cast<std::size_t>(i)]) field = i;
  if (event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Auto-repeated releases are skipped, so a held key acts once.
    if (!key->isAutoRepeat()) {
      const int vk = VirtualKeyFor(*key);
      if (field >= 0) FieldKeyUp(field, vk);
      else if (ClassifyFieldKey(vk) == FieldKey::kClearAll) ClearAll();
    }
  } else if (field >= 0 && event->type() == QEvent::FocusOut && !programChanges_) {
    Normalise(field);
  } else if (field >= 0 && event->type() == QEvent::FocusIn) {
    if (lockKeys_ && settings_.numLockEdit != PadNumLock::kUntouched)
      lockKeys_->SetNumLock(settings_.numLockEdit == PadNumLock::kOn);
  }
  // The event always goes on to the base filter, whose result decides whether it is consumed.
  return PadWindow::eventFilter(watched, event);
}

// The key is handled on release, so the field's text already holds the typed character when the
// length check below runs.
void frmDirectInput2::FieldKeyUp(int field, int virtualKey) {
  QLineEdit* f = txtScore[static_cast<std::size_t>(field)];
  switch (ClassifyFieldKey(virtualKey)) {
    case FieldKey::kNext:
      // A blank typed as the separator is no part of the code.
      f->setText(f->text().trimmed());
      // The last field hands on to Send!; any other opens the next field empty, and this field
      // losing the focus gets normalised.
      if (field == kTypedFieldCount - 1) btnSendCommand->setFocus();
      else FocusField(field + 1, true);
      return;
    case FieldKey::kClearAll:
      ClearAll();
      return;
    case FieldKey::kNone:
      break;
  }
  // With automatic advance a full field moves on too, but here the next field keeps its text,
  // unlike after the next key.
  if (settings_.directAuto && f->text().size() >= static_cast<int>(kTypedFieldMaxLength)) {
    if (field == kTypedFieldCount - 1) btnSendCommand->setFocus();
    else txtScore[static_cast<std::size_t>(field + 1)]->setFocus();
  }
}

void frmDirectInput2::ClearAll() {
  programChanges_ = true;
  for (QLineEdit* f : txtScore) f->clear();
  txtScore[0]->setFocus();
  programChanges_ = false;
}

void frmDirectInput2::FocusField(int field, bool empty) {
  QLineEdit* f = txtScore[static_cast<std::size_t>(field)];
  if (empty) f->clear();
  f->setFocus();
}

// Send later reads the form NormaliseTypedDart gives rather than the text as typed.
void frmDirectInput2::Normalise(int field) {
  QLineEdit* f = txtScore[static_cast<std::size_t>(field)];
  f->setText(QString::fromStdString(NormaliseTypedDart(f->text().toStdString())));
}

void frmDirectInput2::Send() {
  std::array<std::string, kTypedFieldCount> fields;
  for (int i = 0; i < kTypedFieldCount; ++i) fields[static_cast<std::size_t>(i)] = txtScore[static_cast<std::size_t>(i)]->text().toStdString();
  const auto plan = PlanTypedSend(fields);
  // When PlanTypedSend gives no plan, nothing is sent and the fields keep their text.
  if (!plan) return;
  std::array<int, 3> codes{};
  // Each plan entry is a key table index turned into its key code; a negative entry goes out as
  // code 0.
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = (*plan)[i] >= 0 ? KeyCode((*plan)[i]) : 0;
  // The three codes leave in one blocked run, with settings_.directTimeMs passed on as the extra
  // pause.
  RunBlocked([&] { SendTypedDarts(outlet(), codes, settings_.directTimeMs); });
  // The flag keeps the focus move to PLAYER CHANGE / START from normalising the field it leaves.
  programChanges_ = true;
  for (QLineEdit* f : txtScore) f->clear();
  btnPlayerChange->setFocus();
  programChanges_ = false;
}

void frmDirectInput2::PlayerChange() {
  RunBlocked([this] { SendTypedCommand(outlet(), KeyCode(kIdxCHG)); });
  txtScore[0]->setFocus();
}

}  // namespace quiverly
