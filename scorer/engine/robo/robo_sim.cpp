#include "scorer/engine/robo/robo_sim.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "common/stats_schema.h"
#include "common/program_folder.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/dialogs/dialog_box.h"
#include "scorer/engine/quiet_host.h"
#include "scorer/engine/scorer.h"

namespace quiverly {
namespace {

// Answers the level and type dialogs with the match's choice.
class SimulationHost final : public QuietHost {
 public:
  explicit SimulationHost(VirtualClock& clock) : QuietHost(&clock) {}
  int level = 4;
  int type = 0;
  void ShowRoboDialog(DialogBoxModel& box) override { box.Click(box.Mode() == DialogMode::kRoboType ? type : level); }
};

// A simulation needs no statistics screen and no rankings (a computer player is never ranked).
class NoResultScreen final : public ResultScreen {
 public:
  void ShowStatsScreen(bool) override {}
  std::string AwardSummary(int, bool) override { return ""; }
  void UpdateRankings(bool, bool) override {}
};

// A long match of the slowest levels ends well within this; a match still running then is stuck.
constexpr std::int64_t kMatchLimitMs = 24LL * 3600 * 1000;

}  // namespace

struct RoboSimulator::Impl {
  VirtualClock clock;
  SeededRandom random;
  SimulationHost host{clock};
  NoResultScreen screen;
  Scorer scorer{host, clock, random, &screen};
  explicit Impl(std::uint32_t seed) : random(seed) {}
};

RoboSimulator::RoboSimulator(const std::filesystem::path& folder, std::uint32_t seed) {
  SetProgramFolder(folder);
  impl_ = std::make_unique<Impl>(seed);
  Scorer& s = impl_->scorer;
  s.Main();
  s.Activate();
  // No waiting for hands that do not exist: the shortest holds the settings allow.
  s.SetSimulation(true);
  for (Setting quick : {Setting::kBusyTime, Setting::kScanTime, Setting::kRemoveTime}) s.mutableSettings().Set(quick, "1");
  s.tmrStartBusy.SetInterval(1, impl_->clock.NowMs());
  s.tmrStartBusy.SetEnabled(false, impl_->clock.NowMs());
}

RoboSimulator::~RoboSimulator() = default;

SimulatedMatch RoboSimulator::Play(const SimulationOptions& o) {
  Scorer& s = impl_->scorer;
  VirtualClock& clock = impl_->clock;
  SimulatedMatch result;
  // Back at the menu: a result screen still up is closed first.
  if (s.match().bResultShown || s.iResultTicks != 0) s.ClickBtnStart();
  for (int step = 0; step < 16 && s.match().iGameKind != o.kind; ++step) s.Click("btnGameChg(1)");
  if (s.match().iGameKind != o.kind) return result;
  const int players = o.roboFirst ? 2 : 1;  // ROBO takes seat 1 with "2" players, seat 2 with "1"
  if (!s.display().optPlayers[players].checked) s.Click("optPlayers(" + std::to_string(players) + ")");
  if (!s.display().chkRobo.checked) s.Click("chkRobo");
  if (s.display().chkInputName.checked) s.Click("chkInputName");
  s.mutableSettings().Set(Setting::kDefName1, "*ROBO LV" + std::to_string(o.robo2Level));
  s.mutableSettings().Set(Setting::kRoboType, o.type != 0 ? "1" : "0");
  s.SetRecordsKept(o.keepRecords);
  impl_->host.level = o.roboLevel;
  impl_->host.type = o.type;
  // START may still be held from the last match's end, or take the result screen away first.
  for (int attempt = 0; attempt < 3 && s.match().iPlayerNum == 0; ++attempt) {
    AdvanceTime(s, clock, s.settings().Int(Setting::kBusyTime) + 200);
    s.ClickBtnStart();
  }
  if (s.match().iPlayerNum == 0) return result;
  const std::int64_t start = clock.NowMs();
  const std::int64_t limit = clock.NowMs() + kMatchLimitMs;
  while (!s.match().bResultShown && clock.NowMs() < limit) {
    const std::int64_t due = s.NextDeadline();
    if (due < 0) break;
    AdvanceTime(s, clock, due - clock.NowMs());
  }
  result.ended = s.match().bResultShown;
  result.virtualMs = clock.NowMs() - start;
  const int robo = o.roboFirst ? 1 : 2;
  result.roboStats80 = s.match().stats.sngStats80[robo];
  result.robo2Stats80 = s.match().stats.sngStats80[3 - robo];
  result.roboWon = s.match().strStatsField[kFieldPlayerWin][static_cast<std::size_t>(robo)].starts_with("\xE2\x97\x8B");
  if (o.keepRecords) {
    // Every line of the match's records has all its fields, the win marks and its figures.
    const auto commas = [](const std::string& line) { return std::count(line.begin(), line.end(), ','); };
    std::istringstream lines(s.StatsRecordsText(2));
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line.starts_with("REC_INDEX")) continue;
      ++count;
      if (commas(line) != kStatsFieldCount - 1) result.recordsWellFormed = false;
    }
    if (count != 2) result.recordsWellFormed = false;
    for (int p = 1; p <= 2; ++p)
      if (s.match().strStatsField[kFieldPlayerWin][static_cast<std::size_t>(p)].find('R') == std::string::npos)
        result.recordsWellFormed = false;
  }
  return result;
}

}  // namespace quiverly
