/*
 * Shows a frameless, always-on-top splash window, either as a start-up title animation or as a
 * farewell picture at exit. In start mode a single-shot timer drives Step, which moves step_
 * through a fixed sequence: a title picture, the product name letter by letter, a flourish, the
 * main title and a START window title. It then hides the window and calls finished. The stillUp
 * callback is polled at each tick and can cut the sequence short. The farewell modes schedule no
 * timer, so their picture stays until the owner hides the window.
 */
#include "scorer/app/frm_splash.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "common/qt/app_folder.h"
#include "common/titles.h"
#include "scorer/app/dialog_style.h"

namespace quiverly {

namespace {

int Px(int twips) { return static_cast<int>(twips * kDialogScale); }

const QString kProduct = QStringLiteral("Quiverly Soleil");

// The odd/even pick of the acknowledgement line and the farewell picture.
bool OddMoment() {
  const QTime t = QTime::currentTime();
  const int seconds = t.msecsSinceStartOfDay() / 1000;
  // Turns the time into a parity. At 10:00:07 the seconds since midnight are 36007; 36007/100 +
  // 0.5 truncates to 360, and adding 7 gives 367, which is odd, so the result is true.
  return (static_cast<int>(seconds / 100.0 + 0.5) + t.second()) % 2 != 0;
}

const char* const kTitlePicture =
    "  .------------------------------.\n"
    "  |   >>----->   QUIVERLY   (O)  |\n"
    "  '------------------------------'\n"
    "      darts  *  scores  *  awards";

const char* const kStartPicture =
    "        >>----->   (( o ))\n"
    "\n"
    "   ┼ 激しくスタート ┼";

}  // namespace

frmSplash::frmSplash(bool m_bModeStart, bool plain, std::function<bool()> stillUp, std::function<void()> finished)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      start_(m_bModeStart),
      plain_(plain),
      stillUp_(std::move(stillUp)),
      finished_(std::move(finished)) {
  setObjectName(QStringLiteral("frmSplash"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral(
      "QWidget#frmSplash { background: qlineargradient(x1:0,y1:0,x2:1,y2:1, stop:0 #ffffff, stop:1 #e4ecf8);"
      " border: 3px solid #0d3a6e; }"
      "QLabel#lblMove { color: #0d3a6e; font-family: 'DejaVu Sans Mono'; font-size: 22px; font-weight: bold; }"
      "QLabel#lblVersion { color: #b3122a; font-size: 30px; font-weight: bold; }"
      "QLabel#lblWeb { color: #51637f; font-size: 12px; }"));
  // Start mode and an odd moment use 4545 by 2070 twips; an even moment uses 6400 by 2400.
  const int w = start_ || OddMoment() ? 4545 : 6400;
  const int h = start_ || OddMoment() ? 2070 : 2400;
  // Drawn larger than the classic size so that it reads on a large screen.
  setFixedSize(Px(w) * 2, Px(h) * 2);
  lblMove_ = new QLabel(this);
  lblMove_->setObjectName(QStringLiteral("lblMove"));
  // The labels split the height: the picture takes the top two thirds, the version line the next
  // sixth and the web line the last sixth.
  lblMove_->setGeometry(0, 8, width(), height() * 2 / 3);
  lblMove_->setAlignment(Qt::AlignCenter);
  lblVersion_ = new QLabel(this);
  lblVersion_->setObjectName(QStringLiteral("lblVersion"));
  lblVersion_->setGeometry(16, height() * 2 / 3 - 8, width() - 32, height() / 6 + 8);
  lblVersion_->setAlignment(Qt::AlignCenter);
  lblWeb_ = new QLabel(QStringLiteral("quiverly.example  -  free darts scoring for Linux"), this);
  lblWeb_->setObjectName(QStringLiteral("lblWeb"));
  lblWeb_->setGeometry(16, height() * 5 / 6, width() - 32, height() / 6 - 4);
  lblWeb_->setAlignment(Qt::AlignCenter);
  lblWeb_->hide();
  tmrStartup_ = new QTimer(this);
  tmrStartup_->setSingleShot(true);
  connect(tmrStartup_, &QTimer::timeout, this, &frmSplash::Step);
  // Centres the window on the primary screen; with no screen it stays where Qt places it.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());

  if (start_) {
    lblWeb_->show();
    lblVersion_->setText(OddMoment() ? QStringLiteral("Thanks to every player who threw the first darts with us")
                                     : QStringLiteral("With thanks to the friends of the local dart bars"));
    lblMove_->setText(QStringLiteral("  Quiverly for Linux"));
    // Only start mode starts the timer, and its first tick runs step 0.
    Schedule(200);
  } else if (OddMoment()) {
    lblMove_->move(0, Px(300) * 2);
    lblMove_->setText(plain_ ? QString(7, QLatin1Char('\n')) + QString(48, QLatin1Char(' ')) + QStringLiteral("See You Again...")
                             : QStringLiteral("      ( ) ( )\n     ( ^_^ )  旦~\n      /   \\\n\n   おつかれさまでした"));
    lblVersion_->setText(kProduct);
  } else {
    lblMove_->setGeometry(0, 0, width(), height());
    lblMove_->setText(plain_ ? QString(5, QLatin1Char('\n')) + QString(38, QLatin1Char(' ')) + QStringLiteral("Have A Nice Darts!!")
                             : QStringLiteral("   \\(^o^)/   \\(^o^)/\n\n      Have A Nice Darts!!\n\n   また遊んでね"));
    lblVersion_->hide();
  }
}

QString frmSplash::VersionText() const { return lblVersion_->text(); }
QString frmSplash::MoveText() const { return lblMove_->text(); }

void frmSplash::Schedule(int ms) { tmrStartup_->start(ms); }

// The title animation, one step per timer tick so the program keeps running beneath it.
void frmSplash::Step() {
  // Once stillUp reports false, step_ jumps to 1000, and the final branch below closes the window
  // in this same call.
  if (!stillUp_() && step_ < 1000) step_ = 1000;  // a match started: close at the next tick
  // Without a window manager the stay-on-top hint does nothing, and the main window, shown after
  // the splash, would cover it.
  if (isVisible()) raise();
  const int letters = static_cast<int>(kProduct.size());
  // Each revealed letter shifts the picture right by a quarter of 350 twips.
  const int moveStep = Px(350) / 4;
  if (step_ == 0) {
    lblMove_->setText(plain_ ? QStringLiteral("Now Loading...") : QString::fromUtf8(kTitlePicture));
    step_ = 1;
    Schedule(1000);
  } else if (step_ >= 1 && step_ <= letters) {
    lblVersion_->setText(kProduct.left(step_));
    lblMove_->move(lblMove_->x() + moveStep, lblMove_->y());
    ++step_;
    Schedule(50);
  } else if (step_ == letters + 1) {
    lblVersion_->setText(kProduct + QStringLiteral(" !?"));
    // The picture jumps left of the edge by a quarter of 4200 twips, and the next step puts it
    // back at x 0.
    lblMove_->move(-Px(4200) / 4, lblMove_->y());
    lblMove_->setText(plain_ ? QStringLiteral("a darts scorer of our own") : QString::fromUtf8(kStartPicture));
    ++step_;
    Schedule(400);
  } else if (step_ == letters + 2) {
    lblMove_->move(0, lblMove_->y());
    lblVersion_->setText(ToQString(GetMainTitle()));
    ++step_;
    Schedule(700);
  } else if (step_ == letters + 3) {
    setWindowTitle(plain_ ? QStringLiteral("START") : QStringLiteral(">>-- START --> "));
    step_ = 1000;
    Schedule(500);
  } else {
    // Reached at step 1000: the timer stops, the window hides and finished tells the owner the
    // splash is done.
    tmrStartup_->stop();
    hide();
    if (finished_) finished_();
  }
}

}  // namespace quiverly
