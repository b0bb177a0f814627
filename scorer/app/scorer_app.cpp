#include "scorer/app/scorer_app.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "common/folder_check.h"
#include "common/ini_file.h"
#include "common/key_codes.h"
#include "common/program_folder.h"
#include "common/qt/app_folder.h"
#include "common/qt/lock_keys.h"
#include "common/qt/titled_endpoint.h"
#include "scorer/app/board_view.h"
#include "scorer/app/document_window.h"
#include "scorer/app/effect_player.h"
#include "scorer/app/frm_dialog_box.h"
#include "scorer/app/frm_input_name.h"
#include "scorer/app/frm_main_window.h"
#include "scorer/app/frm_options.h"
#include "scorer/app/frm_splash.h"
#include "scorer/app/media_output.h"
#include "scorer/engine/dialogs/dialog_box.h"
#include "scorer/engine/options/base_settings.h"
#include "scorer/engine/options/handicap.h"
#include "scorer/engine/options/segment_enable.h"
#include "scorer/engine/options/zero_one_rules.h"
#include "scorer/engine/settings.h"

#include <malloc.h>

#include <cstdio>

namespace quiverly {

namespace {

// An award's pictures and a match's screens are freed in the middle of the heap, where the C
// library keeps the pages; handing them back holds the scorer near its menu-time footprint.
void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace

void PreferWorkingMediaBackend() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

int WavLengthMs(const std::string& path) {
  QFile file(ToQString(path));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray head = file.read(4096);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return 0;
  auto u32 = [&](qsizetype at) -> quint32 {
    if (at + 4 > head.size()) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(head.constData() + at);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<quint32>(b[3]) << 24);
  };
  quint32 byteRate = 0;
  for (qsizetype at = 12; at + 8 <= head.size();) {
    const QByteArray id = head.mid(at, 4);
    const quint32 size = u32(at + 4);
    if (id == "fmt ") byteRate = u32(at + 16);
    if (id == "data") {
      if (byteRate == 0) return 0;
      const quint64 data = std::min<quint64>(size, static_cast<quint64>(file.size()) - static_cast<quint64>(at + 8));
      return static_cast<int>(data * 1000 / byteRate);
    }
    at += 8 + size + (size & 1);
  }
  return 0;
}

ScorerApp::ScorerApp()
    : scorer_(std::make_unique<Scorer>(*this, clock_, random_)),
      launcher_([](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); }) {}

ScorerApp::~ScorerApp() {
  if (drive_) drive_->stop();
  if (splash_) delete splash_.data();
  effects_.reset();
  // Before the window that holds the movie surface.
  media_.reset();
  window_.reset();
}

bool ScorerApp::Start() {
  lockKeys_ = CreateLockKeys();
  if (!scorer_->Main()) return false;
  view_ = new BoardView(*scorer_, LoadEffectTable(), nullptr, std::move(firstPicture_));
  window_ = std::make_unique<frmMainWindow>(*scorer_, view_);
  effects_ = std::make_unique<EffectPlayer>(*scorer_, *this, *view_, LoadEffectTable(), [this] { return Media(); });
  connect(window_.get(), &frmMainWindow::exitRequested, this, [this] { QTimer::singleShot(0, this, &ScorerApp::Exit); });
  connect(window_.get(), &frmMainWindow::engineTouched, this, &ScorerApp::Mirror);
  connect(window_->Endpoint(), &TitledEndpoint::activateRequested, this, &ScorerApp::BringToFront);
  // The scoreboard takes the whole screen, placed there by hand as well: without a window manager
  // nobody would maximise it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) window_->setGeometry(screen->availableGeometry());
  // The board fills the window: what lies under its controls is drawn while the window is made.
  view_->PrepareFirstLayer(window_->size());
  window_->show();
  window_->activateWindow();
  if (splash_ && splash_->isVisible()) splash_->raise();
  view_->setFocus();
  scorer_->Activate();
  drive_ = new QTimer(this);
  drive_->setInterval(10);
  connect(drive_, &QTimer::timeout, this, &ScorerApp::Drive);
  drive_->start();
  Mirror();
  ShowStartupNotice();
  return true;
}

