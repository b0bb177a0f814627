/*
 * Main window of the statistics tool. It holds a player box, a date range whose boxes two mutually
 * exclusive checkboxes can override, the 80%/100% choice, a button row, a rating grid and six game
 * frames of five figures each. Display turns the period controls into the TallySource period,
 * reads the log once, and fills every frame through ComputeFrame and every rating row through
 * ComputeRating. The month, awards and help dialogs open modally over it and share the same
 * source. The period controls are loaded from the ini file at construction and written back once
 * on close.
 */
#include "stats_tool/app/frm_stats.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ini_file.h"
#include "common/qt/app_folder.h"
#include "common/text_format.h"
#include "common/titles.h"
#include "scorer/engine/settings.h"
#include "stats_tool/app/frm_award.h"
#include "stats_tool/app/frm_month.h"
#include "stats_tool/app/frm_stats_help.h"
#include "stats_tool/app/tally_app.h"
#include "stats_tool/app/tally_style.h"
#include "stats_tool/figures.h"
#include "stats_tool/report.h"

namespace quiverly::tally {

namespace {

// Every value label starts as "----", right-aligned in the fixed-pitch figure font. Frame figures
// are reset to "0" after creation.
QLabel* ValueLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(QStringLiteral("----"), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFont(FigureFont());
  return l;
}

}  // namespace

FrmStats::FrmStats(TallySource& source, const std::string& player, QWidget* parent)
    : QWidget(parent), source_(source) {
  setWindowTitle(ToQString(GetStatisticsTitle()));
  auto* top = new QVBoxLayout(this);

  auto* periodRow = new QHBoxLayout;
  cboPlayerName_ = new QComboBox(this);
  cboPlayerName_->setObjectName("cboPlayerName");
  // The box is editable so that any name can be typed, not only the listed ones.
  cboPlayerName_->setEditable(true);
  cboPlayerName_->setMinimumContentsLength(14);
  lblKikan_ = new QLabel(QString::fromUtf8("期間"), this);
  lblKikan_->setObjectName("lblKikan");
  // These dates are only defaults. LoadSettings replaces them with any non-blank stored values.
  txtDateFrom_ = new QLineEdit(QStringLiteral("20040101"), this);
  txtDateFrom_->setObjectName("txtDateFrom");
  txtDateTo_ = new QLineEdit(QStringLiteral("20061231"), this);
  txtDateTo_->setObjectName("txtDateTo");
  for (QLineEdit* e : {txtDateFrom_, txtDateTo_}) {
    // Dates are YYYYMMDD, so eight characters. The minimum width fits eight digits plus 16 pixels
    // of padding.
    e->setMaxLength(8);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("20000000")) + 16);
  }
  chkNear_ = new QCheckBox(QString::fromUtf8("直近"), this);
  chkNear_->setObjectName("chkNear");
  chkNear_->setToolTip(QString::fromUtf8("直近30ゲームを集計対象にします"));
  chkToday_ = new QCheckBox(QString::fromUtf8("本日"), this);
  chkToday_->setObjectName("chkToday");
  chkToday_->setToolTip(QString::fromUtf8("本日のゲームを集計対象にします"));
  periodRow->addWidget(cboPlayerName_, 2);
  periodRow->addSpacing(12);
  periodRow->addWidget(lblKikan_);
  periodRow->addWidget(txtDateFrom_);
  periodRow->addWidget(new QLabel(QString::fromUtf8("～"), this));
  periodRow->addWidget(txtDateTo_);
  periodRow->addWidget(chkNear_);
  periodRow->addWidget(chkToday_);
  periodRow->addStretch(1);
  top->addLayout(periodRow);

  auto* buttonRow = new QHBoxLayout;
  opt80_ = new QRadioButton(QStringLiteral("80% STATS"), this);
  opt80_->setObjectName("opt80PerStats");
  opt80_->setChecked(true);
  opt100_ = new QRadioButton(QStringLiteral("100% STATS"), this);
  opt100_->setObjectName("opt100PerStats");
  buttonRow->addWidget(opt80_);
  buttonRow->addWidget(opt100_);
  buttonRow->addStretch(1);
  // The helper creates, connects and appends each button, so the buttons appear in the order of
  // the calls below. It captures buttonRow by reference, which is fine because it only runs inside
  // this constructor.
  auto button = [&](const char* name, const QString& text, auto slot) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(36);
    connect(b, &QPushButton::clicked, this, slot);
    buttonRow->addWidget(b);
    return b;
  };
  // As the default button, Display runs when Enter is pressed in the window.
  button("btnReadFile", QString::fromUtf8("読込表示"), [this] { Display(); })->setDefault(true);
  button("btnAwards", QStringLiteral("AWARDS"), [this] { OpenAwards(); });
  button("btnMonth", QString::fromUtf8("個別詳細"), [this] { OpenMonth(); });
  button("btnHelp", QStringLiteral("?"), [this] { OpenHelp(); });
  button("btnClose", QStringLiteral("CLOSE"), [this] { close(); });
  top->addLayout(buttonRow);

  auto* rating = new QGroupBox(QStringLiteral("RATING"), this);
  rating->setObjectName("fraRating");
  rating->setToolTip(QString::fromUtf8(kRatingFrameTip));
  auto* rg = new QGridLayout(rating);
  // Column 0 stays free for the group names, so the headings start at column 1.
  const char* const heads[] = {"RATING", "01", "CRICKET", "FLIGHT"};
  for (int c = 0; c < 4; ++c) {
    auto* h = new QLabel(QString::fromLatin1(heads[c]), rating);
    h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rg->addWidget(h, 0, c + 1);
  }
  // Each row holds one group's object names, in the same column order Display fills: rating, 01,
  // cricket, flight.
  static constexpr std::array<std::array<const char*, 4>, kGroupCount> kNames = {{
      {"lblRatingAll0", "lblRatingAll1", "lblRatingAll2", "lblFlightAll"},
      {"lblRatingVSn0", "lblRatingVSn1", "lblRatingVSn2", "lblFlightVSn"},
      {"lblRatingVS20", "lblRatingVS21", "lblRatingVS22", "lblFlightVS2"},
      {"lblRatingVSR0", "lblRatingVSR1", "lblRatingVSR2", "lblFlightVSR"},
  }};
  for (int g = 0; g < kGroupCount; ++g) {
    rg->addWidget(new QLabel(QString::fromLatin1(kGroupNames[static_cast<std::size_t>(g)].data(),
                                                 static_cast<qsizetype>(kGroupNames[static_cast<std::size_t>(g)].size())),
                             rating),
                  g + 1, 0);
    for (int c = 0; c < 4; ++c) {
      QLabel* l = ValueLabel(rating, kNames[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)]);
      // ratings_[g][c] must keep this row/column order, because Display writes its texts, grey
      // flags and tips by the same indices.
      ratings_[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)] = l;
      rg->addWidget(l, g + 1, c + 1);
    }
  }
  rg->setColumnStretch(0, 1);
  // The value columns get twice the stretch of the name column.
  for (int c = 1; c <= 4; ++c) rg->setColumnStretch(c, 2);
  top->addWidget(rating);

  auto* grid = new QGridLayout;
  static constexpr std::array<const char*, kFrameCount> kFrameNames = {"fraCountup", "fraCricketCountup", "fraEaglesEye",
                                                                       "fraHalfIt", "fraCricket", "fraZeroOne"};
  // The frames fill a grid three per row. For example, frame 4 lands in row 1, column 1.
  for (int f = 0; f < kFrameCount; ++f) {
    const auto& info = kFrames[static_cast<std::size_t>(f)];
    auto* box = new QGroupBox(QString::fromLatin1(info.caption.data(), static_cast<qsizetype>(info.caption.size())), this);
    box->setObjectName(QString::fromLatin1(kFrameNames[static_cast<std::size_t>(f)]));
    auto* fg = new QGridLayout(box);
    for (int i = 0; i < 5; ++i) {
      fg->addWidget(new QLabel(QString::fromUtf8(kFigureNames[static_cast<std::size_t>(i)]), box), i, 0);
      // Every figure label shares the object name lblFigure. They are told apart only by their
      // place in figures_.
      QLabel* v = ValueLabel(box, "lblFigure");
      // Frame figures start at "0" rather than the "----" that ValueLabel sets.
      v->setText(QStringLiteral("0"));
      figures_[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)] = v;
      fg->addWidget(v, i, 1);
    }
    fg->setColumnStretch(1, 1);
    frames_[static_cast<std::size_t>(f)] = box;
    grid->addWidget(box, f / 3, f % 3);
  }
  top->addLayout(grid, 1);

  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName("lblStatus");
  top->addWidget(lblStatus_);

  connect(chkNear_, &QCheckBox::clicked, this, [this] { PeriodChecks(chkNear_); });
  connect(chkToday_, &QCheckBox::clicked, this, [this] { PeriodChecks(chkToday_); });
  // Nothing is recomputed until the next display.
  connect(opt80_, &QRadioButton::toggled, this, [this](bool on) { source_.stats80 = on; });

  // The order matters. The list is filled first, then the stored period is loaded, then
  // PeriodChecks(nullptr) applies the enabled state the loaded checkboxes imply without changing
  // them.
  FillPlayerList(player);
  LoadSettings();
  PeriodChecks(nullptr);
}

