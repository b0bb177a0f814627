/*
 * Sets up the scoreboard shared by games played on numbers and resets what each new turn starts
 * from. PrepareMatchBoard builds on ShowNumberBoard. ShowTurnHeader and EmptyDartLines read and
 * write the current MatchRecord through the context.
 */
#include "scorer/engine/games/match_start.h"

#include "scorer/engine/games/match_context.h"

namespace quiverly {

void ShowNumberBoard(MatchContext& s) {
  Display& d = s.display();
  d.btnGameChg[0].SetVisible(false);
  d.btnGameChg[1].SetVisible(false);
  d.chkCenter.SetVisible(false);
  d.chkEnableSingleOpe.SetVisible(false);
  d.chkInputName.SetVisible(false);
  s.ShowMatchRunning();
  for (int i = 0; i <= 1; ++i) d.lblHeader[i].SetVisible(true);
  for (int i = 2; i <= 3; ++i) d.lblHeader[i].SetVisible(false);
  for (int i = 0; i <= 1; ++i) d.lblPrediction[i].SetVisible(false);
  for (int i = 1; i <= 3; ++i) d.lblCount[i].SetVisible(true);
  for (int i = 0; i <= 3; ++i) d.lblCriHeader[i].SetVisible(false);
  d.fraCricketNumber.SetVisible(false);
  for (Control* c : {&d.lblFooter, &d.lblScore, &d.lblRoundScore, &d.lblRound, &d.lblDart}) c->SetVisible(true);
  for (int i = 0; i <= 2; ++i) d.imgEffect[i].SetVisible(false);
  d.picBackFrame.SetBackColor(kColorBlack);
  d.picBackFrame.SetVisible(true);
}

void PrepareMatchBoard(MatchContext& s) {
  ShowNumberBoard(s);
  MatchRecord& m = s.match();
  for (auto& marks : m.iMarkTotal) marks.fill(0);
  m.iDartCount = 0;
  s.display().lblScore.SetText("0");
}

void ShowTurnHeader(MatchContext& s, bool firstTurn) {
  Display& d = s.display();
  const MatchRecord& m = s.match();
  if (!firstTurn) d.lblFooter.SetText("REMOVE DARTS");
  d.lblRound.SetText(s.FormatRoundLabel(m.iRound, m.iMaxRound));
  // From round 2 on, the player's earlier rounds are listed for a new turn at dart 0; in round 1
  // there are none, so the line is emptied.
  if (m.iRound >= 2) s.ShowRoundList(m.iPlayerNum, m.iRound, 0, true);
  else d.lblScoreAll.SetText("");
}

void EmptyDartLines(MatchContext& s) {
  Display& d = s.display();
  MatchRecord& m = s.match();
  // Indices 1 to 3 are the dart numbers; slot 0 is left as it is.
  for (int i = 1; i <= 3; ++i) {
    d.lblCount[i].SetText("");
    m.iDartScore[i] = 0;
    m.strDartSeg[i].clear();
  }
}

}  // namespace quiverly
