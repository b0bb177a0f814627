/*
 * Builds a scorer in a temporary program folder for the app tests. The constructor copies
 * QUIVERLY.ini, KEYCODE.ini, RESOURCE.ini and the IMAGE folder from the build's pack folder, makes
 * an empty MOVIE folder, writes fast key timings and then the test's own settings, and only then
 * creates the ScorerApp, starting it unless asked not to. WaitFor lets Qt events run while it
 * polls a condition. StartCountUp drives the menu to a ready Count-Up turn.
 */
#include "tests/app/app_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <filesystem>

#include "common/ini_file.h"
#include "common/key_codes.h"
#include "scorer/engine/catalogue.h"

namespace quiverly::test {

// The condition is checked before the clock, so one that already holds returns true at once; the
// limit is checked only between 10 ms waits, so the wait can run about 10 ms past ms.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QTest::qWait(10);
  }
  return true;
}

AppFixture::AppFixture(const std::vector<IniSetting>& settings, bool start) {
  namespace fs = std::filesystem;
  const fs::path pack(QUIVERLY_PACK_DIR);
  for (const char* file : {"QUIVERLY.ini", "KEYCODE.ini", "RESOURCE.ini"})
    fs::copy_file(pack / file, home_.File(file), fs::copy_options::overwrite_existing);
  fs::copy(pack / "IMAGE", home_.File("IMAGE"), fs::copy_options::recursive);
  fs::create_directories(home_.File("MOVIE"));
  const std::vector<IniSetting> quick = {{"WINDOW", "NOSPLASH", "1"},   {"BUTTON", "SCANTIME", "60"},
                                         {"BUTTON", "BUSYTIME", "150"}, {"BUTTON", "REMOVETIME", "60"},
                                         {"AWARDS", "SOUNDOFF", "0"},   {"GAMETYPE", "LASTGAME", "01"},
                                         {"GAMETYPE", "INPUTNAME", "0"}, {"GAMETYPE", "OPTION017", "0"}};
  // The test's settings are written after the quick ones, so a test setting with the same section
  // and key replaces the quick value; SOUND, IMAGE and MOVIE settings go to RESOURCE.ini, all
  // others are written with no file name.
  for (const auto& list : {quick, settings})
    for (const IniSetting& s : list) WriteIni(s.section, s.key, s.value, s.section == "SOUND" || s.section == "IMAGE" || s.section == "MOVIE" ? "RESOURCE.ini" : "");
  app_ = std::make_unique<ScorerApp>();
  if (start) app_->Start();
}

int AppFixture::KeyOf(const std::string& name) const {
  // Looks through every key index from 0 to kIdxSTK inclusive; a name that matches none gives 0.
  for (int index = 0; index <= kIdxSTK; ++index)
    if (KeyName(index) == name) return app_->scorer().keyCodes().iKeyCode[static_cast<std::size_t>(index)];
  return 0;
}

bool AppFixture::StartCountUp(int players) {
  Scorer& sc = s();
  // At most 16 steps through the game list; if Count-Up is never reached, the wait below fails
  // instead of looping forever.
  for (int i = 0; i < 16 && sc.match().iGameKind != kCountUp; ++i) sc.ClickBtnGameChg(1);
  sc.Click("optPlayers(" + std::to_string(players) + ")");
  sc.KeyDown(kSpaceKey, 0);
  sc.KeyUp(kSpaceKey, 0);
  if (!WaitFor([&] { return sc.match().iPlayerNum == 1 && sc.display().btnStart.enabled && !sc.bBusy; })) return false;
  // A key within the quiet time after the turn start would only restart it.
  QTest::qWait(sc.settings().Int(Setting::kScanTime) + 40);
  return true;
}

std::string AppFixture::Ini(const std::string& section, const std::string& key) const {
  return ReadIni(section, key);
}

}  // namespace quiverly::test