// The trimmed name is what every action uses. An empty result makes Display and both dialog
// openers return at once.
std::string FrmStats::PlayerText() const { return TrimBlanks(ToUtf8(cboPlayerName_->currentText())); }

void FrmStats::FillPlayerList(const std::string& player) {
  cboPlayerName_->clear();
  // The list always starts with PLAYER1 to PLAYER4, then the non-blank preset names from the
  // WINDOW section. setEditText then shows the given player even when that name is not in the
  // list.
  for (int p = 1; p <= 4; ++p) cboPlayerName_->addItem(QStringLiteral("PLAYER%1").arg(p));
  for (int n = 1; n <= kPresetNameCount; ++n) {
    const std::string name = TrimBlanks(ReadIni("WINDOW", PresetNameKey(n)));
    if (!name.empty()) cboPlayerName_->addItem(ToQString(name));
  }
  cboPlayerName_->setEditText(ToQString(player));
}

void FrmStats::LoadSettings() {
  // Stored dates are trimmed and upper-cased before use. Digits pass through unchanged.
  auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string from = upper(TrimBlanks(ReadIni("SCORE", "DATE_FROM")));
  const std::string to = upper(TrimBlanks(ReadIni("SCORE", "DATE_TO")));
  if (!from.empty()) txtDateFrom_->setText(ToQString(from));
  if (!to.empty()) txtDateTo_->setText(ToQString(to));
  // If both flags are stored as "1", only Near is checked. That keeps the two boxes exclusive from
  // the start.
  chkNear_->setChecked(TrimBlanks(ReadIni("SCORE", "DATE_NEAR")) == "1");
  chkToday_->setChecked(!chkNear_->isChecked() && TrimBlanks(ReadIni("SCORE", "DATE_TODAY")) == "1");
}

