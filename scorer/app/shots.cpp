#include "scorer/app/shots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/ini_file.h"
#include "common/key_codes.h"
#include "common/titles.h"
#include "scorer/app/board_view.h"
#include "scorer/app/frm_dialog_box.h"
#include "scorer/app/frm_input_name.h"
#include "scorer/app/frm_main_window.h"
#include "scorer/app/frm_options.h"
#include "scorer/app/frm_splash.h"
#include "scorer/app/scorer_app.h"
#include "scorer/engine/catalogue.h"

namespace quiverly {

namespace {

class Shooter {
 public:
  Shooter(ScorerApp& app, const QString& folder) : app_(app), s_(app.scorer()), folder_(folder) {}

  void Run() {
    QDir().mkpath(folder_);
    app_.Window()->resize(1920, 1080);
    app_.Pump(600);
    SaveBoard("menu");
    Splash();
    Dialogs();
    HelpWindow();
    Match();
    CricketMatch();
    ShortMatch(8, 2, "cricket_2p", {"T20", "D19", "SBL"});
    ShortMatch(13, 4, "zero_one_4p", {"T20", "T19", "D16"});
    CricketPutOut();
    CricketCountUp();
    Rotation();
    RoundTheClock();
    RoboMatch();
    PracticeGames();
    app_.Exit();
  }

 private:
  void Save(QWidget* w, const char* name) { w->grab().save(folder_ + "/" + name + ".png"); }
  // The main window at each of the screen sizes players have: NAME_1366.png, NAME_1920.png and
  // NAME_3840.png.
  void SaveBoard(const char* name) {
    QWidget* w = app_.Window();
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
      w->resize(size);
      QApplication::processEvents();
      w->grab().save(folder_ + "/" + name + "_" + QString::number(size.width()) + ".png");
    }
    w->resize(1920, 1080);
    QApplication::processEvents();
  }

