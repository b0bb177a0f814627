#include "tools/arrange/checkout_solver.h"

namespace quiverly::arrange {
namespace {

Dart NumberDart(char ring, int number) {
  Dart d;
  d.ring = ring;
  d.number = number;
  d.points = number * (ring == 'T' ? 3 : ring == 'D' ? 2 : 1);
  d.isDouble = ring == 'D';
  d.isTriple = ring == 'T';
  d.text = ring + std::to_string(number);
  return d;
}

Dart BullDart(int points, bool countsAsDouble) {
  Dart d;
  d.ring = 'B';
  d.number = 25;
  d.points = points;
  d.isDouble = countsAsDouble;
  d.text = points == 50 ? "BULL" : "25";
  return d;
}

// Doubles by how well they hold up after misses: a single of 16 leaves D8, then D4, then D2; the
// small even doubles soon run out of halves, and odd doubles leave an odd score at once.
int DoublePreference(int number) {
  switch (number) {
    case 20:
    case 16: return 0;
    case 8: return 20;
    case 12: return 30;
    case 18:
    case 10: return 40;
    case 14: return 60;
    case 4:
    case 6: return 70;
    case 2: return 100;
    default: return 110 + (20 - number) * 2;
  }
}

constexpr int kBullCost = 150;
// Penalty for a set-up dart whose single, hit by mistake, leaves no finish for the darts after it.
constexpr int kNoRecoveryCost = 15;

}  // namespace

std::vector<Dart> ScoringDarts(ArrangeBull bull) {
  // The order is the order in which set-up darts are written: trebles, bulls, doubles, singles,
  // each from the high numbers down.
  std::vector<Dart> darts;
  for (int n = 20; n >= 1; --n) darts.push_back(NumberDart('T', n));
  if (bull == ArrangeBull::kFatBull) darts.push_back(BullDart(50, true));
  if (bull == ArrangeBull::kSeparate) {
    darts.push_back(BullDart(50, true));
    darts.push_back(BullDart(25, false));
  }
  for (int n = 20; n >= 1; --n) darts.push_back(NumberDart('D', n));
  for (int n = 20; n >= 1; --n) darts.push_back(NumberDart('S', n));
  return darts;
}

bool FinishesUnder(const Dart& dart, ArrangeFinish finish) {
  switch (finish) {
    case ArrangeFinish::kStraightOut: return true;
    case ArrangeFinish::kDoubleOut: return dart.isDouble;
    case ArrangeFinish::kMasterOut: return dart.isDouble || dart.isTriple;
  }
  return false;
}

std::string HintText(const Checkout& checkout) {
  std::string text;
  for (const Dart& d : checkout) {
    if (!text.empty()) text += ' ';
    text += d.text;
  }
  return text;
}

CheckoutSolver::CheckoutSolver(ArrangeBull bull, ArrangeFinish finish) : bull_(bull), finish_(finish), darts_(ScoringDarts(bull)) {
  for (const Dart& d : darts_) {
    if (FinishesUnder(d, finish_)) finishable_[1][static_cast<std::size_t>(d.points)] = true;
  }
  for (int k = 2; k <= kArrangeMaxDarts; ++k) {
    for (int s = 1; s <= kArrangeMaxLeft; ++s) {
      for (const Dart& d : darts_) {
        if (d.points < s && finishable_[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(s - d.points)]) {
          finishable_[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] = true;
          break;
        }
      }
    }
  }
}

bool CheckoutSolver::FinishableIn(int darts, int score) const {
  if (darts < 1 || darts > kArrangeMaxDarts || score < 1 || score > kArrangeMaxLeft) return false;
  return finishable_[static_cast<std::size_t>(darts)][static_cast<std::size_t>(score)];
}

int CheckoutSolver::FewestDarts(int score) const {
  for (int k = 1; k <= kArrangeMaxDarts; ++k) {
    if (FinishableIn(k, score)) return k;
  }
  return 0;
}

int CheckoutSolver::SetUpCost(const Dart& d) const {
  switch (d.ring) {
    case 'T': return d.number == 20 ? 0 : d.number == 19 ? 20 : 40 + (20 - d.number) * 3;
    // The single beds are wide: the number matters little.
    case 'S': return d.number == 20 ? 10 : d.number == 19 ? 12 : 20 + (20 - d.number) / 2;
    case 'D': return 120 + (20 - d.number) * 2;
    default: return kBullCost;
  }
}

int CheckoutSolver::FinishCost(const Dart& d) const {
  if (d.ring == 'B') return 60;
  if (finish_ == ArrangeFinish::kStraightOut) {
    // Anything finishes: the wide single bed is the easiest target.
    switch (d.ring) {
      case 'S': return d.number == 20 ? 0 : d.number == 19 ? 5 : 10 + (20 - d.number);
      case 'D': return 40 + (20 - d.number);
      default: return d.number == 20 ? 30 : d.number == 19 ? 35 : 50 + (20 - d.number);
    }
  }
  if (d.isTriple) return d.number == 20 ? 20 : d.number == 19 ? 30 : 50 + (20 - d.number) * 2;
  return DoublePreference(d.number);
}

CheckoutSolver::Rank CheckoutSolver::RankOf(const Checkout& checkout) const {
  Rank rank;
  const Dart& last = checkout.back();
  int left = 0;
  for (const Dart& d : checkout) left += d.points;
  for (std::size_t i = 0; i + 1 < checkout.size(); ++i) {
    const Dart& d = checkout[i];
    rank.cost += SetUpCost(d);
    if (d.ring == 'B') ++rank.bulls;
    if (d.ring == 'T' || d.ring == 'D') {
      int afterMiss = left - d.number;
      int dartsAfter = static_cast<int>(checkout.size() - i - 1);
      if (!FinishableIn(dartsAfter, afterMiss)) rank.cost += kNoRecoveryCost;
    }
    left -= d.points;
  }
  if (last.ring == 'B') ++rank.bulls;
  rank.cost += FinishCost(last);
  if (finish_ != ArrangeFinish::kStraightOut) {
    // What the single of the finishing bed leaves must itself be a one-dart finish. The fat bull
    // has no single part to miss into; the separate bull's outer ring leaves 25.
    bool recovers = last.ring == 'B' ? bull_ == ArrangeBull::kFatBull : FinishableIn(1, last.points - last.number);
    rank.finishClass = recovers ? 0 : 1;
  }
  return rank;
}

std::optional<Checkout> CheckoutSolver::Solve(int score) const {
  const int darts = FewestDarts(score);
  if (darts == 0) return std::nullopt;
  std::optional<Checkout> best;
  Rank bestRank;
  auto consider = [&](Checkout setUp) {
    int left = score;
    for (const Dart& d : setUp) left -= d.points;
    if (left <= 0) return;
    for (const Dart& last : darts_) {
      if (last.points != left || !FinishesUnder(last, finish_)) continue;
      Checkout candidate = setUp;
      candidate.push_back(last);
      Rank rank = RankOf(candidate);
      if (!best || rank < bestRank) {
        best = std::move(candidate);
        bestRank = rank;
      }
    }
  };
  // Set-up darts are taken in the order of darts_, so each combination is tried once and is
  // written trebles first.
  const std::size_t n = darts_.size();
  if (darts == 1) consider({});
  for (std::size_t i = 0; darts >= 2 && i < n; ++i) {
    if (darts == 2) {
      consider({darts_[i]});
      continue;
    }
    for (std::size_t j = i; j < n; ++j) consider({darts_[i], darts_[j]});
  }
  return best;
}

}  // namespace quiverly::arrange
