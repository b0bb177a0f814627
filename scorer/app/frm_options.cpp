/*
 * Builds a modal, frameless dialog from an OptionsFrame model's controls. It picks a widget type
 * from each control name's prefix (chk, btn, txt, cbo, anything else a label) and skips
 * containers. Controls go either at their own twip geometry, when the frame's form has a width, or
 * into a grid keyed by the index in their names. Every click, edit, list choice and board key goes
 * to the model first. Refresh then copies the model's state back onto the widgets, so the model
 * stays the one source of truth and alone decides when the dialog closes.
 */
#include "scorer/app/frm_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/qt/app_folder.h"
#include "common/qt/titled_endpoint.h"
#include "common/qt/virtual_keys.h"
#include "common/titles.h"
#include "scorer/app/dialog_style.h"

namespace quiverly {

namespace {
// "chkDblIn(2)" -> ("chkDblIn", 2, -1); "txtHandyMark(2,5)" -> ("txtHandyMark", 2, 5).
struct Parsed {
  std::string base;
  int row = 0;
  int sub = -1;
};
// Splits a control name into its base and the one or two numbers in brackets; a name without '('
// keeps row 0 and sub -1. The bracket text is everything after '(' except the last character, so
// "txtHandyMark(2,5)" gives inside "2,5", row 2, sub 5.
Parsed Parse(const std::string& name) {
  Parsed p{name};
  const auto open = name.find('(');
  if (open == std::string::npos) return p;
  p.base = name.substr(0, open);
  const std::string inside = name.substr(open + 1, name.size() - open - 2);
  const auto comma = inside.find(',');
  p.row = std::stoi(inside.substr(0, comma));
  if (comma != std::string::npos) p.sub = std::stoi(inside.substr(comma + 1));
  return p;
}

// Unpacks a Windows colour value with red in the low byte, then green, then blue: 0x0080FF gives
// red 255, green 128, blue 0.
QColor ColorOf(std::int32_t windows) {
  return QColor(windows & 0xFF, (windows >> 8) & 0xFF, (windows >> 16) & 0xFF);
}

int Px(int twips) { return static_cast<int>(twips * kDialogScale); }

// Frames (the "fra" prefix) and the form itself get no widget of their own; their children are
// placed directly on the dialog.
bool IsContainer(const std::string& base) { return base.starts_with("fra") || base == "frmOptions"; }
}  // namespace

frmOptions::frmOptions(OptionsFrame& frame, const KeyCodeMap& keys, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      frame_(frame),
      keys_(keys),
      endpoint_(new TitledEndpoint(this)) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(ToQString(GetOptionTitle()));
  endpoint_->FollowWindowTitle(this);
  ConnectBoardKeys(endpoint_, this, this);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setStyleSheet(DialogStyleSheet() +
                QStringLiteral("QDialog#frmOptions { border: 2px solid #3f86c9; }"
                               "QLabel#lblTitle { color: #ffc82e; font-size: 20px; font-weight: bold; }"
                               "QLabel#lblNote { color: #9fb3d1; font-size: 14px; }"
                               "QCheckBox { font-size: 14px; }"));
  setModal(true);
  // A form width above zero means the frame carries twip positions for its controls; otherwise a
  // grid is built from the control names.
  if (frame_.frmOptions.width > 0) PlaceAtTwips();
  else PlaceInGrid();
  // The first Refresh applies visibility, state and focus, and already accepts the dialog if the
  // model is closed.
  Refresh();
}

QWidget* frmOptions::MakeWidget(const Control& c) {
  const Parsed p = Parse(c.name);
  QWidget* w = nullptr;
  const QString text = ToQString(c.text);
  if (p.base.starts_with("chk")) {
    auto* box = new QCheckBox(text, this);
    // The name is captured by value, so the model is addressed by name rather than through the
    // widget; the model's answer appears only after Refresh.
    connect(box, &QCheckBox::clicked, this, [this, name = c.name] {
      frame_.Click(name);
      Refresh();
    });
    w = box;
  } else if (p.base.starts_with("btn")) {
    auto* button = new QPushButton(text, this);
    button->setFocusPolicy(Qt::NoFocus);  // keys go to the window: the board drives it
    connect(button, &QPushButton::clicked, this, [this, name = c.name] {
      frame_.Click(name);
      Refresh();
    });
    w = button;
  } else if (p.base.starts_with("txt")) {
    auto* edit = new QLineEdit(text, this);
    // textEdited fires only for user typing, so Refresh's setText never echoes back into the
    // model; there is no Refresh here, so the box keeps its cursor while typing.
    connect(edit, &QLineEdit::textEdited, this, [this, name = c.name](const QString& typed) {
      frame_.SetText(name, ToUtf8(typed));
    });
    w = edit;
  } else if (p.base.starts_with("cbo")) {
    auto* list = new QComboBox(this);
    for (const std::string& item : c.items) list->addItem(ToQString(item));
    connect(list, &QComboBox::currentIndexChanged, this, [this, name = c.name](int index) {
      // setCurrentIndex called from Refresh emits this signal too; the flag keeps that
      // programmatic change from going back to the model and re-entering Refresh.
      if (refreshing_) return;
      frame_.SelectItem(name, index);
      Refresh();
    });
    w = list;
  } else {
    auto* label = new QLabel(text, this);
    label->setWordWrap(c.name == "lblNote");
    w = label;
  }
  w->setObjectName(ToQString(c.name));
  if (!c.toolTip.empty()) w->setToolTip(ToQString(c.toolTip));
  // Key presses on every widget pass through eventFilter first, so board keys reach the model
  // before the focused control sees them.
  w->installEventFilter(this);
  // Registering by full name lets Refresh and Widget find the widget again; with a duplicate name
  // the map keeps only the last widget.
  widgets_[c.name] = w;
  return w;
}

void frmOptions::PlaceAtTwips() {
  // Frames that carry their own places: every control at its twips.
  frame_.ForEach([&](const Control& c) {
    if (IsContainer(Parse(c.name).base)) return;
    MakeWidget(c)->setGeometry(Px(c.left), Px(c.top), Px(c.width), Px(c.height));
  });
  // The size is fixed to the form's own twip size, because the children are placed absolutely with
  // no layout to size the dialog.
  setFixedSize(Px(frame_.frmOptions.width), Px(frame_.frmOptions.height));
}

void frmOptions::PlaceInGrid() {
  auto* grid = new QGridLayout(this);
  // Rows: the untitled controls on top (labels) and at the bottom (buttons); indexed controls
  // in the row of their player, a column per kind in the order the frame lists them.
  std::map<std::string, int> columns;
  int nextColumn = 1;
  int topRow = 0;
  int bottomColumn = 0;
  frame_.ForEach([&](const Control& c) {
    const Parsed p = Parse(c.name);
    if (IsContainer(p.base)) return;
    QWidget* w = MakeWidget(c);
    // Row 0 means the name had no bracketed index.
    if (p.row == 0) {
      // Unindexed buttons line up left to right in row 10; other unindexed controls each take the
      // next top row, spanning 8 columns.
      if (p.base.starts_with("btn")) grid->addWidget(w, 10, bottomColumn++);
      else grid->addWidget(w, topRow++, 0, 1, 8);
      return;
    }
    // A kind gets its column the first time it is met. A two-number kind reserves 7 columns for
    // its sub-index, a one-number kind 1. If chkDblIn is met first it takes column 1 and
    // txtHandyMark next takes 2 to 8, so "txtHandyMark(2,5)" lands in row 6, column 7.
    if (!columns.contains(p.base)) {
      columns[p.base] = nextColumn;
      nextColumn += p.sub >= 0 ? 7 : 1;
    }
    grid->addWidget(w, 4 + p.row, columns[p.base] + std::max(p.sub, 0));
  });
}

QWidget* frmOptions::Widget(const std::string& name) const {
  const auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
}

void frmOptions::Refresh() {
  // Set while the widgets are written, so the combo box handler ignores the change signals this
  // causes.
  refreshing_ = true;
  QWidget* focus = nullptr;
  for (const auto& [name, w] : widgets_) {
    const Control* c = frame_.Find(name);
    if (!c) continue;
    w->setVisible(c->Shown());
    // A control is enabled only when both it and its direct parent are enabled.
    w->setEnabled(c->enabled && (!c->parent || c->parent->enabled));
    // If several controls report focus, the last in name order wins, since widgets_ is a map
    // sorted by name.
    if (c->focused) focus = w;
    const QString text = ToQString(c->text);
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
      box->setChecked(c->checked);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      button->setText(text);
      // A coloured button (the selected player) keeps the look and takes the colour.
      if (c->backColor >= 0)
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: #000000; }").arg(ColorOf(c->backColor).name()));
      else
        button->setStyleSheet(QString());
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      // Only differing text is written, so a box the user is typing in keeps its cursor and
      // selection.
      if (edit->text() != text) edit->setText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      if (list->currentIndex() != c->listIndex) list->setCurrentIndex(c->listIndex);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      label->setText(text);
    }
  }
  refreshing_ = false;
  // Focus moves only when it is elsewhere, and a text box that takes it has its content selected,
  // so typing replaces it.
  if (focus && !focus->hasFocus()) {
    focus->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) edit->selectAll();
  }
  // accept() is the only way out, because reject() is overridden to do nothing.
  if (frame_.Closed()) accept();
}

