// The sound and movie module: everything of the scorer that needs Qt Multimedia.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QRect>
#include <QSoundEffect>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <map>
#include <memory>

#include "scorer/app/media_output.h"

namespace quiverly {
namespace {

// Implements MediaOutput on Qt Multimedia, keeping one sound effect per file path and a single
// player bound to a single video surface.
class QtMediaOutput final : public MediaOutput {
 public:
  ~QtMediaOutput() override {
    // The surface belongs to its parent window; the player must not outlive its attachment to it.
    player_.reset();
  }

  bool HasAudioOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

  void PlaySound(const QString& path) override {
    // The map entry is created empty the first time a path is used and then filled with an effect,
    // so later plays of the same file reuse it.
    std::unique_ptr<QSoundEffect>& effect = sounds_[path];
    if (!effect) {
      effect = std::make_unique<QSoundEffect>();
      effect->setSource(QUrl::fromLocalFile(path));
    }
    // Stopping first makes the sound start again from its beginning.
    effect->stop();
    effect->play();
  }

  void StopSounds() override {
    for (auto& [path, effect] : sounds_) effect->stop();
  }

  QVideoWidget* MovieSurface(QWidget* parent) override {
    // Only the first call creates the surface and the player; later calls return the same widget,
    // whatever parent they pass.
    if (video_) return video_;
    video_ = new QVideoWidget(parent);
    video_->hide();
    video_->setAttribute(Qt::WA_InputMethodEnabled, false);
    player_ = std::make_unique<QMediaPlayer>();
    player_->setVideoOutput(video_);
    // Valid frames reaching the sink are counted, so FramesShown tells whether anything was
    // displayed.
    QObject::connect(video_->videoSink(), &QVideoSink::videoFrameChanged, video_, [this](const QVideoFrame& frame) {
      if (frame.isValid()) ++framesSeen_;
    });
    return video_;
  }

  void StartMovie(const QString& path, const QRect& where) override {
    framesSeen_ = 0;
    // Until MovieSurface has been called there is no player, and no movie starts.
    if (!video_ || !player_) return;
    video_->setGeometry(where);
    video_->show();
    video_->raise();
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
  }

  bool MoviePlaying(qint64 elapsedMs) override {
    if (!player_) return false;
    const auto status = player_->mediaStatus();
    if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia ||
        status == QMediaPlayer::NoMedia || player_->error() != QMediaPlayer::NoError)
      return false;
    // A stopped player that is not loading still counts as playing during the first 200 ms, so
    // playback has time to begin.
    return !(player_->playbackState() == QMediaPlayer::StoppedState && status != QMediaPlayer::LoadingMedia &&
             elapsedMs > 200);
  }

  void EndMovie() override {
    if (!player_) return;
    player_->stop();
    if (video_) video_->hide();
    // An empty source leaves the player without media until the next StartMovie.
    player_->setSource(QUrl());
  }

  int FramesShown() const override { return framesSeen_; }

 private:
  std::map<QString, std::unique_ptr<QSoundEffect>> sounds_;
  // QPointer turns null if the parent window deletes the surface, so video_ never dangles.
  QPointer<QVideoWidget> video_;
  std::unique_ptr<QMediaPlayer> player_;
  int framesSeen_ = 0;
};

}  // namespace
}  // namespace quiverly

// The unmangled C name lets the loader resolve this factory by name; the caller owns the returned
// object.
extern "C" Q_DECL_EXPORT quiverly::MediaOutput* quiverly_make_media_output() { return new quiverly::QtMediaOutput(); }
