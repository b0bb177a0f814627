/*
 * Keeps a match's dart history in two flat vectors, scores and segment names, addressed by player,
 * round and dart. ResetMatchHistory sizes them, SetHist grows them for a round beyond the end, and
 * StoreTurn copies the turn in play into them.
 */
#include "scorer/engine/match_record.h"

namespace quiverly {

void MatchRecord::ResetMatchHistory(int rounds) {
  histRounds_ = rounds;
  // Slot 0 of player, round and dart stays unused: 32 rounds give 5 × 33 × 4 = 660 entries.
  const std::size_t n = static_cast<std::size_t>(5 * (rounds + 1) * 4);
  histScore_.assign(n, 0);
  // Every match starts here: the names of the last match are emptied where they lie.
  if (histSeg_.size() == n) {
    for (std::string& seg : histSeg_) seg.clear();
  } else {
    histSeg_.assign(n, std::string());
  }
}

void MatchRecord::SetHist(int player, int round, int dart, int score, std::string seg) {
  if (player < 1 || player > 4 || round < 1 || dart < 1 || dart > 3) return;
  if (round > histRounds_) {
    // Grow, keeping what is stored.
    const int old = histRounds_;
    std::vector<int> scores = std::move(histScore_);
    std::vector<std::string> segs = std::move(histSeg_);
    // HistIndex depends on the round count, so growing rebuilds the vectors. Writing round 33 into
    // 32 rounds resizes for 66 and moves rounds 1..32 to their new positions.
    ResetMatchHistory(round * 2);
    for (int p = 1; p <= 4; ++p)
      for (int r = 1; r <= old; ++r)
        for (int d = 1; d <= 3; ++d) {
          histScore_[HistIndex(p, r, d, histRounds_)] = scores[HistIndex(p, r, d, old)];
          histSeg_[HistIndex(p, r, d, histRounds_)] = std::move(segs[HistIndex(p, r, d, old)]);
        }
  }
  histScore_[HistIndex(player, round, dart, histRounds_)] = score;
  histSeg_[HistIndex(player, round, dart, histRounds_)] = std::move(seg);
}

void MatchRecord::StoreTurn(int player, int round) {
  for (int d = 1; d <= 3; ++d) {
    std::string seg = strDartSeg[d];
    // Segment names are stored at exactly three characters, padded with spaces or cut.
    seg.resize(3, ' ');
    SetHist(player, round, d, iDartScore[d], seg);
  }
}

}  // namespace quiverly
