// tallybook: the statistics tool. The report mode runs before anything of Qt exists, so it works
// without a display.
#include <cstdio>
#include <string>
#include <vector>

#include "common/program_folder.h"
#include "common/qt/display_check.h"
#include "stats_tool/app/tally_app.h"
#include "stats_tool/report.h"

namespace {

// Printed by the help option. It is kept at namespace scope so InformationOption can handle help
// and version before either mode starts; the exit statuses listed at its end are the ones main
// returns.
constexpr const char* kHelp =
    "Usage: tallybook [NAME]\n"
    "       tallybook --report NAME [--from YYYYMMDD --to YYYYMMDD | --today | --latest]\n"
    "                 [--stats 80|100] [--format text|csv|json] [--date YYYYMMDD]\n"
    "\n"
    "The statistics tool of the Quiverly scorer. It reads the statistics log STATS.csv of the\n"
    "program folder and shows for one player the mean, maximum, minimum, median and mode of six\n"
    "games, ratings with flight classes, monthly averages as a chart, the latest games and award\n"
    "totals. The scorer starts it with the name of its first player. NAME is the whole rest of the\n"
    "command line, so a name with blanks needs no quotes.\n"
    "\n"
    "The report mode prints every figure of the windows and needs no display:\n"
    "  --report NAME   the player (quote a name with blanks)\n"
    "  --from, --to    the period (default: all games)\n"
    "  --today         today's games only\n"
    "  --latest        the latest 30 games of each game\n"
    "  --stats 80|100  80% statistics (default) or 100% statistics\n"
    "  --format F      text (default), csv or json\n"
    "  --date D        take D as today's date (for the months and --today)\n"
    "Lines of the log that cannot be read are left out and counted (skipped_lines).\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this text and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Environment:\n"
    "  QUIVERLY_HOME    the program folder (as for the scorer)\n"
    "  QT_QPA_PLATFORM  the Qt platform (offscreen runs without a screen)\n"
    "\n"
    "Exit status: 0 on success, 1 without a display, 2 for wrong arguments.\n";

}  // namespace

// Runs one of two modes. The report mode needs no display, so it is chosen before any display
// check. The window mode is entered only after NoDisplayReason finds no obstacle.
int main(int argc, char** argv) {
  // When InformationOption returns a status, the program exits with it and neither mode runs.
  if (const std::optional<int> status = quiverly::InformationOption(argc, argv, "tallybook", kHelp)) return *status;
  std::vector<std::string> args(argv + 1, argv + argc);
  // Only a first argument of exactly "--report" selects the report mode; the rest of the arguments
  // go to ParseReportArgs.
  if (!args.empty() && args[0] == "--report") {
    std::string error;
    const auto options = quiverly::tally::ParseReportArgs({args.begin() + 1, args.end()}, &error);
    if (!options) {
      std::fprintf(stderr, "tallybook: %s\n", error.c_str());
      return 2;
    }
    // The log is always STATS.csv in the program folder, which QUIVERLY_HOME can set as the help
    // text says.
    const std::filesystem::path log = quiverly::ProgramFile("STATS.csv");
    const quiverly::tally::Tally tally = quiverly::tally::TallyFile(log, quiverly::tally::QueryFor(*options));
    // A missing log is still reported with an exit status of 0: the report then shows log_missing
    // as yes and every count as zero.
    if (tally.logMissing) std::fprintf(stderr, "tallybook: cannot read %s\n", log.c_str());
    std::fputs(quiverly::tally::BuildReport(*options, tally, log.string()).c_str(), stdout);
    return 0;
  }
  // This is checked only for the window mode, so a missing display gives status 1 here and never
  // stops --report.
  if (const std::optional<std::string> reason = quiverly::NoDisplayReason(argc, argv)) {
    std::fprintf(stderr, "tallybook: %s; the windows need a graphical session (--report works without)\n",
                 reason->c_str());
    return 1;
  }
  // The whole command line is the name: a two-word name arrives as two arguments when unquoted.
  std::string name;
  // Stops at the first argument that starts with "-platform", so Qt's platform option and
  // everything after it stay out of the name. For example, the arguments TARO YAMADA -platform
  // offscreen give the name "TARO YAMADA".
  for (const std::string& a : args) {
    if (a.rfind("-platform", 0) == 0) break;
    name += (name.empty() ? "" : " ") + a;
  }
  // The full argc and argv are passed on so that Qt still sees its own options, such as -platform.
  return quiverly::tally::RunWindows(argc, argv, name);
}
