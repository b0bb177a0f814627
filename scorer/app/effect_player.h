#pragma once
// Plays an award on the board: the picture sequence, the movie (both player paths go through Qt
// Multimedia), or the marks effect. Every wait lets events run and ends the effect as soon as
// PLAYER CHANGE has closed the turn.
#include <QObject>
#include <QPixmap>
#include <functional>
#include <memory>

#include "scorer/engine/effects/effect_table.h"

class QVideoWidget;

namespace quiverly {

class BoardView;
class Host;
class MediaOutput;
class Scorer;

// Draws a cricket mark symbol into a square picture: 1 a slash, 2 a cross, 3 a circled cross.
QPixmap DrawMarkSymbol(int iCount, const QColor& colour, int size);

class EffectPlayer : public QObject {
  Q_OBJECT
 public:
  // `media` opens the sound and movie module when first asked; null when it is missing.
  EffectPlayer(Scorer& scorer, Host& host, BoardView& view, EffectTable table, std::function<MediaOutput*()> media);
  ~EffectPlayer() override;

  void Play(int player, int soundNo, int effectKind);
  const EffectTable& Table() const { return table_; }
  // The movie surface, made when first needed: visible while a movie plays. Null without the
  // media module.
  QVideoWidget* VideoWidget();
  bool MoviePlayedFrames() const;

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
  std::function<MediaOutput*()> media_;
};

}  // namespace quiverly
