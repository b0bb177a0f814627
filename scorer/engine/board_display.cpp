// The scoreboard procedures shared by the games: player highlight and target text, the list of
// all rounds, the round label.
#include <algorithm>

#include "common/text_format.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/games/game.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

// A player outside 1..4 is treated as player 1. The active player's label and count get black text
// on the player's colour, and the others get their colour on black. Score, dart counts and target
// take the active colour, then the game writes its target.
void Scorer::ShowShootAt(int player) {
  Display& d = display_;
  if (player < 1 || player > 4) player = 1;
  d.lblPlayerLabel[1].SetVisible(true);
  d.lblPlayerCount[1].SetVisible(true);
  d.fraCriTempMarks.SetVisible(false);
  Game* game = GameFor(match_.iGameKind);
  d.lblScore.SetFontSize(210);
  d.lblScore.SetTop(2160);
  d.lblScore.SetHeight(4095);
  // Columns are placed here unless the game places its own labels.
  if (!game || !game->PlacesPlayerLabels()) PlacePlayerColumns(d);
  for (int j = 2; j <= 4; ++j) {
    d.lblPlayerLabel[j].SetVisible(j <= match_.iPlayerMax);
    d.lblPlayerCount[j].SetVisible(j <= match_.iPlayerMax);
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
  // A dart count of 0 or 3 means a turn is starting.
  const bool turnStart = match_.iDartCount == 0 || match_.iDartCount == 3;
  if (game) game->ShowTarget(player, turnStart);
}

// Rebuilds the round list of one player, one line per round up to round 20. With newTurn the
// current round is left out. Otherwise its darts so far come from the live dart arrays instead of
// history.
void Scorer::ShowRoundList(int player, int round, int dart, bool newTurn) {
  Control& list = display_.lblScoreAll;
  list.SetText("");
  list.SetVisible(true);
  // The list is cleared and shown before the setting check, so with the setting off it stays
  // visible but empty.
  if (!settings_.On(Setting::kShowAllScores)) return;
  list.SetWidth(kRoundListWidth);
  const Game* game = GameFor(match_.iGameKind);
  const RoundListPlace place = game ? game->ListPlace(player) : RoundListPlace{};
  if (!place.shown) {
    list.SetVisible(false);
    return;
  }
  list.SetTop(place.top);
  list.SetHeight(place.height);
  list.SetLeft(place.left);
  if (place.width > 0) list.SetWidth(place.width);
  const int last = std::min(newTurn ? round - 1 : round, 20);
  // Rebuilt at every dart: written straight into one text, with no string per line or dart.
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(last, 0)) * 24);
  for (int i = 1; i <= last; ++i) {
    text += 'R';
    if (i < 10) text += '0';
    AppendNumber(text, i);
    text += ':';
    const std::size_t dartsAt = text.size();
    int sum = 0;
    const bool current = i == round && !newTurn;
    const int shown = current ? std::min(std::max(dart, 0), 3) : 3;
    for (int k = 1; k <= shown; ++k) {
      const std::string& seg = current ? match_.strDartSeg[k] : match_.HistSeg(player, i, k);
      // Each segment fills exactly three characters: a two-character one gets a blank, and a
      // longer one is cut.
      const std::size_t kept = std::min<std::size_t>(seg.size(), 3);
      text.append(seg, 0, kept);
      text.append(3 - kept, ' ');
      if (k < 3) text += '-';
      sum += current ? match_.iDartScore[k] : match_.HistScore(player, i, k);
    }
    // Pads the dart part to 11 characters (3+1+3+1+3). One dart gives 4 characters and 7 blanks.
    if (const std::size_t darts = text.size() - dartsAt; darts < 11) text.append(11 - darts, ' ');
    // A game that counts marks lists them; the others list the points.
    if (const int marks = game ? game->RoundMarks(player, i) : -1; marks >= 0) {
      text += ':';
      AppendNumber(text, marks);
    } else if (!game || game->ListsRoundPoints()) {
      text += ':';
      const std::size_t pointsAt = text.size();
      AppendNumber(text, sum);
      // Right-aligns the points in three places, so 45 becomes " 45".
      if (const std::size_t width = text.size() - pointsAt; width < 3) text.insert(pointsAt, 3 - width, ' ');
    }
    text += '\n';
  }
  list.SetText(text);
}

// With chkDispTotal checked, round 3 of 10 reads "3 / 10", otherwise "3".
std::string Scorer::FormatRoundLabel(int round, int maxRound) const {
  if (display_.chkDispTotal.checked) return std::to_string(round) + " / " + std::to_string(maxRound);
  return std::to_string(round);
}

}  // namespace quiverly