void FrmStats::SaveSettings() {
  // saved_ limits the writes to one per window, even if closeEvent runs more than once.
  if (saved_) return;
  saved_ = true;
  WriteIni("SCORE", "DATE_FROM", ToUtf8(txtDateFrom_->text()));
  WriteIni("SCORE", "DATE_TO", ToUtf8(txtDateTo_->text()));
  WriteIni("SCORE", "DATE_NEAR", chkNear_->isChecked() ? "1" : "0");
  WriteIni("SCORE", "DATE_TODAY", chkToday_->isChecked() ? "1" : "0");
}

void FrmStats::closeEvent(QCloseEvent* event) {
  SaveSettings();
  event->accept();
}

void FrmStats::PeriodChecks(QCheckBox* clicked) {
  // Checking one box clears the other. Unchecking leaves both clear. A nullptr argument only
  // refreshes the enabled state.
  if (clicked && clicked->isChecked()) (clicked == chkNear_ ? chkToday_ : chkNear_)->setChecked(false);
  const bool fixed = chkNear_->isChecked() || chkToday_->isChecked();
  txtDateFrom_->setEnabled(!fixed);
  txtDateTo_->setEnabled(!fixed);
  // The period caption turns grey along with the disabled date boxes.
  SetGrey(lblKikan_, fixed);
}

