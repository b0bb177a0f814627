// Writes the finishing hints file: for every bull rule, out rule and remaining score 1..180 the
// preferred finish, in the section of the fewest darts that finish it.
//
//   make_arrange_ini <output file>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/ini_file.h"
#include "scorer/engine/games/arrange_hints.h"
#include "tools/arrange/checkout_solver.h"

namespace quiverly::arrange {
namespace {

IniFile BuildHints() {
  IniFile ini;
  for (ArrangeBull bull : {ArrangeBull::kNoBull, ArrangeBull::kFatBull, ArrangeBull::kSeparate}) {
    for (ArrangeFinish finish : {ArrangeFinish::kStraightOut, ArrangeFinish::kDoubleOut, ArrangeFinish::kMasterOut}) {
      CheckoutSolver solver(bull, finish);
      // Sections in order of darts, keys in order of score, so the file reads like a chart.
      for (int darts = 1; darts <= kArrangeMaxDarts; ++darts) {
        for (int score = 1; score <= kArrangeMaxLeft; ++score) {
          if (solver.FewestDarts(score) != darts) continue;
          if (auto checkout = solver.Solve(score)) {
            ini.Set(ArrangeSection(bull, finish, darts), std::to_string(score), HintText(*checkout));
          }
        }
      }
    }
  }
  return ini;
}

}  // namespace
}  // namespace quiverly::arrange

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  if (!quiverly::arrange::BuildHints().Save(out)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], out.string().c_str());
    return 1;
  }
  return 0;
}
