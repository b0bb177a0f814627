#pragma once
// What a game sees of the scorer: the match record, the scoreboard, sounds and awards, and the
// few steps of the turn flow and the match end that every game takes. The scorer implements it;
// a game never reaches the key path or the menu.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "scorer/engine/display.h"
#include "scorer/engine/match_record.h"

namespace quiverly {

class ArrangeHints;
class Host;
class Random;
class ResultScreen;
class ScorerSettings;

// The computer players of the match: ROBO's seat and level, and ROBO2's (seat 4 = none).
struct ComputerSeats {
  int seat = 4, level = 0, seat2 = 4, level2 = 0;
};

class MatchContext {
 public:
  virtual ~MatchContext() = default;
  virtual MatchRecord& match() = 0;
  virtual const MatchRecord& match() const = 0;
  virtual const ScorerSettings& settings() const = 0;
  virtual Host& host() = 0;
  virtual Random& random() = 0;
  virtual std::int64_t NowMs() const = 0;
  virtual ResultScreen* resultScreen() = 0;

  // The scoreboard.
  virtual Display& display() = 0;
  virtual void ShowShootAt(int player) = 0;
  virtual void ShowRoundList(int player, int round, int dart, bool newTurn) = 0;
  virtual std::string FormatRoundLabel(int round, int maxRound) const = 0;
  virtual std::string PlayerLabel(int player) const = 0;
  virtual ComputerSeats Computers() const = 0;
  // The finishing hints of ARRANGE.ini for a match that starts now (null without the file).
  virtual std::shared_ptr<const ArrangeHints> MatchArrangeHints() = 0;
  // The game label greyed and the player choice hidden while a match runs.
  virtual void ShowMatchRunning() = 0;
  // The active player's marks blink again.
  virtual void StartBlink() = 0;

  // Sounds and awards.
  virtual void PlaySoundById(int soundNo) = 0;
  virtual int HitSoundId(int kind, int number) const = 0;
  virtual void ShowAward(int player, int soundNo, int effectKind, bool allowed) = 0;
  virtual void CheckShanghai() = 0;

  // The turn flow.
  // The first duties of every StartTurn: the buttons and counters of an open turn.
  virtual void OpenTurnControls(bool utilEnabled) = 0;
  // Starts the turn-start hold and the player's footer (end of every StartTurn).
  virtual void BeginTurnHold(bool bRetry, bool firstTurn) = 0;
  // A key latched before a modal window of the match start is forgotten.
  virtual void ForgetPendingKey() = 0;
  virtual void SetScrollLock(bool on) = 0;
  // Lets pending events run (the host may deliver input meanwhile) and waits.
  virtual void Pump(int ms) = 0;
  // The Round Extend dialog; returns the chosen round count or the default.
  virtual int RunRoundExtend(int defaultRounds, int low, int high, const std::string& text) = 0;
  // Shows a frame of the options window; false when one is open already.
  virtual bool OpenOptionsWindow(const std::function<void()>& show) = 0;

  // The match end.
  virtual void ClearStatsRecord() = 0;
  virtual void FillStatsCommon() = 0;
  // The common tail of every match end (menu controls back, result screen, records).
  virtual void FinishEndGame(bool writeStats) = 0;
};

}  // namespace quiverly
