#pragma once
// What the match start of the number games shares: the menu makes way for the scoreboard.
namespace quiverly {

class MatchContext;

// The menu's controls go, the game label greys, and the scoreboard of a game played on numbers
// comes: the round line, the dart lines, the score and the counters. The cricket board, the
// predictions and their bands stay hidden; the game shows what else it needs.
void ShowNumberBoard(MatchContext& s);

// ShowNumberBoard with what the last match left cleared: the marks, the dart count and the score.
void PrepareMatchBoard(MatchContext& s);

}  // namespace quiverly
