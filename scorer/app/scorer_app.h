#pragma once
// The running scorer: the engine on the real clock, its windows, and the Host that gives it
// dialogs, sounds, effects, other programs and the passing of time.
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/window_messages.h"
#include "scorer/app/board_view.h"
#include "scorer/app/document_window.h"
#include "scorer/app/frm_splash.h"
#include "scorer/app/qt_clock.h"
#include "scorer/engine/host.h"
#include "scorer/engine/scorer.h"

class QTimer;

namespace quiverly {

class EffectPlayer;
class LockKeys;
class MediaOutput;
class frmMainWindow;

class ScorerApp : public QObject, public Host {
  Q_OBJECT
 public:
  ScorerApp();
  ~ScorerApp() override;

  // The first menu picture, when its decoding was started before the scorer (DecodeFirstMenuPicture).
  void TakeFirstMenuPicture(EarlyPicture picture) { firstPicture_ = std::move(picture); }
  // Main and the first activation. False when the program ends at once.
  bool Start();
  Scorer& scorer() { return *scorer_; }
  frmMainWindow* Window() const { return window_.get(); }
  BoardView* View() const { return view_; }
  EffectPlayer* Effects() const { return effects_.get(); }
  frmSplash* Splash() const { return splash_; }
  DocumentWindow* Document() const { return document_; }
  // How a file is handed to the desktop; true when a program took it (tests stand in for it).
  void SetDocumentLauncher(std::function<bool(const QString&)> launcher) { launcher_ = std::move(launcher); }
  // Runs the timers that are due and mirrors the Display into the window.
  void Drive();
  // The exit button's path (also the close box and a posted close).
  void Exit();
  // What the player is told when the scorer starts (a read-only folder, an unfit key map); empty
  // when all is well.
  const std::string& StartupNotice() const { return startupNotice_; }

  // Host.
  int Question(const QuestionRequest& request) override;
  int NumberPicker(const NumberRequest& request) override;
  NameEntryResult NameEntry(const NameEntryRequest& request) override;
  void ShowBaseSettingsWindow(BaseSettingsWindow& window) override;
  void ShowSegmentWindow(SegmentEnableWindow& window) override;
  void ShowRulesWindow(ZeroOneRulesWindow& window) override;
  void ShowRoboDialog(DialogBoxModel& box) override;
  void ShowHandicapWindow(HandicapWindow& window) override;
  void MessageBox(const std::string& title, const std::string& text) override;
  void Beep() override;
  int PlaySoundFile(const std::string& path, bool synchronous) override;
  void StopSound() override;
  void PlayAward(int player, int soundNo, int effectKind) override;
  bool WindowExists(const std::string& title) override;
  void PostKey(const std::string& title, int keyCode) override;
  void PostClose(const std::string& title) override;
  bool StartProgram(const std::string& path, const std::vector<std::string>& args) override;
  void OpenDocument(const std::string& path) override;
  bool AnotherInstanceRuns() override { return false; }  // checked before the application starts
  void ShowSplash(bool shown) override;
  bool IsLockKeyOn(LockKey key) override;
  void PressLockKey(LockKey key) override;
  void Pump(int ms) override;

 signals:
  void ended();

 private:
  void Mirror();
  void ShowStartupNotice();
  void BringToFront();
  // The sound and movie module, opened at the first call; null (told once) when it cannot be.
  MediaOutput* Media();

  QtClock clock_;
  QtRandom random_;
  std::unique_ptr<Scorer> scorer_;
  EarlyPicture firstPicture_;
  BoardView* view_ = nullptr;
  std::unique_ptr<frmMainWindow> window_;
  std::unique_ptr<EffectPlayer> effects_;
  QPointer<frmSplash> splash_;
  QPointer<DocumentWindow> document_;
  std::function<bool(const QString&)> launcher_;
  std::unique_ptr<LockKeys> lockKeys_;
  bool scrollLockOn_ = false;
  QTimer* drive_ = nullptr;
  int driveDepth_ = 0;
  std::int64_t holdUntil_ = 0;  // a synchronous sound holds the timers until then
  std::string startupNotice_;
  std::map<std::string, WindowHandle> handles_;
  std::unique_ptr<MediaOutput> media_;
  bool mediaTried_ = false;
  bool resultSeen_ = false;  // the result screen was up at the last mirror
  std::map<std::string, int> soundLengths_;
};

// Chooses Qt Multimedia's FFmpeg backend unless the user named one: the GStreamer backend ends the
// program when GStreamer's own plugins are not installed. Call before the application object.
void PreferWorkingMediaBackend();

// The length of a WAV file in milliseconds, 0 when it is not one.
int WavLengthMs(const std::string& path);

}  // namespace quiverly
