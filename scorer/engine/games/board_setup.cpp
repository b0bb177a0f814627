/*
 * Resets the shared display and match record to the common starting board, before a practice game
 * sets up its own labels. It hides the menu controls and shows the scoreboard labels. It zeroes
 * the cricket marks and the dart count. Only the first headerRows header rows stay visible, so
 * callers run it before their own layout changes.
 */
#include "scorer/engine/games/board_setup.h"

#include "scorer/engine/games/match_context.h"

namespace quiverly {

void PrepareMatchBoard(MatchContext& s, int headerRows) {
  Display& d = s.display();
  MatchRecord& m = s.match();
  d.btnGameChg[0].SetVisible(false);
  d.btnGameChg[1].SetVisible(false);
  d.chkCenter.SetVisible(false);
  d.chkEnableSingleOpe.SetVisible(false);
  d.chkInputName.SetVisible(false);
  s.ShowMatchRunning();
  for (int i = 0; i <= 3; ++i) d.lblHeader[i].SetVisible(i < headerRows);
  for (int i = 0; i <= 1; ++i) d.lblPrediction[i].SetVisible(false);
  for (int i = 1; i <= 3; ++i) d.lblCount[i].SetVisible(true);
  for (int i = 0; i <= 3; ++i) d.lblCriHeader[i].SetVisible(false);
  d.fraCricketNumber.SetVisible(false);
  for (auto& marks : m.iMarkTotal) marks.fill(0);
  for (Control* c : {&d.lblFooter, &d.lblScore, &d.lblRoundScore, &d.lblRound, &d.lblDart}) c->SetVisible(true);
  for (int i = 0; i <= 2; ++i) d.imgEffect[i].SetVisible(false);
  m.iDartCount = 0;
  d.lblScore.SetText("0");
  d.picBackFrame.SetBackColor(kColorBlack);
  d.picBackFrame.SetVisible(true);
}

}  // namespace quiverly
