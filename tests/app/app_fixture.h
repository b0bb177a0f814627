#pragma once
// A scorer started in a fresh program folder with the build's default files and quick key timings.
#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scorer/app/scorer_app.h"
#include "tests/support/temp_folder.h"

namespace quiverly::test {

struct IniSetting {
  std::string section, key, value;
};

class AppFixture {
 public:
  explicit AppFixture(const std::vector<IniSetting>& settings = {}, bool start = true);
  ScorerApp& app() { return *app_; }
  Scorer& s() { return app_->scorer(); }
  TempProgramFolder& home() { return home_; }
  // The key code of a segment or button in the folder's KEYCODE.ini ("T20", "CHG").
  int KeyOf(const std::string& name) const;
  // Space, then waits until the match runs and takes darts.
  bool StartCountUp(int players);
  std::string Ini(const std::string& section, const std::string& key) const;

 private:
  TempProgramFolder home_;
  std::unique_ptr<ScorerApp> app_;
};

// Waits (running events) until done() or about ms milliseconds have passed.
bool WaitFor(const std::function<bool()>& done, int ms = 5000);

}  // namespace quiverly::test