void ScorerApp::ShowStartupNotice() {
  std::vector<std::string> notices;
  if (CheckScorerFolder().readOnly) notices.push_back(ReadOnlyFolderMessage(ProgramFolder()));
  if (const KeyMapFindings keys = CheckKeyCodes(scorer_->keyCodes()); keys.Any())
    notices.push_back(KeyMapWarningMessage(keys));
  startupNotice_.clear();
  for (const std::string& n : notices) startupNotice_ += (startupNotice_.empty() ? "" : "\n\n") + n;
  if (startupNotice_.empty()) return;
  std::fprintf(stderr, "quiverly: %s\n", startupNotice_.c_str());
  // The scorer runs on behind the notice; the player closes it when read.
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quiverly"), ToQString(startupNotice_),
                              QMessageBox::Ok, window_.get());
  box->setObjectName(QStringLiteral("startupNotice"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void ScorerApp::BringToFront() {
  // Another start of the scorer asked for this window instead of opening a second one.
  if (!window_) return;
  if (window_->isMinimized()) window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void ScorerApp::Drive() {
  // A synchronous sound holds the program: no timer runs until it has ended.
  if (clock_.NowMs() < holdUntil_ || driveDepth_ > 2 || !scorer_) return;
  if (!scorer_->Ended()) {
    ++driveDepth_;
    scorer_->RunDueTimers();
    --driveDepth_;
  }
  Mirror();
}

void ScorerApp::Mirror() {
  if (!window_) return;
  const Display& d = scorer_->display();
  const QString title = ToQString(d.frmMainWindow.text);
  if (window_->windowTitle() != title) window_->setWindowTitle(title);
  if (d.frmMainWindow.waitPointer != (window_->cursor().shape() == Qt::WaitCursor)) {
    if (d.frmMainWindow.waitPointer) window_->setCursor(Qt::WaitCursor);
    else window_->unsetCursor();
  }
  // One paint after each step of the engine, of what the step changed. The result screen stays up
  // with only its start button blinking: the layer under it need not be kept whole meanwhile.
  const bool resultShown = scorer_->match().bResultShown;
  view_->KeepStaticLayer(!resultShown);
  view_->Refresh();
  if (resultShown && !resultSeen_) {
    // Once the result screen has been painted: what its drawing freed goes back too.
    QTimer::singleShot(200, this, [] { ReturnFreedMemory(); });
  }
  resultSeen_ = resultShown;
  if (scorer_->Ended() && drive_ && drive_->isActive()) {
    drive_->stop();
    emit ended();
  }
}

void ScorerApp::Exit() {
  if (scorer_->Ended()) return;
  scorer_->ClickBtnExit();
  Mirror();
  if (scorer_->Ended()) {
    if (splash_) splash_->hide();
    window_->close();
  }
}

int ScorerApp::Question(const QuestionRequest& request) {
  Mirror();
  frmDialogBox box(request.defaultResult, scorer_->keyCodes(), window_.get());
  auto button = [&](std::size_t i) { return i < request.buttons.size() ? request.buttons[i] : std::string(); };
  box.SetupDialog(request.title, request.message, button(0), button(1), button(2));
  box.exec();
  Mirror();
  // The index of the button pressed; the close box leaves the caller's default.
  return box.iDialogResult();
}

void ScorerApp::ShowRoboDialog(DialogBoxModel& model) {
  Mirror();
  frmDialogBox box(model.Result(), scorer_->keyCodes(), window_.get());
  box.SetModel(model);
  box.exec();
  model = box.Model();
  Mirror();
}

int ScorerApp::NumberPicker(const NumberRequest& request) {
  Mirror();
  frmDialogBox box(request.start, scorer_->keyCodes(), window_.get());
  box.SetupRoundDialog(request.title, request.text, request.start, request.high, request.low);
  box.exec();
  Mirror();
  return box.iDialogResult();
}

NameEntryResult ScorerApp::NameEntry(const NameEntryRequest& request) {
  Mirror();
  frmInputName window(request, scorer_->keyCodes(), window_.get());
  window.exec();
  NameEntryResult result;
  result.names = window.Model().Names();
  result.swapNames = window.SwapRequested();
  Mirror();
  return result;
}

void ScorerApp::ShowBaseSettingsWindow(BaseSettingsWindow& window) {
  Mirror();
  RunOptionsFrame(window, scorer_->keyCodes(), window_.get());
  Mirror();
}

void ScorerApp::ShowSegmentWindow(SegmentEnableWindow& window) {
  Mirror();
  RunOptionsFrame(window, scorer_->keyCodes(), window_.get());
  Mirror();
}

void ScorerApp::ShowRulesWindow(ZeroOneRulesWindow& window) {
  Mirror();
  RunOptionsFrame(window, scorer_->keyCodes(), window_.get());
  Mirror();
}

void ScorerApp::ShowHandicapWindow(HandicapWindow& window) {
  Mirror();
  RunOptionsFrame(window, scorer_->keyCodes(), window_.get());
  Mirror();
}

void ScorerApp::MessageBox(const std::string& title, const std::string& text) {
  Mirror();
  QMessageBox::information(window_.get(), ToQString(title), ToQString(text));
}

void ScorerApp::Beep() { QApplication::beep(); }

MediaOutput* ScorerApp::Media() {
  if (mediaTried_) return media_.get();
  mediaTried_ = true;
  QString why;
  media_ = LoadMediaOutput(MediaModuleCandidates(), &why);
  if (!media_)
    std::fprintf(stderr, "quiverly: the sound and movie module %s could not be loaded (%s); the scorer plays no sounds or movies\n",
                 kMediaModuleName, qPrintable(why));
  return media_.get();
}

int ScorerApp::PlaySoundFile(const std::string& path, bool synchronous) {
  // Without an audio device (or the module) every sound is skipped, and nothing waits for one.
  MediaOutput* media = Media();
  if (!media || !media->HasAudioOutput()) return 0;
  media->PlaySound(ToQString(path));
  if (!synchronous) return 0;
  // Read once per file: a dart's sound touches no file.
  auto [known, fresh] = soundLengths_.try_emplace(path, 0);
  if (fresh) known->second = WavLengthMs(path);
  const int length = known->second;
  holdUntil_ = clock_.NowMs() + length;
  return length;
}

void ScorerApp::StopSound() {
  // Nothing can be playing before the module was opened.
  if (media_) media_->StopSounds();
  holdUntil_ = 0;
}

void ScorerApp::PlayAward(int player, int soundNo, int effectKind) {
  Mirror();
  if (effects_) effects_->Play(player, soundNo, effectKind);
  Mirror();
  ReturnFreedMemory();
}

bool ScorerApp::WindowExists(const std::string& title) { return static_cast<bool>(FindWindowByTitle(title)); }

void ScorerApp::PostKey(const std::string& title, int keyCode) {
  WindowHandle& cached = handles_[title];
  const bool wasCached = static_cast<bool>(cached);
  if (PostKeyToWindow(keyCode, cached, title) || !wasCached) return;
  // The window found earlier has ended; a companion started again listens anew.
  cached.Reset();
  PostKeyToWindow(keyCode, cached, title);
}

void ScorerApp::PostClose(const std::string& title) { PostCloseToWindow(title); }

bool ScorerApp::StartProgram(const std::string& path, const std::vector<std::string>& args) {
  const QString program = ToQString(path);
  // A companion that is not installed is simply not started.
  if (!QFileInfo(program).isExecutable()) return false;
  QStringList list;
  for (const std::string& a : args) list << ToQString(a);
  // The companion works in the scorer's program folder, whichever folder it would pick itself.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QUIVERLY_HOME"), ProgramFolderQ());
  QProcess process;
  process.setProgram(program);
  process.setArguments(list);
  process.setWorkingDirectory(ProgramFolderQ());
  process.setProcessEnvironment(environment);
  return process.startDetached();
}

void ScorerApp::OpenDocument(const std::string& path) {
  const QString file = ToQString(path);
  // The desktop's launcher first; when there is none, or the file would come out garbled or is not
  // there, the scorer shows it itself rather than nothing.
  if (!NeedsOwnViewer(file) && launcher_(file)) return;
  if (!document_) document_ = new DocumentWindow(window_.get());
  document_->ShowFile(file);
  document_->show();
  document_->raise();
  document_->activateWindow();
}

void ScorerApp::ShowSplash(bool shown) {
  if (!shown) {
    if (splash_) splash_->hide();
    return;
  }
  if (splash_) {
    splash_->hide();
    splash_->deleteLater();
  }
  const bool plain = ReadIni("WINDOW", "DISPTYPE") == "1";
  const bool start = !scorer_->bExiting;
  splash_ = new frmSplash(start, plain, [this] { return scorer_->bSplashUp; },
                          [this] { scorer_->bSplashUp = false; });
  splash_->show();
  splash_->raise();
}

bool ScorerApp::IsLockKeyOn(LockKey key) {
  if (!lockKeys_) return false;
  return key == LockKey::kNumLock ? lockKeys_->NumLockOn() : scrollLockOn_;
}

void ScorerApp::PressLockKey(LockKey key) {
  if (!lockKeys_) return;
  if (key == LockKey::kNumLock) {
    lockKeys_->SetNumLock(!lockKeys_->NumLockOn());
  } else {
    scrollLockOn_ = !scrollLockOn_;
    lockKeys_->SetScrollLock(scrollLockOn_);
  }
}

void ScorerApp::Pump(int ms) {
  if (ms <= 0) {
    // Inside a step: events are taken, but the Display is painted once the step is done.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  Mirror();
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  Mirror();
}

}  // namespace quiverly
