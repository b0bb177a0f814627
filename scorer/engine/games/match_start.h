#pragma once
// What the start of a match and of a turn share across the games: the menu makes way for the
// scoreboard, and each turn opens on the same header and empty dart lines.
namespace quiverly {

class MatchContext;

// The menu's controls go, the game label greys, and the scoreboard of a game played on numbers
// comes: the round line, the dart lines, the score and the counters. The cricket board, the
// predictions and their bands stay hidden; the game shows what else it needs.
void ShowNumberBoard(MatchContext& s);

// ShowNumberBoard with what the last match left cleared: the marks, the dart count and the score.
void PrepareMatchBoard(MatchContext& s);

// The head of a new turn: "REMOVE DARTS" after the first turn, the round line, and the list of the
// player's rounds from round 2 on (cleared before).
void ShowTurnHeader(MatchContext& s, bool firstTurn);

// The three dart lines of the new turn emptied, with their scores and segments.
void EmptyDartLines(MatchContext& s);

}  // namespace quiverly
