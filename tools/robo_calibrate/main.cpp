// Plays ROBO against ROBO2 through the scorer engine and prints what each level means: the 80%
// points per round in 501 and marks per round in Cricket with their spread, and the win rate of
// each level against the level below. --check fails when strength does not grow with the level.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/program_folder.h"
#include "common/titles.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/robo/robo_sim.h"

namespace {

using namespace quiverly;

// The matches are played in a copy of the program folder's settings: the menu remembers what it was
// set to, and a calibration must leave the player's own settings as they were.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::filesystem::path& from) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quiverly-calibrate-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder. If it fails, path_ stays empty,
    // which main checks. Each settings file is copied only if it exists; copy errors are ignored
    // and leave that file absent.
    if (!mkdtemp(pattern.data())) return;
    path_ = pattern;
    for (const char* file : {"QUIVERLY.ini", "KEYCODE.ini", "ROBO.ini", "ARRANGE.ini"}) {
      std::error_code error;
      if (std::filesystem::exists(from / file, error))
        std::filesystem::copy_file(from / file, path_ / file, error);
    }
  }
  // Copying is disabled, so only one object removes the folder.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code error;
    // Removes the folder and everything the matches wrote into it, swallowing any error.
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// mean and sd are over ROBO's 80% figure in ended matches only. winRate is the percentage of those
// that ROBO won, matches counts them, and stuck counts the matches that never ended.
struct Figures {
  double mean = 0, sd = 0, winRate = 0;
  int matches = 0, stuck = 0;
};

const char* const kUsage = R"(Usage: quiverly-robo-calibrate [--help] [--version] [--home DIR] [--matches N] [--seed N] [--types] [--check] [--speed N]

Plays simulated matches of ROBO against ROBO2 through the scorer engine on a virtual clock (no
pauses, sounds or records) and prints, for each level 1 to 8, the 80% points per round in 501 and
the 80% marks per round in Cricket with their standard deviation, and the share of matches the
level wins against the level below (level 1: against itself). Seats alternate, so either level
throws first in half of the matches.

  --home DIR    the program folder to read QUIVERLY.ini, KEYCODE.ini and ROBO.ini from (default:
                the scorer's program folder); the matches are played in a copy, so its files stay
                as they are
  --matches N   matches per level and game (default 400)
  --seed N      seeds the random generator (default 1)
  --types       also prints Cricket marks per round for each personality type 1..5
  --check       exit status 1 unless strength grows with the level: each level wins more than half
                of its matches against the level below and its figures lie above those of the
                level two below
  --speed N     plays N ROBO-against-ROBO 501 matches at level 4 and prints matches per second
)";

// ROBO plays at level against ROBO2 one level lower, or level 1 against itself. Odd-numbered
// matches give ROBO the first throw, so with an even count each seat opens half. Unended matches
// are left out of every figure. sd is the sample standard deviation: values 60 and 70 give mean 65
// and sd √((25 + 25)/1) ≈ 7.1.
Figures Measure(RoboSimulator& sim, int kind, int level, int type, int matches) {
  Figures f;
  std::vector<double> values;
  int wins = 0;
  for (int i = 0; i < matches; ++i) {
    SimulationOptions o;
    o.kind = kind;
    o.roboLevel = level;
    o.robo2Level = level > 1 ? level - 1 : 1;
    o.type = type;
    o.roboFirst = i % 2 == 1;
    const SimulatedMatch m = sim.Play(o);
    if (!m.ended) {
      ++f.stuck;
      continue;
    }
    values.push_back(m.roboStats80);
    wins += m.roboWon ? 1 : 0;
  }
  f.matches = static_cast<int>(values.size());
  // With no ended match, every figure stays 0.
  if (values.empty()) return f;
  double sum = 0, squares = 0;
  for (double v : values) sum += v;
  f.mean = sum / static_cast<double>(values.size());
  for (double v : values) squares += (v - f.mean) * (v - f.mean);
  f.sd = values.size() > 1 ? std::sqrt(squares / static_cast<double>(values.size() - 1)) : 0.0;
  f.winRate = 100.0 * wins / static_cast<double>(values.size());
  return f;
}

std::string Cell(const Figures& f) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1) << f.mean << " ± " << f.sd;
  return s.str();
}