void FrmStats::Display() {
  const std::string player = PlayerText();
  if (player.empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  // Blank boxes get the widest range written back into them, so the parse below and the settings
  // saved on close both see a date.
  if (txtDateFrom_->text().trimmed().isEmpty()) txtDateFrom_->setText(QStringLiteral("20000101"));
  if (txtDateTo_->text().trimmed().isEmpty()) txtDateTo_->setText(QStringLiteral("20991231"));
  PeriodKind period = PeriodKind::kRange;
  // The latest-games period keeps this full range as its from/to. Only the latest flag passed to
  // SetPeriod changes it.
  std::uint32_t from = 20000101, to = 20991231;
  const std::uint32_t today = source_.today ? source_.today : LocalToday();
  if (chkNear_->isChecked()) {
    period = PeriodKind::kLatest;
  } else if (chkToday_->isChecked()) {
    period = PeriodKind::kToday;
    // Today is handled as a one-day range: from and to both equal today. The injected
    // source_.today wins over the clock.
    from = to = today;
  } else {
    // Box texts as numbers, the way the log's dates are compared.
    from = static_cast<std::uint32_t>(std::max(0.0, std::min(4.0e9, FieldNumber(ToUtf8(txtDateFrom_->text().trimmed())))));
    to = static_cast<std::uint32_t>(std::max(0.0, std::min(4.0e9, FieldNumber(ToUtf8(txtDateTo_->text().trimmed())))));
  }
  // The period is stored in the source before the read, because Read takes it from there.
  source_.SetPeriod(from, to, period == PeriodKind::kLatest);
  // A failed read skips all the filling below, so the figures of the previous display stay on
  // screen.
  const Tally* tally = source_.Read(player, this);
  if (tally) {
    // Figures use the radio button directly. It matches source_.stats80, which the toggled handler
    // keeps in step.
    const bool stats80 = opt80_->isChecked();
    for (int f = 0; f < kFrameCount; ++f) {
      const FrameFigures fig = ComputeFrame(*tally, f, stats80, period);
      for (int i = 0; i < 5; ++i)
        figures_[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)]->setText(
            ToQString(TrimBlanks(fig.texts[static_cast<std::size_t>(i)])));
      frames_[static_cast<std::size_t>(f)]->setToolTip(ToQString(fig.tooltip));
    }
    for (int g = 0; g < kGroupCount; ++g) {
      const RatingFigures r = ComputeRating(*tally, g, stats80);
      auto& row = ratings_[static_cast<std::size_t>(g)];
      const std::array<std::string, 4> texts = {r.ratingText, r.zeroOneText, r.cricketText, r.flight};
      // Rating and flight turn grey together when fewer than ten games back them. The 01 and
      // cricket labels turn grey on their own when their value is zero or below.
      const std::array<bool, 4> grey = {r.provisional, r.zeroOneGrey, r.cricketGrey, r.provisional};
      const std::array<std::string, 4> tips = {r.ratingTip, r.zeroOneTip, r.cricketTip, r.flightTip};
      for (std::size_t c = 0; c < 4; ++c) {
        row[c]->setText(ToQString(TrimBlanks(texts[c])));
        SetGrey(row[c], grey[c]);
        row[c]->setToolTip(ToQString(tips[c]));
      }
    }
    // When the tally reports skipped unreadable lines, the status shows how many; otherwise it is
    // cleared.
    lblStatus_->setText(tally->skippedLines > 0
                            ? QString::fromUtf8("読めない行 %1 行を除いて集計しました").arg(tally->skippedLines)
                            : QString());
  }
  // The window and the cursor are restored whether or not the read succeeded.
  setEnabled(true);
  QApplication::restoreOverrideCursor();
}

void FrmStats::OpenMonth() {
  const std::string player = PlayerText();
  if (player.empty()) return;
  FrmMonth month(source_, player, this);
  month.exec();
}

void FrmStats::OpenAwards() {
  const std::string player = PlayerText();
  if (player.empty()) return;
  // Awards receives only the Today check. The date boxes and the Near option are not passed to it.
  FrmAward award(source_, player, chkToday_->isChecked(), this);
  award.exec();
}

void FrmStats::OpenHelp() {
  FrmStatsHelp help(this);
  help.exec();
}

}  // namespace quiverly::tally
