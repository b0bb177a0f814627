#include "scorer/app/frm_options.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/qt/app_folder.h"
#include "common/qt/titled_endpoint.h"
#include "common/qt/virtual_keys.h"
#include "common/titles.h"

namespace quiverly {

namespace {
// "chkDblIn(2)" -> ("chkDblIn", 2, -1); "txtHandyMark(2,5)" -> ("txtHandyMark", 2, 5).
struct Parsed {
  std::string base;
  int row = 0;
  int sub = -1;
};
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

QColor ColorOf(std::int32_t windows) {
  return QColor(windows & 0xFF, (windows >> 8) & 0xFF, (windows >> 16) & 0xFF);
}
}  // namespace

frmOptions::frmOptions(OptionsFrame& frame, const KeyCodeMap& keys, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      frame_(frame),
      keys_(keys),
      endpoint_(new TitledEndpoint(this)) {
  setWindowTitle(ToQString(GetOptionTitle()));
  endpoint_->FollowWindowTitle(this);
  ConnectBoardKeys(endpoint_, this, this);
  setModal(true);
  auto* grid = new QGridLayout(this);
  // Rows: the untitled controls on top (labels) and at the bottom (buttons); indexed controls
  // in the row of their player, a column per kind in the order the frame lists them.
  std::map<std::string, int> columns;
  int nextColumn = 1;
  int topRow = 0;
  int bottomColumn = 0;
  frame_.ForEach([&](const Control& c) {
    const Parsed p = Parse(c.name);
    if (p.base.starts_with("fra") || p.base == "frmOptions") return;
    QWidget* w = nullptr;
    const QString text = ToQString(c.text);
    if (p.base.starts_with("chk")) {
      auto* box = new QCheckBox(text, this);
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
      connect(edit, &QLineEdit::textEdited, this, [this, name = c.name](const QString& typed) {
        if (Control* control = frame_.Find(name)) control->SetText(ToUtf8(typed));
      });
      w = edit;
    } else {
      w = new QLabel(text, this);
    }
    widgets_[c.name] = w;
    if (p.row == 0) {
      if (p.base.starts_with("btn")) grid->addWidget(w, 10, bottomColumn++);
      else grid->addWidget(w, topRow++, 0, 1, 8);
      return;
    }
    if (!columns.contains(p.base)) {
      columns[p.base] = nextColumn;
      nextColumn += p.sub >= 0 ? 7 : 1;
    }
    grid->addWidget(w, 4 + p.row, columns[p.base] + std::max(p.sub, 0));
  });
  Refresh();
}

QWidget* frmOptions::Widget(const std::string& name) const {
  const auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
}

void frmOptions::Refresh() {
  for (const auto& [name, w] : widgets_) {
    const Control* c = frame_.Find(name);
    if (!c) continue;
    w->setVisible(c->Shown());
    w->setEnabled(c->enabled && (!c->parent || c->parent->enabled));
    const QString text = ToQString(c->text);
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
      box->setChecked(c->checked);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      button->setText(text);
      QPalette pal = button->palette();
      if (c->backColor >= 0) pal.setColor(QPalette::Button, ColorOf(c->backColor));
      else pal = QPalette();
      button->setPalette(pal);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (edit->text() != text) edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      label->setText(text);
    }
  }
  if (frame_.Closed()) accept();
}

void frmOptions::keyPressEvent(QKeyEvent* event) {
  const int vk = VirtualKeyFor(*event);
  if (vk == 0) {
    QDialog::keyPressEvent(event);
    return;
  }
  BoardKey(vk, true);
}

void frmOptions::BoardKey(int keyCode, bool down) {
  if (!down) return;
  frame_.KeyDown(keyCode, keys_);
  Refresh();
}

void RunOptionsFrame(OptionsFrame& frame, const KeyCodeMap& keys, QWidget* parent) {
  frmOptions window(frame, keys, parent);
  if (!frame.Closed()) window.exec();
}

}  // namespace quiverly
