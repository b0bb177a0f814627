// Award rounds: counting, naming and handing the effect to the host; the Shanghai check; the
// manual effect buttons; taking the counts of a reset turn back.
#include "common/segments.h"
#include "scorer/engine/effects/effect_kinds.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/games/game.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

// Adds the awards a sound stands for to the player's counts and flags each one in bAwardThisTurn,
// so AfterFixScore can take them back. It then shows the award name and either waits briefly
// (awards unchecked) or hands the effect to the host. The effect pictures are hidden when an
// effect played or the turn closed in the meantime. bAwardBusy is set for the whole call.
void Scorer::ShowAward(int player, int soundNo, int effectKind, bool allowed) {
  Display& d = display_;
  bAwardBusy = true;
  Pump(0);
  bool played = false;
  // A closed turn (iTurnDone 0) counts and plays nothing, but it still clears the effect pictures
  // below.
  bool closed = match_.iTurnDone == 0;
  if (!closed && player >= 1 && player <= 4) {
    auto& count = match_.iAwardCount[player];
    auto raise = [&](Award a) {
      ++count[static_cast<std::size_t>(a)];
      match_.bAwardThisTurn[static_cast<std::size_t>(a)] = true;
    };
    const bool marksEffect = soundNo == kSndBurst || soundNo == -1;
    if (!marksEffect) d.lblFooter.opaque = false, d.lblFooter.Touch();
    // s is the total of the three darts. For example, 60+60+40 = 160 with Bed and no Multiple
    // counts a high ton.
    const int s = match_.iDartScore[1] + match_.iDartScore[2] + match_.iDartScore[3];
    const Game* game = GameFor(match_.iGameKind);
    const bool cricketLike = game && game->ScoresByMarks();
    const bool multiple = match_.bMultiple || match_.bMultiple2;
    switch (soundNo) {
      case kSndBed:
        raise(kAwardBed);
        d.lblFooter.SetText("THREE IN A BED!!!");
        // With a Multiple option the ton limits double (201..300 low, 301 and up high). LowScore
        // also counts small totals: 6..10 is a low ton and 5 or less a high ton.
        if (!cricketLike) {
          if (!multiple && s >= 101 && s <= 150) raise(kAwardLowTon);
          if (!multiple && s >= 151) raise(kAwardHighTon);
          if (multiple && s >= 201 && s <= 300) raise(kAwardLowTon);
          if (multiple && s >= 301) raise(kAwardHighTon);
          if (match_.bLowScore && s >= 6 && s <= 10) raise(kAwardLowTon);
          if (match_.bLowScore && s <= 5) raise(kAwardHighTon);
        }
        break;
      case kSndHat:
        raise(kAwardHat);
        d.lblFooter.SetText("HAT TRICK!!!");
        if (!cricketLike && !match_.bLowScore && s >= 150) raise(kAwardLowTon);
        // In LowScore, three one-point darts count as a high ton.
        if (match_.bLowScore && match_.iDartScore[1] == 1 && match_.iDartScore[2] == 1 && match_.iDartScore[3] == 1) raise(kAwardHighTon);
        break;
      case kSndBlack:
        raise(kAwardBlack);
        d.lblFooter.SetText("THREE IN THE BLACK!!!");
        // Three in the black also counts a hat trick and a bed, plus a low ton outside marks
        // games.
        raise(kAwardHat);
        if (!cricketLike) raise(kAwardLowTon);
        raise(kAwardBed);
        break;
      case kSndTon80:
        raise(kAwardTon80);
        d.lblFooter.SetText("TON EIGHTY!!!");
        if (!cricketLike) raise(kAwardHighTon);
        raise(kAwardBed);
        if (game && game->TonEightyIsNineMarks()) raise(kAwardMarks9);
        break;
      case kSndHorse:
        // A white horse counts only while the effect frame is visible or the game scores by marks.
        // Otherwise lblEffect shows whatever the footer already held.
        if (d.fraEffect.visible || cricketLike) {
          raise(kAwardHorse);
          d.lblFooter.SetText("WHITE HORSE!!!");
          raise(kAwardMarks9);
        }
        break;
      case kSndLowTon:
        raise(kAwardLowTon);
        d.lblFooter.SetText("LOW TON!!!");
        break;
      case kSndHighTon:
        raise(kAwardHighTon);
        d.lblFooter.SetText("HIGH TON!!!");
        break;
      default: break;  // the marks effects are counted by the games that have marks
    }
    d.lblEffect.SetText(d.lblFooter.text);
    d.lblEffect.SetVisible(true);
    Pump(0);
    // With awards unchecked the name stays for up to six 100 ms steps, about 0.6 s, and ends early
    // once the turn closes.
    if (!d.chkAwards.checked) {
      // Counted and named for a moment, nothing played.
      for (int i = 0; i < 6; ++i) {
        Pump(0);
        if (match_.iTurnDone == 0) break;
        Sleep(100);
      }
    } else if (!(match_.bResultShown && !bLastRound) && allowed && !(bRoboTurnA && !settings_.On(Setting::kRoboAwards))) {
      // A marks effect from a burst or -1 sound plays only the burst sound, not the host's award.
      if (effectKind == kEffectMarks && marksEffect) PlaySoundById(kSndBurst);
      else host_.PlayAward(player, soundNo, effectKind);
      played = true;
    }
    closed = match_.iTurnDone == 0;
  }
  if (played || closed) {
    if (!d.fraPlayers.visible) {
      d.picBackFrame.SetVisible(true);
      d.lblMarkEffect.SetVisible(false);
      d.lblFooter.SetVisible(true);
    }
    for (int i = 0; i < 10; ++i) d.imgEffect[i].SetVisible(false);
    for (int i = 1; i <= 3; ++i) d.picEffect[i].SetVisible(false);
  }
  // Runs on every path, so the footer is opaque again and the effect name is gone even when
  // nothing was counted.
  d.lblFooter.opaque = true;
  d.lblFooter.Touch();
  d.lblEffect.SetText("");
  d.lblEffect.SetVisible(false);
  bAwardBusy = false;
}

