/*
 * Provides the direct-input pad: a board picture that follows the mouse and a window that lays the
 * picture out under four corner buttons. BoardPicture turns each mouse position into twips, asks
 * HotSpotAt for the spot under it, paints HighlightFor's discs over the board and emits hotChanged
 * on every move. It emits segmentReleased only on a left-button release over a segment.
 * frmDirectInput shows the spot's SpotName in a label, hands segments, out and player change to
 * SendIndex, and cycles board sizes through ApplyBoardSize, which sizes the window from the
 * picture.
 */
#include "pad/app/frm_direct_input.h"

#include <QMouseEvent>
#include <QPainter>

#include "pad/app/board_painter.h"
#include "pad/pad_settings.h"

namespace quiverly {
namespace {

constexpr double kPixelsPerTwip = 1.0 / kTwipsPerPixel;

// Widget pixels to the twip coordinates HotSpotAt works in.
TwipPoint ToTwips(QPointF pos) { return {pos.x() * kTwipsPerPixel, pos.y() * kTwipsPerPixel}; }

QPointF ToPixels(TwipPoint p) { return {p.x * kPixelsPerTwip, p.y * kPixelsPerTwip}; }

}  // namespace

BoardPicture::BoardPicture(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
}

void BoardPicture::SetBoardSize(int boardSize) {
  boardSize_ = boardSize;
  // The picture's side in pixels comes from the layout's twips for this size.
  const int side = BoardLayout(boardSize).pictureTwips / kTwipsPerPixel;
  setFixedSize(side, side);
  // The remembered spot belonged to the old size, so it is dropped until the next mouse move.
  hot_.reset();
  update();
}

void BoardPicture::TrackPoint(QPointF pos) {
  // Recomputed on every move, and hotChanged is emitted even when the spot did not change.
  hot_ = HotSpotAt(ToTwips(pos), boardSize_);
  update();
  emit hotChanged(HotSegment());
}

void BoardPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The widget has a fixed square size, so its width serves as the side.
  PaintBoard(painter, width());
  if (!hot_) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Discs are painted in the order HighlightFor returns them, so a later disc covers an earlier
  // one.
  for (const Disc& disc : HighlightFor(*hot_, boardSize_)) {
    painter.setBrush(disc.black ? QColor(Qt::black) : QColor(Qt::yellow));
    const double r = disc.radius * kPixelsPerTwip;
    painter.drawEllipse(ToPixels(disc.centre), r, r);
  }
}

void BoardPicture::mouseMoveEvent(QMouseEvent* event) { TrackPoint(event->position()); }

void BoardPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = HotSegment();
  if (index >= 0) emit segmentReleased(index);
  // Tracking again after the release refreshes the highlight and the label for the point under the
  // pointer.
  TrackPoint(event->position());
}

frmDirectInput::frmDirectInput(const KeyCodeMap& keys, PadOutlet& outlet, int boardSize)
    : PadWindow(keys, outlet, QStringLiteral("DIRECT INPUT")), boardSize_(boardSize) {
  setObjectName(QStringLiteral("frmDirectInput"));
  setStyleSheet(QStringLiteral("QPushButton { background: #303036; color: white; border: 1px solid #8a8a92; padding: 0 3px; }"
                               "QPushButton:pressed { background: #50505a; }"));
  imgBoard = new BoardPicture(this);
  lblDisplay = new QLabel(this);
  lblDisplay->setStyleSheet(QStringLiteral("color: #ffe14a; background: transparent;"));
  // The label lies over the picture; letting mouse events through keeps the hot spot tracking
  // beneath it.
  lblDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
  btnChgSize = new QPushButton(this);
  btnExit = new QPushButton(QStringLiteral("X"), this);
  btnOutBoard = new QPushButton(this);
  btnPlayerChg = new QPushButton(this);
  // None of the buttons takes keyboard focus, whether by click or by tab.
  for (QPushButton* b : {btnChgSize, btnExit, btnOutBoard, btnPlayerChg}) b->setFocusPolicy(Qt::NoFocus);
  btnChgSize->setObjectName(QStringLiteral("btnChgSize"));
  btnExit->setObjectName(QStringLiteral("btnExit"));
  btnOutBoard->setObjectName(QStringLiteral("btnOutBoard"));
  btnPlayerChg->setObjectName(QStringLiteral("btnPlayerChg"));

  connect(imgBoard, &BoardPicture::hotChanged, this, [this](int index) {
    lblDisplay->setText(QString::fromStdString(SpotName(index)));
  });
  connect(imgBoard, &BoardPicture::segmentReleased, this, [this](int index) { SendIndex(index); });
  // Out and player change leave no spot to name, so the label is cleared.
  connect(btnOutBoard, &QPushButton::clicked, this, [this] {
    SendIndex(kIdxOUT);
    lblDisplay->clear();
  });
  connect(btnPlayerChg, &QPushButton::clicked, this, [this] {
    SendIndex(kIdxCHG);
    lblDisplay->clear();
  });
  connect(btnChgSize, &QPushButton::clicked, this, [this] {
    boardSize_ = NextBoardSize(boardSize_);
    ApplyBoardSize();
  });
  connect(btnExit, &QPushButton::clicked, this, [this] { CloseTellingScorer(); });
  // Runs once here so the window has its size and layout before it is first shown.
  ApplyBoardSize();
}

void frmDirectInput::ApplyBoardSize() {
  const BoardSizeLayout& layout = BoardLayout(boardSize_);
  imgBoard->SetBoardSize(boardSize_);
  imgBoard->move(0, 0);
  // The window takes the picture's side, and every control below is placed relative to it.
  const int side = imgBoard->width();
  setFixedSize(side, side);

  QFont display = font();
  display.setBold(true);
  display.setPointSize(layout.displayFontPoints);
  lblDisplay->setFont(display);
  lblDisplay->clear();
  // The label spans the top-left half of the width, one font line plus two pixels high.
  lblDisplay->setGeometry(4, 2, side / 2, QFontMetrics(display).height() + 2);

  // The small sizes use a small pixel font, so the captions fit their corners.
  QFont small = font();
  // Size 0 keeps the window's font, size 1 gets 10-pixel text, and every larger size 9 pixels.
  if (boardSize_ > 0) small.setPixelSize(boardSize_ == 1 ? 10 : 9);
  btnChgSize->setText(QString::fromLatin1(layout.sizeCaption));
  btnOutBoard->setText(QString::fromLatin1(layout.outCaption));
  btnPlayerChg->setText(QString::fromLatin1(layout.playerCaption));
  for (QPushButton* b : {btnChgSize, btnExit, btnOutBoard, btnPlayerChg}) {
    b->setFont(small);
    b->adjustSize();
    // Each button is as wide as its caption and one line of the small font plus six pixels high.
    b->resize(b->sizeHint().width(), QFontMetrics(small).height() + 6);
  }
  const int h = btnExit->height();
  // The exit and size buttons are given their shared height plus two as width, so they stand side
  // by side in the top-right corner.
  btnExit->resize(h + 2, h);
  btnChgSize->resize(h + 2, h);
  btnExit->move(side - btnExit->width(), 0);
  btnChgSize->move(btnExit->x() - btnChgSize->width() - 1, 0);
  btnOutBoard->move(0, side - btnOutBoard->height());
  btnPlayerChg->move(side - btnPlayerChg->width(), side - btnPlayerChg->height());
  // Place is called only while the window is shown.
  if (isVisible()) Place();
}

// The current board size is handed to SaveBoardSize.
void frmDirectInput::Closing() { SaveBoardSize(boardSize_); }

}  // namespace quiverly
