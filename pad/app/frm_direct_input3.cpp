/*
 * Builds the button pad: for each of the single, double and treble columns, a vertical caption and
 * twenty numbered buttons, then the two bulls, out-board and the player change button. Each
 * segment button carries its key table index and sends it through SendIndex. The button frame is
 * disabled while the send runs.
 */
#include "pad/app/frm_direct_input3.h"

#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quiverly {
namespace {

// A caption written bottom to top beside its column.
class VerticalLabel : public QWidget {
 public:
  // The width fits one line of the bold font turned on its side.
  VerticalLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setFixedWidth(QFontMetrics(f).height() + 4);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Moving the origin to the bottom edge and turning a quarter turn back makes text run bottom
    // to top; the drawing rectangle therefore swaps width and height.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text_);
  }

 private:
  QString text_;
};

}  // namespace

frmDirectInput3::frmDirectInput3(const KeyCodeMap& keys, PadOutlet& outlet)
    : PadWindow(keys, outlet, QStringLiteral("DIRECT INPUT")) {
  setObjectName(QStringLiteral("frmDirectInput3"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  fraButtons = new QFrame(this);
  outer->addWidget(fraButtons);
  auto* grid = new QGridLayout(fraButtons);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(1);

  struct Column {
    const char* label;
    std::array<QPushButton*, 21>* buttons;
    int ring;
    const char* tipWord;
    int factor;
  };
  const Column columns[] = {{"SINGLE", &btnSegmentS2, kRingSingle, "SINGLE", 1},
                            {"DOUBLE", &btnSegmentD2, kRingDouble, "DOUBLE", 2},
                            {"TRIPLE", &btnSegmentT2, kRingTreble, "TRIPLE", 3}};
  int col = 0;
  // Each column takes two grid columns, caption then buttons, so the three sit in columns 0–1, 2–3
  // and 4–5, and rows 0 to 19 hold the numbers 1 to 20.
  for (const Column& c : columns) {
    grid->addWidget(new VerticalLabel(QString::fromLatin1(c.label), fraButtons), 0, col, 20, 1);
    for (int n = 1; n <= 20; ++n) {
      // For the treble column and number 20 this gives the tip "TRIPLE 20 (60)" and the object
      // name "btnSegmentT(20)".
      const QString tip = QStringLiteral("%1 %2 (%3)").arg(QString::fromLatin1(c.tipWord)).arg(n).arg(c.factor * n);
      QPushButton* b = MakeButton(QString::number(n), tip, SegmentIndex(n, c.ring));
      b->setObjectName(QStringLiteral("btnSegment%1(%2)").arg(QString::fromLatin1(c.label).left(1)).arg(n));
      (*c.buttons)[static_cast<std::size_t>(n)] = b;
      grid->addWidget(b, n - 1, col + 1);
    }
    col += 2;
  }
  btnSegmentBULL2[0] = MakeButton(QStringLiteral("S-BULL"), QStringLiteral("S-BULL (25 or 50)"), kIdxSBL);
  btnSegmentBULL2[1] = MakeButton(QStringLiteral("D-BULL"), QStringLiteral("D-BULL (50)"), kIdxDBL);
  btnSegmentOUT2 = MakeButton(QStringLiteral("OUT-BOARD"), QStringLiteral("OUT (0)"), kIdxOUT);
  // The bulls share row 20 under the columns, three grid columns each, and out-board fills all six
  // columns of row 21.
  grid->addWidget(btnSegmentBULL2[0], 20, 0, 1, 3);
  grid->addWidget(btnSegmentBULL2[1], 20, 3, 1, 3);
  grid->addWidget(btnSegmentOUT2, 21, 0, 1, 6);

  btnPlayerChg = new QPushButton(QStringLiteral("PLAYER CHANGE / START"), this);
  btnPlayerChg->setFocusPolicy(Qt::NoFocus);
  btnPlayerChg->setMinimumHeight(34);
  outer->addWidget(btnPlayerChg);
  connect(btnPlayerChg, &QPushButton::clicked, this, [this] {
    // The button and the frame stay disabled until SendIndex returns, so no second click starts
    // while the key goes out.
    btnPlayerChg->setEnabled(false);
    fraButtons->setEnabled(false);
    SendIndex(kIdxCHG);
    fraButtons->setEnabled(true);
    btnPlayerChg->setEnabled(true);
  });
  setFixedSize(sizeHint());
}

QPushButton* frmDirectInput3::MakeButton(const QString& caption, const QString& tip, int index) {
  auto* b = new QPushButton(caption, fraButtons);
  b->setToolTip(tip);
  b->setFocusPolicy(Qt::NoFocus);
  b->setMinimumWidth(52);
  b->setFixedHeight(22);
  // The index is captured by value, so each button sends the segment it was made for.
  connect(b, &QPushButton::clicked, this, [this, index] {
    fraButtons->setEnabled(false);
    SendIndex(index);
    fraButtons->setEnabled(true);
  });
  return b;
}

}  // namespace quiverly
