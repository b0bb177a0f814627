#pragma once
// The rules of one game kind, plugged into the turn flow through three hooks.
#include <memory>
#include <string>

#include "scorer/engine/form_layout.h"

namespace quiverly {

class MatchContext;

struct RoundListPlace {
  int top = kRoundListTallTop;
  int left = kRoundListLeft;
  int height = kRoundListTallHeight;
  int width = 0;      // 0: the list's standard width
  bool shown = true;  // false: no room for the list beside this game's board
};

class Game {
 public:
  virtual ~Game() = default;
  // Opens the next turn (bRetry: repeat the current one); starts the match when none runs.
  virtual void StartTurn(bool bRetry) = 0;
  // Scores one accepted dart; iDart is 1..3, already counted.
  virtual void ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) = 0;
  // Closes the match. iDart 0: called from the turn set-up, the last turn is already stored.
  virtual void EndGame(int iPlayer, int iRound, int iDart) = 0;

  // The Fix button: games without a round reset ignore it.
  virtual bool HasRoundReset() const { return false; }
  // Takes the current turn back before it is started again with StartTurn(true).
  virtual void ResetRound() {}
  // The handicap set-up at the very start of a match; true when the names of players 1 and 2
  // are to be swapped.
  virtual bool SetUpHandicap() { return false; }
  // The marks of a player's round for the round list (cricket); -1 when the game counts none.
  virtual int RoundMarks(int /*player*/, int /*round*/) const { return -1; }
  // False for a game whose rounds have no points worth listing (it counts progress instead).
  virtual bool ListsRoundPoints() const { return true; }

  // ---- The scoreboard ----
  // Sets up the board's hint line (lblShootAt) before the match's first turn.
  virtual void PrepareBoard() {}
  // The game's part of the player's turn display: the target or score on lblScore and the hint
  // on lblShootAt (turnStart: no dart of the turn thrown yet).
  virtual void ShowTarget(int /*player*/, bool /*turnStart*/) {}
  // True when the game places the player labels itself (the others share the standard places).
  virtual bool PlacesPlayerLabels() const { return false; }
  // Where the list of all rounds stands for the player on turn (twips).
  virtual RoundListPlace ListPlace(int /*player*/) const { return {}; }

  // ---- Awards ----
  // Marks, not points, make the awards: no LOW TON or HIGH TON from a round's points, and a
  // WHITE HORSE whatever the effect frame shows.
  virtual bool ScoresByMarks() const { return false; }
  // A TON EIGHTY also counts as nine marks.
  virtual bool TonEightyIsNineMarks() const { return false; }
};

// The dispatch table: the rules of a game kind, or nullptr for a kind whose rules are not there.
std::unique_ptr<Game> MakeGame(int kind, MatchContext& context);

}  // namespace quiverly
