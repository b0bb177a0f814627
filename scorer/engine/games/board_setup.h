#pragma once
// The board every practice game starts from: the menu controls away, the game label greyed, the
// scoreboard labels shown, the effect pictures cleared and the back frame on black.
namespace quiverly {

class MatchContext;

// headerRows: lblHeader(0..headerRows-1) shown, the rest and the prediction lines hidden.
void PrepareMatchBoard(MatchContext& s, int headerRows);

}  // namespace quiverly
