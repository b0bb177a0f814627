/*
 * Plays the effect of an award while the turn stays open. Play sends marks to PlayMarks; for
 * anything else it asks PlanAwardEffect for a plan of pictures or a movie. Each wait pumps the
 * host's event loop and then checks TurnOpen, so closing the turn (iTurnDone back to zero) cuts
 * the effect short. Pictures and marks are shown by switching Display controls visible, and
 * BoardView paints them from its effectImages and markImages arrays. Movies go through the
 * MediaOutput that media_ supplies.
 */
#include "scorer/app/effect_player.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include "common/qt/app_folder.h"
#include "scorer/app/board_view.h"
#include "scorer/app/mark_symbol.h"
#include "scorer/app/media_output.h"
#include "scorer/app/win_colors.h"
#include "scorer/engine/effects/effect_kinds.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

// A square picture on black. A count below one leaves it plain black, with no mark drawn.
QPixmap DrawMarkSymbol(int iCount, const QColor& colour, int size) {
  QPixmap pix(size, size);
  pix.fill(Qt::black);
  QPainter p(&pix);
  // The marks effect shows marks that counted; none is an empty picture, not the base line.
  if (iCount >= 1) PaintMarkSymbol(p, QRectF(0, 0, size, size), iCount, colour, Qt::black, false);
  return pix;
}

EffectPlayer::EffectPlayer(Scorer& scorer, Host& host, BoardView& view, EffectTable table,
                           std::function<MediaOutput*()> media)
    : scorer_(scorer), host_(host), view_(view), table_(std::move(table)), media_(std::move(media)) {}

QVideoWidget* EffectPlayer::VideoWidget() {
  MediaOutput* media = media_ ? media_() : nullptr;
  return media ? media->MovieSurface(&view_) : nullptr;
}

bool EffectPlayer::MoviePlayedFrames() const {
  MediaOutput* media = media_ ? media_() : nullptr;
  return media && media->FramesShown() > 0;
}

EffectPlayer::~EffectPlayer() = default;

bool EffectPlayer::TurnOpen() const { return scorer_.match().iTurnDone != 0; }

// Returns false as soon as the turn closes after a pump. With zero ticks it only reports TurnOpen.
// For example, 3 ticks of 50 ms give three 50 ms pumps, each followed by a check.
bool EffectPlayer::WaitTicks(int ticks, int tickMs) {
  for (int i = 0; i < ticks; ++i) {
    host_.Pump(tickMs);
    if (!TurnOpen()) return false;
  }
  return TurnOpen();
}

void EffectPlayer::Play(int player, int soundNo, int effectKind) {
  if (effectKind == kEffectMarks) {
    PlayMarks(player, soundNo);
    return;
  }
  const EffectPlan plan = PlanAwardEffect(table_, effectKind, scorer_.EffectSpeed());
  switch (plan.kind) {
    case EffectPlan::Kind::kPictures: PlayPictures(plan, soundNo); break;
    case EffectPlan::Kind::kMovie:
    case EffectPlan::Kind::kMoviePlayer: PlayMovie(plan); break;
    case EffectPlan::Kind::kNone: break;
  }
}

void EffectPlayer::PlayPictures(const EffectPlan& plan, int soundNo) {
  Display& d = scorer_.display();
  // Every picture is loaded before the sound delay; only visibility changes during the sequence.
  // Read as images, not through QPixmap::load, whose shared cache would keep up to 10 MB of
  // decoded pictures after the award has gone.
  const std::size_t count = std::min<std::size_t>(plan.frames.size(), 10);
  for (std::size_t i = 0; i < count; ++i) {
    view_.effectImages[i] = QPixmap();
    if (!plan.frames[i].path.empty())
      view_.effectImages[i] = QPixmap::fromImage(QImage(ToQString(plan.frames[i].path)));
  }
  // This runs whether the sequence finished or was cut short, so the ten pixmaps never outlive the
  // award.
  auto finish = [&] {
    for (auto& pix : view_.effectImages) pix = QPixmap();
  };
  if (WaitTicks(plan.soundDelayTicks, plan.tickMs)) {
    scorer_.PlaySoundById(soundNo);
    if (WaitTicks(plan.preTicks, plan.tickMs)) {
      bool open = true;
      // The next frame is shown before the previous one is hidden, so no paint falls between two
      // pictures. The first frame hides picBackFrame instead.
      for (std::size_t i = 0; i < count && open; ++i) {
        d.imgEffect[i].SetVisible(true);
        if (i == 0) d.picBackFrame.SetVisible(false);
        else d.imgEffect[i - 1].SetVisible(false);
        view_.update();
        open = WaitTicks(plan.frames[i].ticks, plan.tickMs);
      }
      // The tail wait runs only when every frame played out.
      if (open) host_.Pump(plan.tailMs);
    }
  }
  finish();
}