// Takes each award flagged this turn off the current player's counts and clears the flag, so a
// second fix removes nothing more. It then reopens the turn and starts the blink timer.
void Scorer::AfterFixScore(const std::string& /*strScore*/, int /*iDart*/) {
  if (match_.iPlayerNum >= 1 && match_.iPlayerNum <= 4) {
    auto& count = match_.iAwardCount[match_.iPlayerNum];
    for (int a = 0; a < kAwardCount; ++a)
      if (match_.bAwardThisTurn[static_cast<std::size_t>(a)]) {
        --count[static_cast<std::size_t>(a)];
        match_.bAwardThisTurn[static_cast<std::size_t>(a)] = false;
      }
  }
  match_.iTurnDone = 0;
  tmrBlink.SetEnabled(true, NowMs());
  display_.lblFooter.SetText("FIXED, RETRY THIS ROUND");
  ApplyNumLockPlay();
}

// Needs a single, a double and a triple of the same number 1..20 in any order. For example, S20
// T20 D20 passes, but S20 S20 T20 does not, and any bull ends the check. The text shows for 700
// ms, then the old score text returns.
void Scorer::CheckShanghai() {
  if (!settings_.On(Setting::kShanghai) || !display_.chkAwards.checked) return;
  const int n = SegmentNumber(match_.strDartSeg[1]);
  if (n < 1 || n > 20) return;
  bool t = false, dbl = false, single = false;
  for (int i = 1; i <= 3; ++i) {
    const std::string& seg = match_.strDartSeg[i];
    if (IsBull(seg) || SegmentNumber(seg) != n) return;
    const char ring = SegmentRing(seg);
    t = t || ring == 'T';
    dbl = dbl || ring == 'D';
    single = single || ring == 'S';
  }
  if (!(t && dbl && single)) return;
  const std::string before = display_.lblScore.text;
  display_.lblScore.SetText("\xE4\xB8\x8A\xE6\xB5\xB7!");
  Sleep(700);
  display_.lblScore.SetText(before);
}

// Index 0..6 plays one award for player 1, and index 7 plays the first six 1.5 s apart, then the
// white horse. Setting iTurnDone to 1 keeps ShowAward from treating the turn as closed. Timer and
// buttons stay disabled during the run.
void Scorer::ClickBtnEffect(int index) {
  Display& d = display_;
  if (index < 0 || index > 7 || !d.fraPlayers.visible) return;
  tmrMainMenuRefresh.SetEnabled(false, NowMs());
  d.fraEffect.SetEnabled(false);
  for (int i = 0; i < 8; ++i) d.btnEffect[i].SetEnabled(false);
  d.lblRanking.SetVisible(false);
  match_.iTurnDone = 1;
  struct Effect {
    int sound, kind;
  };
  static constexpr Effect kEffects[] = {{kSndHat, kEffectHat},       {kSndBlack, kEffectBlack},
                                        {kSndBed, kEffectBed},       {kSndTon80, kEffectTon80},
                                        {kSndLowTon, kEffectLowTon}, {kSndHighTon, kEffectHighTon},
                                        {kSndHorse, kEffectHorse}};
  if (index < 7) {
    ShowAward(1, kEffects[index].sound, kEffects[index].kind, true);
  } else {
    for (int i : {0, 1, 2, 3, 4, 5}) {
      ShowAward(1, kEffects[i].sound, kEffects[i].kind, true);
      Sleep(1500);
    }
    ShowAward(1, kSndHorse, kEffectHorse, true);
  }
  d.lblFooter.SetText("");
  d.lblMarkEffect.SetText("");
  tmrMainMenuRefresh.SetEnabled(true, NowMs());
  for (int i = 0; i < 8; ++i) d.btnEffect[i].SetEnabled(true);
  d.fraEffect.SetEnabled(true);
}

}  // namespace quiverly