bool frmOptions::BoardKeyDown(int keyCode) {
  // The model interprets the key through the key code map; Refresh runs in either case.
  const bool used = frame_.KeyDown(keyCode, keys_);
  Refresh();
  return used;
}

void frmOptions::keyPressEvent(QKeyEvent* event) {
  const int vk = VirtualKeyFor(*event);
  // A key without a virtual-key code goes to QDialog, and so does a fresh key the model ignores. A
  // repeated key with a code stops here, so a held key acts only once.
  if (vk == 0 || (!event->isAutoRepeat() && !BoardKeyDown(vk))) QDialog::keyPressEvent(event);
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
  // The window sees every key first, as the board's segments stand for its controls; a key the
  // frame does not use goes on to the focused box (typing a number, Space on a check box).
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int vk = VirtualKeyFor(*key);
    // Tab and Backtab stay with Qt for focus movement, even though they have a code.
    if (vk == 0 || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    if (key->isAutoRepeat()) return qobject_cast<QLineEdit*>(watched) == nullptr;  // a held switch counts once
    return BoardKeyDown(vk);
  }
  return QDialog::eventFilter(watched, event);
}

// The constructor's Refresh may already have closed the frame, and then no window is shown.
void RunOptionsFrame(OptionsFrame& frame, const KeyCodeMap& keys, QWidget* parent) {
  frmOptions window(frame, keys, parent);
  if (!frame.Closed()) window.exec();
}

}  // namespace quiverly
