#pragma once
// The scorer's OK / Cancel questions in one table. The question box answers with the index of the
// button pressed (0 = "OK", 1 = "Cancel"), and its close box counts as Cancel; callers ask through
// this table and get a yes or no, so no caller reads the indexes the wrong way round.

#include "scorer/engine/host.h"

namespace quiverly {

enum class Confirmation {
  kRoundReset,  // Fix during a turn
  kMenuReturn,  // M during a match
  kExit,        // the exit button during a match
};

inline constexpr int kAnswerOk = 0;
inline constexpr int kAnswerCancel = 1;

// The question box for a confirmation: select title, its text, "OK" and "Cancel", Cancel on close.
QuestionRequest ConfirmationRequest(Confirmation which);

// True when the answer given to a confirmation is OK.
constexpr bool Confirmed(int answer) { return answer == kAnswerOk; }

}  // namespace quiverly