  // Runs `open`, which shows a modal window; the window is photographed and then answered.
  void WithModal(const char* name, const std::function<void()>& open, const std::function<void(QWidget*)>& answer) {
    QTimer::singleShot(700, [this, name, answer] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        Save(w, name);
        answer(w);
      }
    });
    open();
  }

  void Splash() {
    frmSplash splash(true, false, [] { return true; }, {});
    splash.show();
    app_.Pump(1700);
    Save(&splash, "splash");
    splash.hide();
    frmSplash farewell(false, false, [] { return true; }, {});
    farewell.show();
    app_.Pump(300);
    Save(&farewell, "farewell");
  }

  void Dialogs() {
    auto cancel = [](QWidget* w) { static_cast<QDialog*>(w)->reject(); };
    WithModal("question", [this] {
      app_.Question({GetSelectTitle(), "ゲーム中ですが終了していいですか？", {"OK", "Cancel"}, 2});
    }, cancel);
    WithModal("question3", [this] {
      app_.Question({GetSelectTitle(), "どちらで始めますか？", {"1P", "2P", "Cancel"}, 0});
    }, cancel);
    WithModal("stuck", [this] {
      app_.Question({GetStackTitle(), "T20 が押しっぱなしになっています\n解決してからOKを押して下さい", {"O K"}, -1});
    }, cancel);
    NameEntryRequest names;
    names.names = s_.match().strPlayerName;
    names.playerMax = 2;
    names.swapButton = true;
    names.rowEnabled = {false, true, true, false, false};
    names.message = "NEW RECORD!  名前を選んでOKを押して下さい";
    WithModal("name_entry", [&] { app_.NameEntry(names); },
              [](QWidget* w) { static_cast<frmInputName*>(w)->ClickOk(); });
    // The options window from the menu: its base settings as stored, then the segment frame with
    // the doubles off; both closed by their START key.
    auto ok = [this](QWidget* w) {
      static_cast<frmOptions*>(w)->BoardKeyDown(s_.keyCodes().iKeyCode[kIdxCHG]);
    };
    WithModal("options_base", [this] { s_.Click("btnSetting"); }, ok);
    WithModal("options_segments", [this] { s_.Click("btnSpecial"); }, [this, ok](QWidget* w) {
      if (auto* b = qobject_cast<QAbstractButton*>(static_cast<frmOptions*>(w)->Widget("btnAllDisable(2)"))) b->click();
      app_.Pump(300);
      Save(w, "options_segments");
      // Every segment back on before OK, so the matches photographed later score as usual.
      if (auto* b = qobject_cast<QAbstractButton*>(static_cast<frmOptions*>(w)->Widget("btnAllEnable(0)"))) b->click();
      ok(w);
    });
  }

  // The guide as the scorer shows it on a desktop that has no program to open it.
  void HelpWindow() {
    app_.SetDocumentLauncher([](const QString&) { return false; });
    s_.Click("btnHelp");
    app_.Pump(600);
    if (DocumentWindow* w = app_.Document()) {
      Save(w, "help_window");
      w->close();
    }
  }

  void Key(int vk) {
    s_.KeyDown(vk, 0);
    s_.KeyUp(vk, 0);
  }
  void Dart(const char* seg) {
    Key(s_.keyCodes().iKeyCode[static_cast<std::size_t>(IndexOfSegment(seg))]);
    app_.Pump(s_.settings().Int(Setting::kScanTime) + 250);
  }
  void Change() {
    Key(kSpaceKey);
    app_.Pump(s_.settings().Int(Setting::kBusyTime) + 250);
  }

  void Match() {
    for (int i = 0; i < 16 && s_.match().iGameKind != 1; ++i) s_.ClickBtnGameChg(1);
    s_.Click("optPlayers(2)");
    if (s_.display().chkInputName.checked) s_.Click("chkInputName");
    if (!s_.display().chkAwards.checked) s_.Click("chkAwards");
    if (!s_.display().chkRoundExtend.checked) s_.Click("chkRoundExtend");
    if (!s_.display().chkDispTotal.checked) s_.Click("chkDispTotal");
    app_.Pump(300);
    // START opens the Round Extend picker: photographed, then taken down to its minimum.
    WithModal("picker", [this] { Change(); }, [](QWidget* w) {
      auto* box = static_cast<frmDialogBox*>(w);
      box->PressButton(4);
      box->PressButton(0);
    });
    app_.Pump(s_.settings().Int(Setting::kBusyTime));
    // Round 1: a ton eighty; its pictures play over the board.
    Dart("T20");
    Dart("T20");
    QTimer::singleShot(1600, [this] { SaveBoard("award"); });
    Dart("T20");
    app_.Pump(2500);
    Change();
    const char* const rounds[][3] = {{"S05", "T01", "D20"}, {"T19", "S19", "D19"}, {"SBL", "S20", "T18"},
                                     {"DBL", "T20", "S01"}, {"S20", "T20", "D03"}};
    for (const auto& darts : rounds) {
      for (const char* dart : darts) Dart(dart);
      Change();
    }
    Dart("T17");
    Dart("S17");
    SaveBoard("countup");
    // The on-screen segment buttons, shown and hidden by a double click on the board.
    s_.DblClick("frmMainWindow");
    app_.Pump(200);
    SaveBoard("segment_buttons");
    s_.DblClick("frmMainWindow");
    Dart("DBL");
    Change();
    // The last dart of the last turn ends the match.
    for (const char* dart : {"S12", "S12", "T06"}) Dart(dart);
    app_.Pump(800);
    SaveBoard("result");
    StatsScreens();
    // A short match is not ranked: the ranking over the menu is shown from a written one.
    s_.Click("btnMenu");
    app_.Pump(500);
    WriteRanking();
    s_.DblClick("frmMainWindow");
    app_.Pump(300);
    SaveBoard("ranking");
  }

  // Count-Up (bull separate) rankings, a Japanese name among them.
  void WriteRanking() {
    const char* const names[] = {"ACE", "山田太郎", "BULLSEYE BEN", "CAT",
                                 "DOUBLE DEE"};
    for (int i = 0; i < 12; ++i) {
      const std::string nn = (i < 9 ? "0" : "") + std::to_string(i + 1);
      WriteIni("CU__S__", "SCORE_" + nn, std::to_string(1120 - i * 47), "HISCORE.ini");
      WriteIni("CU__S__", "PLAYER_" + nn, names[i % 5], "HISCORE.ini");
      WriteIni("CU__S__", "DATE_" + nn, "2026/12/" + std::to_string(10 + i % 3) + "-20:1" + std::to_string(i % 10) + ":05",
               "HISCORE.ini");
      WriteIni("CU__S__", "RANK_" + nn, std::to_string(i + 1), "HISCORE.ini");
      WriteIni("CU__S__", "ETC_" + nn, "---", "HISCORE.ini");
    }
  }

  // The other statistics screens, drawn from figures set directly over the finished match.
  void StatsScreens() {
    const int kind = s_.match().iGameKind;
    const int players = s_.match().iPlayerMax;
    MatchStatistics& st = s_.match().stats;
    const std::array<int, 3> scores = {0, 0, 87};
    const std::array<std::array<double, 3>, 6> figures = {{{0, 60.59, 48.2},
                                                           {0, 55.0, 41.75},
                                                           {0, 66.15, 52.4},
                                                           {0, 50.0, 39.9},
                                                           {0, 61.2, 47.33},
                                                           {0, 70.99, 58.0}}};
    for (std::size_t p = 1; p <= 2; ++p) {
      s_.match().iScore[p] = scores[p];
      st.sngStats80[p] = figures[0][p];
      st.sngStats80Dbl[1][p] = figures[1][p];
      st.sngStats80Dbl[2][p] = figures[2][p];
      st.sngStats80Trio[1][p] = figures[3][p];
      st.sngStats80Trio[2][p] = figures[4][p];
      st.sngStats80Trio[3][p] = figures[5][p];
      st.sngStats80Shown[p] = figures[0][p] - 2;
    }
    s_.match().iGameKind = k501;
    s_.resultScreen()->ShowStatsScreen(false);
    app_.Pump(300);
    SaveBoard("result_vs");
    s_.Click("btnDispAnother");
    app_.Pump(300);
    SaveBoard("result_vs_columns");
    s_.display().fraVsStats.SetVisible(false);
    s_.display().btnDispAnother.SetVisible(false);

    // The tables come up after a match that showed no average columns.
    for (int p = 1; p <= 4; ++p) s_.display().lblCuAverage[p].SetVisible(false);
    s_.match().iPlayerMax = 4;
    for (std::size_t p = 1; p <= 4; ++p) {
      s_.display().lblPlayerLabel[p].SetText("PLAYER" + std::to_string(p));
      s_.match().iMarkTotal[p] = {9 - static_cast<int>(p), 8, 7, 6, 5, 4, static_cast<int>(p)};
      st.sngStats80Shown[p] = 2.46 - 0.3 * static_cast<double>(p);
      st.iMissCount[p] = 6 + static_cast<int>(p);
      st.iOutBullCount[p] = 3;
      st.iInBullCount[p] = static_cast<int>(p);
    }
    s_.match().iGameKind = kCricketCountUp;
    s_.resultScreen()->ShowStatsScreen(false);
    app_.Pump(300);
    SaveBoard("result_cricket_countup");
    s_.match().iGameKind = kBullShoot;
    s_.resultScreen()->ShowStatsScreen(false);
    app_.Pump(300);
    SaveBoard("result_bull_shoot");
    s_.match().iGameKind = kind;
    s_.match().iPlayerMax = players;
  }

  // From the result screen or the menu to a new match of a game at the menu.
  void NewMatch(int kind, int players, const std::vector<int>& options) {
    if (s_.match().iPlayerNum != 0) {
      WithModal("question_menu", [this] { s_.Click("btnMenu"); },
                [](QWidget* w) { static_cast<frmDialogBox*>(w)->PressButton(0); });
    } else if (s_.match().bResultShown || s_.iResultTicks != 0) {
      Change();  // closes the result screen
    }
    app_.Pump(600);
    for (int i = 0; i < 16 && s_.match().iGameKind != kind; ++i) s_.ClickBtnGameChg(1);
    s_.Click("optPlayers(" + std::to_string(players) + ")");
    if (s_.display().chkRoundExtend.checked) s_.Click("chkRoundExtend");
    for (int i = 0; i < 6; ++i) {
      const bool want = std::find(options.begin(), options.end(), i) != options.end();
      if (s_.display().chkOption[i].checked != want) s_.Click("chkOption(" + std::to_string(i) + ")");
    }
    app_.Pump(300);
    Change();
  }

  // Four players, two rounds and a bit: marks of every kind, a dead number with its close line.
  void CricketMatch() {
    NewMatch(8, 4, {});
    const char* const turns[][3] = {{"T20", "S19", "D18"}, {"T20", "D19", "S05"}, {"T20", "S17", "T16"},
                                    {"T20", "DBL", "S20"}, {"T19", "S18", "S15"}, {"S19", "D16", "SBL"},
                                    {"T17", "D15", "S01"}, {"S20", "S19", "S18"}};
    for (const auto& darts : turns) {
      for (const char* dart : darts) Dart(dart);
      Change();
    }
    Dart("T18");
    Dart("S15");
    app_.Pump(300);
    SaveBoard("cricket");
  }

  // A first turn of a match, for the layout of its player count.
  void ShortMatch(int kind, int players, const char* name, const std::vector<const char*>& darts) {
    NewMatch(kind, players, {});
    app_.Pump(300);
    for (const char* dart : darts) Dart(dart);
    app_.Pump(300);
    SaveBoard(name);
  }

  // Half-It, Arrange Mania and Bull Shoot: their targets, the halving, a turn not cleared, and
  // Bull Shoot's segment target and marks.
  void PracticeGames() {
    NewMatch(14, 4, {});
    app_.Pump(300);
    SaveBoard("half_it_4p");
    for (const char* dart : {"S01", "S02", "T20"}) Dart(dart);
    app_.Pump(300);
    SaveBoard("half_it_halved");
    NewMatch(14, 1, {1});
    for (int round = 1; round <= 2; ++round) {
      for (const char* dart : {"T15", "T16", "S16"}) Dart(dart);
      Change();
    }
    app_.Pump(300);
    SaveBoard("half_it_doubles");
    NewMatch(10, 3, {0, 5});
    app_.Pump(300);
    SaveBoard("arrange_mania_3p");
    for (const char* dart : {"S01", "S01", "S01"}) Dart(dart);
    app_.Pump(300);
    SaveBoard("arrange_mania_not_clear");
    NewMatch(15, 4, {5});
    app_.Pump(300);
    SaveBoard("bull_shoot_segment_4p");
    NewMatch(15, 2, {0});
    for (const char* dart : {"T20", "S19", "DBL"}) Dart(dart);
    app_.Pump(300);
    SaveBoard("bull_shoot_cricket_number");
    NewMatch(15, 1, {});
    for (const char* dart : {"SBL", "DBL", "S05"}) Dart(dart);
    app_.Pump(300);
    SaveBoard("bull_shoot_bull");
    WithModal("question_menu", [this] { s_.Click("btnMenu"); },
              [](QWidget* w) { static_cast<frmDialogBox*>(w)->PressButton(0); });
    app_.Pump(600);
  }

  // Cut Throat, three players: player 1 starts at 50 with six numbers closed, player 3 at 100;
  // closing the bull puts player 3 out.
  void CricketPutOut() {
    NewMatch(8, 3, {0});
    WithModal("cricket_handicap", [this] { s_.Click("btnUtil"); }, [](QWidget* w) {
      auto* frame = static_cast<frmOptions*>(w);
      auto press = [frame](const std::string& name, int times) {
        for (int i = 0; i < times; ++i)
          if (auto* b = qobject_cast<QAbstractButton*>(frame->Widget(name))) b->click();
      };
      press("btnPlayerSelect(1)", 1);
      press("btnPlus10", 5);
      for (const char* mark : {"btnMark20", "btnMark19", "btnMark18", "btnMark17", "btnMark16", "btnMark15"})
        press(mark, 3);
      press("btnPlayerSelect(3)", 1);
      press("btnPlus100", 1);
      press("btnOK", 1);
    });
    app_.Pump(2000);
    Dart("DBL");
    Dart("DBL");
    app_.Pump(300);
    SaveBoard("cricket_putout");
    WithModal("question_menu", [this] { s_.Click("btnMenu"); },
              [](QWidget* w) { static_cast<frmDialogBox*>(w)->PressButton(0); });
    app_.Pump(600);
  }

  // 501 against the computer: its level dialog, then ROBO's turn with the green button.
  void RoboMatch() {
    if (s_.match().bResultShown || s_.iResultTicks != 0) Change();
    app_.Pump(600);
    for (int i = 0; i < 16 && s_.match().iGameKind != k501; ++i) s_.ClickBtnGameChg(1);
    s_.Click("optPlayers(1)");
    if (!s_.display().chkRobo.checked) s_.Click("chkRobo");
    app_.Pump(300);
    SaveBoard("robo_menu");
    WithModal("robo_level", [this] { Change(); }, [](QWidget* w) { static_cast<frmDialogBox*>(w)->PressButton(5); });
    app_.Pump(s_.settings().Int(Setting::kBusyTime));
    for (const char* dart : {"T20", "S20", "S05"}) Dart(dart);
    Change();
    // One second to the turn, one more to the green button, then ROBO's first dart.
    app_.Pump(2200 + (s_.settings().Int(Setting::kRoboInterval) + s_.settings().Int(Setting::kScanTime)));
    SaveBoard("robo_throwing");
    app_.Pump(8000);
    WithModal("question_menu_robo", [this] { s_.Click("btnMenu"); },
              [](QWidget* w) { static_cast<frmDialogBox*>(w)->PressButton(0); });
    if (s_.display().chkRobo.checked) s_.Click("chkRobo");
    app_.Pump(600);
  }

  // Two players: the first round on 20, then round 8, where any cricket number counts.
  void CricketCountUp() {
    NewMatch(2, 2, {});
    for (const char* dart : {"T20", "S20", "S19"}) Dart(dart);
    app_.Pump(300);
    SaveBoard("cricket_countup");
    for (int turn = 0; turn < 14; ++turn) Change();
    app_.Pump(300);
    SaveBoard("cricket_countup_any_number");
  }

  // Four players: player 1 climbs with extra turns up to the bulls.
  void Rotation() {
    NewMatch(3, 4, {});
    for (const char* dart : {"S01", "D02", "T04"}) Dart(dart);
    app_.Pump(300);
    SaveBoard("rotation");
    Change();
    for (const char* dart : {"T07", "T10", "T13"}) Dart(dart);
    Change();
    for (const char* dart : {"T16", "S19", "S20"}) Dart(dart);
    Change();
    Dart("SBL");
    Dart("DBL");
    app_.Pump(300);
    SaveBoard("rotation_bulls");
  }

  // Two players on the doubles, two hits a number; then the first player's finish as the board
  // shows it.
  void RoundTheClock() {
    NewMatch(9, 2, {1, 2});
    for (const char* dart : {"D20", "T20", "D20"}) Dart(dart);
    app_.Pump(300);
    SaveBoard("round_the_clock");
    s_.match().iScore[1] = 999;
    s_.ShowShootAt(1);
    app_.Pump(300);
    SaveBoard("round_the_clock_finish");
    WithModal("question_menu", [this] { s_.Click("btnMenu"); },
              [](QWidget* w) { static_cast<frmDialogBox*>(w)->PressButton(0); });
    app_.Pump(600);
  }

  ScorerApp& app_;
  Scorer& s_;
  QString folder_;
};

}  // namespace

void TakeShots(ScorerApp& app, const QString& folder) {
  Shooter shooter(app, folder);
  shooter.Run();
}

}  // namespace quiverly