std::string Percent(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(0) << v << " %";
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path home;
  int matches = 400;
  unsigned long seed = 1;
  bool types = false, check = false;
  long speed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // value takes the next argument, moving i past it, and exits with 2 if there is none. number
    // parses it in base 10 and exits with 2 on empty text, trailing characters or a value below
    // low.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "quiverly-robo-calibrate: " << arg << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    auto number = [&](long low) {
      const std::string v = value();
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || n < low) {
        std::cerr << "quiverly-robo-calibrate: bad value '" << v << "' for " << arg << "\n";
        std::exit(2);
      }
      return n;
    };
    // Arguments are handled in order, so --help or --version returns at once only if no earlier
    // argument failed.
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--version") {
      std::cout << "quiverly-robo-calibrate " << ProgramVersion() << "\n";
      return 0;
    } else if (arg == "--home") {
      home = value();
    } else if (arg == "--matches") {
      matches = static_cast<int>(number(1));
    } else if (arg == "--seed") {
      seed = static_cast<unsigned long>(number(0));
    } else if (arg == "--types") {
      types = true;
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--speed") {
      speed = number(1);
    } else {
      std::cerr << "quiverly-robo-calibrate: unknown argument '" << arg << "'\n" << kUsage;
      return 2;
    }
  }
  if (home.empty()) home = ProgramFolder();
  // Every mode, --speed included, plays in the scratch copy. The folder is removed when main
  // returns through scratch's destructor.
  const ScratchFolder scratch(home);
  if (scratch.path().empty()) {
    std::cerr << "quiverly-robo-calibrate: cannot make a working folder in " << std::filesystem::temp_directory_path() << "\n";
    return 2;
  }
  RoboSimulator sim(scratch.path(), static_cast<std::uint32_t>(seed));

  // Speed mode sets only the game and the opening seat; every other option keeps
  // SimulationOptions' defaults. It returns 1 unless every match ended.
  if (speed > 0) {
    const auto t0 = std::chrono::steady_clock::now();
    long ended = 0;
    for (long i = 0; i < speed; ++i) {
      SimulationOptions o;
      o.kind = k501;
      o.roboFirst = i % 2 == 1;
      ended += sim.Play(o).ended ? 1 : 0;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::cout << speed << " matches (" << ended << " ended) in " << std::fixed << std::setprecision(2) << seconds
              << " s: " << std::setprecision(0) << speed / seconds << " matches per second\n";
    return ended == speed ? 0 : 1;
  }

  // Indexed by level 1..8; index 0 is unused.
  std::vector<Figures> zeroOne(9), cricket(9);
  std::cout << "| Level | 501: 80% points per round | wins against the level below | Cricket: 80% marks per round | "
               "wins against the level below |\n|---|---|---|---|---|\n";
  int stuck = 0;
  for (int level = 1; level <= 8; ++level) {
    zeroOne[static_cast<std::size_t>(level)] = Measure(sim, k501, level, 0, matches);
    cricket[static_cast<std::size_t>(level)] = Measure(sim, kCricket, level, 0, matches);
    const Figures& z = zeroOne[static_cast<std::size_t>(level)];
    const Figures& c = cricket[static_cast<std::size_t>(level)];
    stuck += z.stuck + c.stuck;
    // Level 1 plays against itself, so its win rate is shown as a dash.
    std::cout << "| " << level << " | " << Cell(z) << " | " << (level > 1 ? Percent(z.winRate) : "–") << " | "
              << Cell(c) << " | " << (level > 1 ? Percent(c.winRate) : "–") << " |\n";
  }
  // The type table is extra output: its unended matches are not counted, and --check ignores it.
  if (types) {
    std::cout << "\n| Level | Cricket marks per round by type: 1 | 2 | 3 | 4 | 5 |\n|---|---|---|---|---|---|\n";
    for (int level = 1; level <= 8; ++level) {
      std::cout << "| " << level;
      for (int type = 1; type <= 5; ++type) std::cout << " | " << Cell(Measure(sim, kCricket, level, type, matches));
      std::cout << " |\n";
    }
  }
  std::cout << "\n" << matches << " matches per level and game, seed " << seed << ".\n";
  if (stuck > 0) std::cout << stuck << " matches did not end.\n";
  // Without --check, any unended match still makes the exit status 1.
  if (!check) return stuck > 0 ? 1 : 0;
  // Strength grows: each level wins more than half of its matches against the level below, and
  // its figures stand above those of the level two below (next levels can lie within the spread
  // of a small sample).
  bool ok = stuck == 0;
  for (int level = 2; level <= 8; ++level) {
    const auto L = static_cast<std::size_t>(level);
    for (const auto* table : {&zeroOne, &cricket}) {
      const Figures& f = (*table)[L];
      // Level 2's mean is compared with level 1's; higher levels are compared with the level two
      // below, so level 5 must beat level 3's mean. The win rate, measured against the level
      // directly below, must exceed 50%.
      const Figures& below = (*table)[L - (level > 2 ? 2 : 1)];
      if (f.winRate <= 50.0 || f.mean <= below.mean) {
        std::cout << "level " << level << (table == &zeroOne ? " (501)" : " (Cricket)")
                  << " is not stronger than the levels below\n";
        ok = false;
      }
    }
  }
  std::cout << (ok ? "strength grows with the level\n" : "");
  return ok ? 0 : 1;
}
