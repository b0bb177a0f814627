#pragma once
// Works out, for every remaining score, the finish a good player would aim at: the fewest darts,
// no bull that is not needed, a finishing double that still leaves a double after a single miss,
// and set-up darts at the trebles of 20 and 19.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scorer/engine/games/arrange_hints.h"

namespace quiverly::arrange {

struct Dart {
  char ring = 'S';  // 'S', 'D', 'T', or 'B' for either bull
  int number = 0;   // 1..20, 25 for the bulls
  int points = 0;
  bool isDouble = false;  // finishes under Double Out
  bool isTriple = false;
  std::string text;  // as the hint writes it: "T20", "D8", "S5", "BULL", "25"
};

// Every dart that can score under the bull rule, the trebles of the high numbers first.
std::vector<Dart> ScoringDarts(ArrangeBull bull);

bool FinishesUnder(const Dart& dart, ArrangeFinish finish);

using Checkout = std::vector<Dart>;  // in throwing order, the finishing dart last

// The darts separated by one blank.
std::string HintText(const Checkout& checkout);

class CheckoutSolver {
 public:
  CheckoutSolver(ArrangeBull bull, ArrangeFinish finish);

  // 1..3, or 0 when three darts cannot finish the score.
  int FewestDarts(int score) const;
  // The preferred finish in the fewest darts; nothing when three darts cannot finish the score.
  std::optional<Checkout> Solve(int score) const;

 private:
  struct Rank {
    int bulls = 0;        // a bull is only thrown when nothing else finishes as fast
    int finishClass = 0;  // 1 when a single miss of the finishing dart leaves no one-dart finish
    int cost = 0;         // how hard and how unusual the darts are
    auto operator<=>(const Rank&) const = default;
  };

  Rank RankOf(const Checkout& checkout) const;
  int SetUpCost(const Dart& dart) const;
  int FinishCost(const Dart& dart) const;
  bool FinishableIn(int darts, int score) const;

  ArrangeBull bull_;
  ArrangeFinish finish_;
  std::vector<Dart> darts_;
  // finishable_[k][s]: score s can be finished with exactly k darts (k = 1..3).
  std::array<std::array<bool, kArrangeMaxLeft + 1>, kArrangeMaxDarts + 1> finishable_{};
};

}  // namespace quiverly::arrange