void EffectPlayer::PlayMovie(const EffectPlan& plan) {
  Display& d = scorer_.display();
  const bool playerFrame = plan.kind == EffectPlan::Kind::kMoviePlayer;
  if (playerFrame) d.lblFooter.SetVisible(false);
  // A movie starts only when the media output offers a surface on the view. Without one, only the
  // tail wait below runs.
  MediaOutput* media = VideoWidget() ? media_() : nullptr;
  if (media) {
    media->StartMovie(ToQString(plan.moviePath), view_.BoardRect());
    QElapsedTimer elapsed;
    elapsed.start();
    // Polled until the movie ends, fails or the turn is closed; given up after about 30 seconds.
    while (elapsed.elapsed() < kMoviePollLimit) {
      host_.Pump(5);
      if (!TurnOpen() || !media->MoviePlaying(elapsed.elapsed())) break;
    }
    // This is reached after the movie ends, fails, times out or the turn closes.
    media->EndMovie();
  }
  if (TurnOpen()) host_.Pump(plan.tailMs);
}

void EffectPlayer::PlayMarks(int player, int soundNo) {
  Display& d = scorer_.display();
  // A burst, or no sound at all, plays just the burst sound and shows no marks.
  if (soundNo == kSndBurst || soundNo == -1) {
    scorer_.PlaySoundById(kSndBurst);
    return;
  }
  const GameInfo* game = FindGame(scorer_.match().iGameKind);
  const bool cricket = game && game->numberBoard;
  // A player outside 1..4 falls back to 1, so the colour index stays in range.
  const int p = player >= 1 && player <= 4 ? player : 1;
  // Number-board games use the player's colour; the others use white.
  const QColor colour = cricket ? WinColor(kPlayerColor[static_cast<std::size_t>(p)]) : QColor(Qt::white);
  d.lblFooter.SetVisible(false);
  d.lblMarkEffect.SetText(d.lblFooter.text);
  d.lblMarkEffect.SetVisible(true);
  PlaceMarksEffect(d, cricket);
  // The size is the width of picEffect[1] in pixels, with a floor of 16. A zero width, for
  // example, gives 16.
  const int size = std::max(16, view_.ToPixels(0, 0, d.picEffect[1].width, d.picEffect[1].height).width());
  for (int i = 1; i <= 3; ++i)
    view_.markImages[static_cast<std::size_t>(i)] =
        DrawMarkSymbol(scorer_.match().iDartMarkCount[i], colour, size);
  scorer_.PlaySoundById(soundNo);
  // Darts with no marks are skipped. Each shown mark waits 500 + 500 + 200 = 1200 ms, checking the
  // turn before each wait.
  for (int i = 1; i <= 3 && TurnOpen(); ++i) {
    if (scorer_.match().iDartMarkCount[i] < 1) continue;
    d.picEffect[i].SetVisible(true);
    view_.update();
    for (int wait : {500, 500, 200}) {
      host_.Pump(0);
      if (!TurnOpen()) break;
      host_.Pump(wait);
    }
  }
  if (TurnOpen()) host_.Pump(500);
  // Clean-up runs even when the turn closed early, so the footer always comes back.
  for (int i = 1; i <= 3; ++i) d.picEffect[i].SetVisible(false);
  d.lblMarkEffect.SetVisible(false);
  d.lblFooter.SetVisible(true);
}

}  // namespace quiverly
