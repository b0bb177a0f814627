// The scoreboard procedures shared by the games: player highlight and target text, the list of
// all rounds, the round label.
#include "scorer/engine/catalogue.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/games/count_up.h"
#include "scorer/engine/games/cricket.h"
#include "scorer/engine/games/game.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

void Scorer::ShowShootAt(int player) {
  Display& d = display_;
  if (player < 1 || player > 4) player = 1;
  d.lblPlayerLabel[1].SetVisible(true);
  d.lblPlayerCount[1].SetVisible(true);
  d.fraCriTempMarks.SetVisible(false);
  const bool randomSeg = iGameKind == kBullShoot && d.chkOption[5].checked;
  d.lblScore.SetFontSize(randomSeg ? 120 : 210);
  d.lblScore.SetTop(randomSeg ? 3560 : 2160);
  d.lblScore.SetHeight(randomSeg ? 2695 : 4095);
  if (iGameKind != kCricket) PlacePlayerColumns(d);
  for (int j = 2; j <= 4; ++j) {
    d.lblPlayerLabel[j].SetVisible(j <= iPlayerMax);
    d.lblPlayerCount[j].SetVisible(j <= iPlayerMax);
  }
  d.lblScore.SetText("");
  const std::int32_t colour = kPlayerColor[static_cast<std::size_t>(player)];
  for (int j = 1; j <= 4; ++j) {
    const std::int32_t c = kPlayerColor[static_cast<std::size_t>(j)];
    for (Control* l : {&d.lblPlayerLabel[j], &d.lblPlayerCount[j]}) {
      l->SetBackColor(j == player ? c : kColorBlack);
      l->SetForeColor(j == player ? kColorBlack : c);
    }
  }
  d.lblScore.SetForeColor(colour);
  for (int i = 1; i <= 3; ++i) d.lblCount[i].SetForeColor(colour);
  d.lblShootAt.SetForeColor(colour);
  const int r = iRound;
  const bool turnStart = iDartCount == 0 || iDartCount == 3;
  const std::string score = std::to_string(iScore[static_cast<std::size_t>(player)]);
  if (iGameKind == kCricketCountUp) {
    static const char* const kTargets[] = {"20", "19", "18", "17", "16", "15", "BULL"};
    if (turnStart) {
      d.lblScore.SetText(r >= 1 && r <= 7 ? kTargets[r - 1] : "");
      d.lblShootAt.SetText(r >= 8 ? "SHOOT AT\nSHOOT AT ANY\nCRICKET NUMBER\n15-20 OR BULL" : "SHOOT AT");
    } else {
      d.lblScore.SetText(score);
      d.lblShootAt.SetText(r >= 1 && r <= 7 ? std::string("SHOOT AT ") + kTargets[r - 1] : "SHOOT AT CRICKET NUMBER");
    }
  } else if (iGameKind == kHalfIt) {
    static const char* const kTargets[] = {"15", "16", "DOUBLE", "17", "18", "TRIPLE", "19", "20", "BULL"};
    const char* target = r >= 1 && r <= 9 ? kTargets[r - 1] : "";
    if (turnStart) {
      d.lblScore.SetText(target);
      if (r == 3 || r == 6) d.lblScore.SetFontSize(150);
      d.lblShootAt.SetText("SHOOT AT");
    } else {
      d.lblScore.SetText(score);
      d.lblShootAt.SetText(std::string("SHOOT AT ") + target);
    }
  } else if (iGameKind == kCountUp || iGameKind == kEaglesEye || IsZeroOne(iGameKind)) {
    d.lblScore.SetText(std::to_string(iScore[static_cast<std::size_t>(player)]));
    if (bMultiple || bMultiple2) {
      const int next = CountUpGame::NextMultiplier(*this, player);
      d.lblShootAt.SetText("MULTIPLE COUNT X" + std::to_string(next));
      d.lblShootAt.SetForeColor(0x404040);
    } else if (bLowScore) {
      d.lblShootAt.SetText("SHOOT AT LOW SCORE");
      d.lblShootAt.SetForeColor(0x404040);
    }
  }
}

void Scorer::ShowRoundList(int player, int round, int dart, bool newTurn) {
  Control& list = display_.lblScoreAll;
  list.SetText("");
  list.SetVisible(true);
  if (!settings_.On(Setting::kShowAllScores) || iGameKind == kBullShoot) return;
  list.SetWidth(kRoundListWidth);
  if (iGameKind == kCountUp) {
    list.SetTop(2040);
    list.SetLeft(120);
    list.SetHeight(5415);
  } else if (iGameKind == kCricket) {
    // In the outer column the turn's mark indicators leave free; four players leave none.
    const int left = CricketRoundListLeft(iPlayerMax, player);
    if (left < 0) {
      list.SetVisible(false);
      return;
    }
    list.SetTop(2040);
    list.SetHeight(5415);
    list.SetLeft(left);
    list.SetWidth(kCricketOuterColumnWidth);
  } else {
    list.SetTop(1080);
    list.SetLeft(120);
    list.SetHeight(6375);
  }
  const bool points = iGameKind != kRotation && iGameKind != kRoundTheClock && iGameKind != kCricket;
  const int last = std::min(newTurn ? round - 1 : round, 20);
  std::string text;
  for (int i = 1; i <= last; ++i) {
    std::string line = std::string("R") + (i < 10 ? "0" : "") + std::to_string(i) + ":";
    std::string darts;
    int sum = 0;
    const bool current = i == round && !newTurn;
    const int shown = current ? std::min(std::max(dart, 0), 3) : 3;
    for (int k = 1; k <= shown; ++k) {
      std::string seg = current ? strDartSeg[static_cast<std::size_t>(k)] : HistSeg(player, i, k);
      seg.resize(3, ' ');
      darts += seg;
      if (k < 3) darts += "-";
      sum += current ? iDartScore[static_cast<std::size_t>(k)] : HistScore(player, i, k);
    }
    if (darts.size() < 11) darts.resize(11, ' ');
    line += darts;
    if (points) {
      std::string p = std::to_string(sum);
      if (p.size() < 3) p.insert(0, 3 - p.size(), ' ');
      line += ":" + p;
    } else if (const Game* game = GameFor(iGameKind); game != nullptr && game->RoundMarks(player, i) >= 0) {
      line += ":" + std::to_string(game->RoundMarks(player, i));
    }
    text += line + "\n";
  }
  list.SetText(text);
}

std::string Scorer::FormatRoundLabel(int round, int maxRound) const {
  if (display_.chkDispTotal.checked) return std::to_string(round) + " / " + std::to_string(maxRound);
  return std::to_string(round);
}

}  // namespace quiverly
