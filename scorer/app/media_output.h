#pragma once
// Sounds and movies come from a module of their own (libquiverly_media.so), opened at the first
// sound or movie: Qt Multimedia and what it brings along (the audio server's client, codecs, Qt
// Network) would otherwise be loaded at every start, for a menu that plays nothing. Without the
// module the scorer runs on silent and without movies.
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class QRect;
class QVideoWidget;
class QWidget;

namespace quiverly {

// What the scorer asks of the module. Both sides are built together, so the interface is a plain
// C++ class; the module hands out one through kMediaFactory.
class MediaOutput {
 public:
  virtual ~MediaOutput() = default;
  // False without an audio device: every sound is then skipped and nothing waits for one.
  virtual bool HasAudioOutput() = 0;
  // Plays the file from its start, cutting its own earlier playing short.
  virtual void PlaySound(const QString& path) = 0;
  virtual void StopSounds() = 0;
  // The movie surface, a hidden child of `parent`, made at the first call.
  virtual QVideoWidget* MovieSurface(QWidget* parent) = 0;
  // Shows the surface over `where` and starts the movie; the frame count starts again.
  virtual void StartMovie(const QString& path, const QRect& where) = 0;
  // False once the movie has ended, failed, or stopped without loading after about 200 ms.
  virtual bool MoviePlaying(qint64 elapsedMs) = 0;
  virtual void EndMovie() = 0;
  virtual int FramesShown() const = 0;
};

using MakeMediaOutput = MediaOutput* (*)();
inline constexpr const char* kMediaFactory = "quiverly_make_media_output";
inline constexpr const char* kMediaModuleName = "libquiverly_media.so";

// Where the module is looked for: beside the executable (the build, a portable copy), then in the
// installation's private library folder.
std::vector<QString> MediaModuleCandidates();

// Opens the first candidate that loads and makes its output; null with `why` filled when none does.
// The module stays loaded for the rest of the program.
std::unique_ptr<MediaOutput> LoadMediaOutput(const std::vector<QString>& candidates, QString* why);

}  // namespace quiverly
