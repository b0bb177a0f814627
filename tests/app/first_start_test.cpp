// What a player meets in the first minutes: notices at start, files shown when the desktop cannot
// open them, tool tips, a second start, and check boxes that show their state.
#include <QCheckBox>
#include <QMessageBox>
#include <QStyleOptionButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "common/codepage.h"
#include "common/ini_file.h"
#include "common/qt/app_folder.h"
#include "common/titles.h"
#include "common/window_messages.h"
#include "scorer/app/board_view.h"
#include "scorer/app/dialog_style.h"
#include "scorer/app/document_window.h"
#include "scorer/app/frm_main_window.h"
#include "tests/app/app_fixture.h"
#include "tests/app/private_runtime.h"

namespace quiverly {
namespace {

using test::AppFixture;
using test::WaitFor;

// Found by object name; null when no startup notice was made.
QMessageBox* StartupBox(ScorerApp& app) { return app.Window()->findChild<QMessageBox*>(QStringLiteral("startupNotice")); }

// The control's form rectangle is turned into window pixels, so the point is where the control is
// painted at the current window size.
QPoint CentreOf(const BoardView& view, const Control& c) {
  const QRect r = BoardView::FormRect(c);
  return view.ToPixels(r.left(), r.top(), r.width(), r.height()).center();
}

}  // namespace

class FirstStartTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row maps a segment onto the key code of a button (13 is CHG, 32 is START), and gives the
  // text the notice must name.
  void keyMapThatCannotPlayIsNamedAndTheScorerRuns_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a segment on Enter") << "T20" << "13" << "T20, CHG share key code 13";
    QTest::newRow("a segment on Space") << "S05" << "32" << "START(Space), S05 share key code 32";
  }
  void keyMapThatCannotPlayIsNamedAndTheScorerRuns() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // Not started yet, so the KEYCODE.ini entry below is in place before Start reads the key map.
    AppFixture f({}, false);
    WriteIni("KEYCODE", ToUtf8(key), ToUtf8(value), "KEYCODE.ini");
    QVERIFY(f.app().Start());
    QVERIFY2(f.app().StartupNotice().find(ToUtf8(expected)) != std::string::npos, f.app().StartupNotice().c_str());
    QMessageBox* box = StartupBox(f.app());
    QVERIFY(box && box->isVisible());
    QVERIFY(box->text().contains(expected));
    // The scorer still starts: the menu is up and a match can begin.
    box->accept();
    QVERIFY(f.StartCountUp(1));
  }

  // A KEYCODE.ini whose only entry is not a number leaves no segment with a key code. The inner
  // block ends that fixture before the second one is built from the default files, which must
  // start with no notice and no box.
  void emptyKeyMapIsNamedAndAGoodFolderSaysNothing() {
    {
      AppFixture f({}, false);
      std::ofstream(f.home().File("KEYCODE.ini"), std::ios::trunc) << "[KEYCODE]\nT20=abc\n";
      QVERIFY(f.app().Start());
      QVERIFY(f.app().StartupNotice().find("No segment has a key code") != std::string::npos);
    }
    AppFixture good;
    QVERIFY(good.app().StartupNotice().empty());
    QVERIFY(!StartupBox(good.app()));
  }

  void filesTheDesktopCannotOpenAreShownInOurWindow() {
    AppFixture f;
    // launched records every file handed to the launcher, and launcherWorks sets its answer, so
    // the test can switch the desktop between opening files and failing.
    std::vector<QString> launched;
    bool launcherWorks = false;
    f.app().SetDocumentLauncher([&](const QString& file) {
      launched.push_back(file);
      return launcherWorks;
    });
    Scorer& s = f.s();
    QVERIFY(WaitFor([&] { return f.app().Window()->windowTitle() == ToQString(GetMainTitle()); }));
    // The last result, as Ｍ at the menu after a match asks for it. None yet: the window says so
    // instead of nothing happening.
    const std::string tmp = f.home().File("tmp.txt").string();
    f.app().OpenDocument(tmp);
    QVERIFY(f.app().Document() && f.app().Document()->isVisible());
    QVERIFY(f.app().Document()->Text().contains(QStringLiteral("There is no file")));
    // The last result is CP932 text: never handed to a UTF-8 program, decoded for our window.
    const std::string result = "Player:1 (\xE5\xA4\xAA\xE9\x83\x8E) [WIN]\r\n SCORE:640\r\n";
    // The UTF-8 text is stored as CP932, so the name only shows right if the window decodes CP932.
    std::ofstream(f.home().File("tmp.txt"), std::ios::binary) << Utf8ToCp932(result);
    launcherWorks = true;
    f.app().OpenDocument(tmp);
    // Even with the launcher working, the last result never reaches it.
    QVERIFY(launched.empty());
    QVERIFY(f.app().Document()->Text().contains(QStringLiteral("Player:1 (太郎) [WIN]")));
    // The help page goes to the desktop first, and to our window when that fails.
    std::filesystem::create_directories(f.home().File("HELP"));
    std::filesystem::copy_file(std::filesystem::path(QUIVERLY_PACK_DIR) / "HELP" / "QUIVHELP.html",
                               f.home().File("HELP") / "QUIVHELP.html");
    f.app().Document()->close();
    s.Click("btnHelp");
    // With the launcher working, one click hands the help page over exactly once and leaves our
    // window closed.
    QCOMPARE(launched.size(), std::size_t{1});
    QVERIFY(!f.app().Document()->isVisible());
    launcherWorks = false;
    s.Click("btnHelp");
    QVERIFY(f.app().Document()->isVisible());
    QVERIFY(f.app().Document()->Text().contains(QStringLiteral("SCANTIME")));
    QVERIFY(f.app().Document()->Text().contains(QStringLiteral("DOUBLES FIRST / SECOND")));
  }

  void singleCharacterButtonsExplainThemselves() {
    AppFixture f;
    const Display& d = f.s().display();
    const BoardView& view = *f.app().View();
    // Each control name maps to a word its tool tip must contain; controls not in the map are
    // skipped by the loop below.
    const std::map<std::string, QString> expected = {{"btnSetting", "Settings"},  {"btnHelp", "Help"},
                                                     {"btnMenu", "the last result"}, {"btnStats", "Statistics"},
                                                     {"btnDirectInput", "Input pad"}};
    d.ForEach([&](const Control& c) {
      const auto it = expected.find(c.name);
      if (it == expected.end()) return;
      const QString tip = ToQString(view.ToolTipAt(CentreOf(view, c)));
      QVERIFY2(tip.contains(it->second), qPrintable(ToQString(c.name) + ": " + tip));
      QVERIFY2(tip.contains(QLatin1Char('/')), qPrintable(tip));  // Japanese / English
    });
  }

  // The window is minimized first; posting the activation to the main title, as a second start
  // does, must bring it back up and visible.
  void secondStartBringsTheWindowForward() {
    AppFixture f;
    QVERIFY(WaitFor([&] { return f.app().Window()->windowTitle() == ToQString(GetMainTitle()); }));
    f.app().Window()->showMinimized();
    QVERIFY(WaitFor([&] { return f.app().Window()->isMinimized(); }));
    QVERIFY(PostActivateToWindow(GetMainTitle()));
    QVERIFY(WaitFor([&] { return !f.app().Window()->isMinimized() && f.app().Window()->isVisible(); }));
  }

  void checkedBoxShowsATick() {
    // The tick is what tells checked from unchecked: inside the indicator a checked box has two
    // colours (box and tick), not one filled square.
    QWidget host;
    host.setStyleSheet(DialogStyleSheet());
    auto* box = new QCheckBox(QStringLiteral("Input Name"), &host);
    box->setChecked(true);
    host.resize(200, 40);
    host.show();
    QStyleOptionButton option;
    option.initFrom(box);
    // The indicator is shrunk by 3 pixels on each side to leave out its border, and must still be
    // more than 4 by 4 pixels to hold a tick.
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).adjusted(3, 3, -3, -3);
    QVERIFY(indicator.width() > 4 && indicator.height() > 4);
    // Counts colours that fill at least 3 pixels of the indicator, so single edge-smoothing pixels
    // do not count; a plain filled square gives 1, a box with a tick gives 2 or more.
    auto colours = [&] {
      const QImage image = box->grab().toImage();
      std::map<QRgb, int> count;
      for (int y = indicator.top(); y <= indicator.bottom(); ++y)
        for (int x = indicator.left(); x <= indicator.right(); ++x) ++count[image.pixel(x, y)];
      int many = 0;
      for (const auto& [rgb, n] : count) many += n >= 3 ? 1 : 0;
      return many;
    };
    QVERIFY2(colours() >= 2, "a checked box shows no tick");
    const QImage checked = box->grab().toImage();
    box->setChecked(false);
    // Unchecking must change the picture, so the tick is not drawn in both states.
    QVERIFY(box->grab().toImage() != checked);
  }
};

}  // namespace quiverly

int main(int argc, char** argv) {
  // Made before anything else so it lasts for the whole run, and the media backend is chosen
  // before the QApplication is built.
  quiverly::test::PrivateRuntimeFolder runtime;
  quiverly::PreferWorkingMediaBackend();
  QApplication app(argc, argv);
  quiverly::FirstStartTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "first_start_test.moc"
