#pragma once
// Plays an award on the board: the picture sequence, the movie (both player paths go through Qt
// Multimedia), or the marks effect. Every wait lets events run and ends the effect as soon as
// PLAYER CHANGE has closed the turn.
#include <QObject>
#include <QPixmap>
#include <memory>

#include "scorer/engine/effects/effect_table.h"

class QMediaPlayer;
class QVideoWidget;

namespace quiverly {

class BoardView;
class Host;
class Scorer;

// Draws a cricket mark symbol into a square picture: 1 a slash, 2 a cross, 3 a circled cross.
QPixmap DrawMarkSymbol(int iCount, const QColor& colour, int size);

class EffectPlayer : public QObject {
  Q_OBJECT
 public:
  EffectPlayer(Scorer& scorer, Host& host, BoardView& view, EffectTable table);
  ~EffectPlayer() override;

  void Play(int player, int soundNo, int effectKind);
  const EffectTable& Table() const { return table_; }
  // The movie surface, made when first needed: visible while a movie plays.
  QVideoWidget* VideoWidget();
  bool MoviePlayedFrames() const { return framesSeen_ > 0; }

 private:
  void PlayPictures(const EffectPlan& plan, int soundNo);
  void PlayMovie(const EffectPlan& plan);
  void PlayMarks(int player, int soundNo);
  // Waits whole ticks; false when the turn was closed meanwhile.
  bool WaitTicks(int ticks, int tickMs);
  bool TurnOpen() const;

  Scorer& scorer_;
  Host& host_;
  BoardView& view_;
  EffectTable table_;
  QMediaPlayer* player_ = nullptr;
  QVideoWidget* video_ = nullptr;
  int framesSeen_ = 0;
};

}  // namespace quiverly
