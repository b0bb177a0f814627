// What a player's machine does: the program folder on the disk (not in memory) with the full
// default resource pack, the dart path mid-match and the match end measured apart, wall and CPU.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/file_io.h"
#include "common/file_layer.h"
#include "common/ini_file.h"
#include "common/key_codes.h"
#include "common/program_folder.h"
#include "scorer/engine/quiet_host.h"
#include "scorer/engine/scorer.h"

namespace {

using namespace quiverly;
namespace fs = std::filesystem;

constexpr int kCountUp = 1;
constexpr int k501 = 6;

// QUIVERLY_BENCH_DIR chooses the disk; /var/tmp is on the disk where /tmp may be memory.
fs::path DiskFolder() {
  const char* chosen = std::getenv("QUIVERLY_BENCH_DIR");
  const fs::path base = chosen != nullptr && *chosen != '\0' ? fs::path(chosen) : fs::path("/var/tmp");
  std::string pattern = (base / "quiverly-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  const fs::path folder = pattern;
  // The program folder of the build: settings, key map, finishing hints and the resource pack.
  for (const char* name : {"QUIVERLY.ini", "KEYCODE.ini", "RESOURCE.ini", "ARRANGE.ini", "SOUND", "IMAGE", "MOVIE"}) {
    const fs::path from = fs::path(QUIVERLY_PACK_DIR) / name;
    if (!fs::exists(from)) std::abort();
    fs::copy(from, folder / name, fs::copy_options::recursive);
  }
  return folder;
}

// HISCORE.ini with the given number of full rankings of low values, so that every player of a
// match enters one and the whole file is written at each match end.
std::string FullRankings(int sections) {
  std::string text;
  for (int s = 0; s < sections; ++s) {
    // The first is the ranking the benchmark's matches enter.
    text += s == 0 ? std::string("[CU__S__]\r\n") : "[R" + std::to_string(s) + "____]\r\n";
    for (int i = 1; i <= 20; ++i) {
      const std::string nn = (i < 10 ? "0" : "") + std::to_string(i);
      text += "SCORE_" + nn + "= " + std::to_string(21 - i) + "\r\nPLAYER_" + nn + "= \"PLAYER" + nn + "\"\r\nDATE_" +
              nn + "= 2026/01/01-12:00:00\r\nRANK_" + nn + "= " + std::to_string(i) + "\r\nETC_" + nn + "= ---\r\n";
    }
    text += "\r\n";
  }
  return text;
}

std::int64_t ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A scorer on the virtual clock over a program folder on the disk.
class Bench {
 public:
  Bench(int kind, int players) : folder_(DiskFolder()) {
    SetProgramFolder(folder_);
    // A board that needs no long quiet time: the figures are of the program, not of the waits.
    WriteIni("BUTTON", "SCANTIME", "100");
    WriteIni("BUTTON", "BUSYTIME", "100");
    IniFile::ForgetCached();
    scorer_.Main();
    scorer_.Activate();
    for (int step = 0; step < 20 && scorer_.match().iGameKind != kind; ++step) scorer_.Click("btnGameChg(1)");
    scorer_.Click("optPlayers(" + std::to_string(players) + ")");
    scan_ = scorer_.settings().Int(Setting::kScanTime);
    busy_ = scorer_.settings().Int(Setting::kBusyTime);
  }
  ~Bench() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  Scorer& s() { return scorer_; }
  const fs::path& folder() const { return folder_; }
  void Key(int code, int waitMs) {
    scorer_.KeyUp(code, 0);
    AdvanceTime(scorer_, clock_, waitMs);
  }
  void Seg(std::string_view seg) {
    const int index = seg == "   " ? kIdxOUT : IndexOfSegment(seg);
    Key(scorer_.keyCodes().iKeyCode[static_cast<std::size_t>(index)], scan_ + 200);
  }
  void Space() { Key(kSpaceKey, busy_ + 200); }

 private:
  fs::path folder_;
  VirtualClock clock_;
  SeededRandom random_{1};
  QuietHost host_{&clock_};
  Scorer scorer_{host_, clock_, random_};
  int scan_ = 0, busy_ = 0;
};

// The segment of the next dart: Count-Up scores anything; 501 comes down to the finishing range
// quickly and then stays in it (the hints are looked up below 181), busting now and then.
std::string_view NextSegment(Scorer& s, int kind, std::int64_t n) {
  if (kind == kCountUp) {
    static constexpr std::string_view kCycle[] = {"T20", "DBL", "S05", "D03"};
    return kCycle[n % 4];
  }
  const int left = s.match().iScore[static_cast<std::size_t>(s.match().iPlayerNum)];
  // Never a checkout: the match ends at its round limit, on a PLAYER CHANGE.
  return left > 200 ? "T20" : left > 40 ? "S07" : "   ";
}

// The timed dart, a function of its own so that a profiler can count it alone
// (valgrind --tool=callgrind --toggle-collect='*TimedDart*').
[[gnu::noinline]] void TimedDart(Bench& b, std::string_view seg) { b.Seg(seg); }

// One dart of a running match, from the key to the end of its judging tick. Turn changes and new
// matches happen between the timed darts.
void BM_DartMidMatch(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  Bench b(kind, 2);
  Scorer& s = b.s();
  std::int64_t darts = 0, cpuNs = 0;
  for (auto _ : state) {
    // PLAYER CHANGE, or START (twice when a result screen is up), until a dart is awaited.
    for (int i = 0; i < 4 && (s.match().iPlayerNum == 0 || s.match().iTurnDone != 0 || s.match().iDartCount >= 3); ++i) b.Space();
    if (s.match().iPlayerNum == 0 || s.match().iTurnDone != 0 || s.match().iDartCount >= 3) std::abort();
    const std::string_view seg = NextSegment(s, kind, darts);
    // The dart that ends a match is the match end's, measured below.
    if (s.match().iRound >= s.match().iMaxRound && s.match().iPlayerNum == s.match().iPlayerMax && s.match().iDartCount == 2) {
      b.Seg(seg);
      for (int i = 0; i < 4 && (s.match().iPlayerNum == 0 || s.match().iTurnDone != 0); ++i) b.Space();
    }
    const std::int64_t cpu0 = ThreadCpuNs();
    const auto t0 = std::chrono::steady_clock::now();
    TimedDart(b, seg);
    const auto t1 = std::chrono::steady_clock::now();
    cpuNs += ThreadCpuNs() - cpu0;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    ++darts;
  }
  state.counters["darts_per_second"] = benchmark::Counter(static_cast<double>(darts), benchmark::Counter::kIsRate);
  state.counters["cpu_us_per_dart"] = static_cast<double>(cpuNs) / 1000.0 / static_cast<double>(darts);
}
// A fixed count: every match end on the disk costs its fsyncs, which are not what is measured.
BENCHMARK(BM_DartMidMatch)->ArgName("kind")->Arg(kCountUp)->Arg(k501)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Plays a four-player Count-Up up to its last dart.
void PlayToLastDart(Bench& b) {
  Scorer& s = b.s();
  // START; a result screen still up takes one more.
  for (int i = 0; i < 3 && s.match().iPlayerNum == 0; ++i) b.Space();
  if (s.match().iPlayerNum == 0) std::abort();
  std::int64_t n = 0;
  while (!(s.match().iRound >= s.match().iMaxRound && s.match().iPlayerNum == s.match().iPlayerMax && s.match().iDartCount == 2)) {
    if (s.match().iTurnDone != 0 || s.match().iDartCount >= 3) b.Space();
    else b.Seg(NextSegment(s, kCountUp, n++));
    if (s.match().iPlayerNum == 0) std::abort();
  }
}

// The CPU taken inside the file-system calls, so that the match end's own work can be told apart
// from what the disk needs: the flushes (Fsync, SyncFolder) and the other calls that crash safety
// needs (creates, renames, removals, opens, writes, ...) are counted apart.
class SyncCounter final : public FileLayer {
 private:
  template <typename Call>
  auto Timed(std::int64_t& into, Call call) {
    const std::int64_t start = ThreadCpuNs();
    const auto result = call();
    into += ThreadCpuNs() - start;
    return result;
  }
  template <typename Call>
  auto Sync(Call call) {
    ++syncs;
    return Timed(syncCpuNs, call);
  }
  template <typename Call>
  auto Other(Call call) {
    return Timed(otherCpuNs, call);
  }

 public:
  int MakeTemp(std::string& pattern) override { return Other([&] { return FileLayer::MakeTemp(pattern); }); }
  int Create(const fs::path& path) override { return Other([&] { return FileLayer::Create(path); }); }
  int OpenAppend(const fs::path& path) override { return Other([&] { return FileLayer::OpenAppend(path); }); }
  ssize_t Write(int fd, std::string_view bytes) override { return Other([&] { return FileLayer::Write(fd, bytes); }); }
  int Fchmod(int fd, mode_t mode) override { return Other([&] { return FileLayer::Fchmod(fd, mode); }); }
  int Ftruncate(int fd, off_t size) override { return Other([&] { return FileLayer::Ftruncate(fd, size); }); }
  int Close(int fd) override { return Other([&] { return FileLayer::Close(fd); }); }
  int Rename(const fs::path& from, const fs::path& to) override {
    return Other([&] { return FileLayer::Rename(from, to); });
  }
  int Unlink(const fs::path& path) override { return Other([&] { return FileLayer::Unlink(path); }); }
  int Fsync(int fd) override { return Sync([&] { return FileLayer::Fsync(fd); }); }
  int SyncFolder(const fs::path& folder) override { return Sync([&] { return FileLayer::SyncFolder(folder); }); }

  void Reset() { syncCpuNs = otherCpuNs = syncs = 0; }
  std::int64_t syncCpuNs = 0;   // in the flushes
  std::int64_t otherCpuNs = 0;  // in every other call of the layer
  std::int64_t syncs = 0;
};

// Cuts a record file back to the size it had, in place: a player's STATS.csv and log.txt exist
// after the first match and only grow.
void CutBack(const fs::path& file, std::uintmax_t size) {
  std::error_code ec;
  fs::resize_file(file, size, ec);
  if (ec) std::abort();
}

// A four-player Count-Up on the disk whose record files exist, as on a player's machine, after
// one match ended; HISCORE.ini holds `sections` full rankings (0: no file at all). Before each
// measured match end the rankings are put back and STATS.csv and log.txt cut back in place.
class MatchEndFolder {
 public:
  explicit MatchEndFolder(int sections) : sections_(sections), rankings_(FullRankings(sections)) {
    WriteRankings();
    ReadAtMenu();
    PlayToLastDart(b_);
    b_.Seg("S01");
    statsSize_ = fs::file_size(stats_);
    logSize_ = fs::file_size(log_);
  }
  Bench& bench() { return b_; }
  // The rankings and record files as each measured match end finds them.
  void PutBack() {
    WriteRankings();
    CutRecordsBack();
  }
  // The same, and the scorer reads the rankings put back at the menu, with the ranking shown by a
  // double click, as it keeps the ones it wrote itself: a player's match end reads nothing.
  void PutBackAtMenu() {
    PutBack();
    ReadAtMenu();
  }

 private:
  void WriteRankings() {
    std::error_code ec;
    if (sections_ == 0) fs::remove(b_.folder() / "HISCORE.ini", ec);
    else if (!WriteFileAtomically(b_.folder() / "HISCORE.ini", rankings_)) std::abort();
  }
  void CutRecordsBack() {
    CutBack(stats_, statsSize_);
    CutBack(log_, logSize_);
  }
  void ReadAtMenu() {
    Scorer& s = b_.s();
    if (s.match().bResultShown) b_.Space();
    s.DblClick("frmMainWindow");
  }

  Bench b_{kCountUp, 4};
  int sections_;
  std::string rankings_;
  fs::path stats_ = b_.folder() / "STATS.csv", log_ = b_.folder() / "log.txt";
  std::uintmax_t statsSize_ = 0, logSize_ = 0;
};

// The timed step of a match end, a function of its own for a profiler (as TimedDart).
[[gnu::noinline]] void TimedMatchEnd(Bench& b, bool close) {
  if (close) b.Space();
  else b.Seg("S01");
}

// The match end: the last dart of a Count-Up (results, rankings, the records written with their
// fsyncs), and apart from it the result screen closed by START. Argument: full rankings in
// HISCORE.ini (0: no file at all). Counters per match end: the CPU in all, the CPU besides the
// flushes, and the CPU of the program's own work besides every file-system call of the layer.
void MatchEnd(benchmark::State& state, bool close) {
  MatchEndFolder folder(static_cast<int>(state.range(0)));
  Bench& b = folder.bench();
  Scorer& s = b.s();
  SyncCounter counter;
  ScopedFileLayer inForce(counter);
  std::int64_t cpuNs = 0, syncCpuNs = 0, otherCpuNs = 0, syncs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    folder.PutBackAtMenu();
    PlayToLastDart(b);
    if (close) b.Seg("S01");
    if (close && s.match().iPlayerNum != 0) std::abort();
    counter.Reset();
    state.ResumeTiming();
    const std::int64_t cpu0 = ThreadCpuNs();
    TimedMatchEnd(b, close);
    cpuNs += ThreadCpuNs() - cpu0;
    syncCpuNs += counter.syncCpuNs;
    otherCpuNs += counter.otherCpuNs;
    syncs += counter.syncs;
    if (!close && s.match().iPlayerNum != 0) std::abort();
  }
  const auto perRun = [&](std::int64_t total) {
    return static_cast<double>(total) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  };
  state.counters["cpu_us_total"] = perRun(cpuNs) / 1000.0;
  state.counters["cpu_us_besides_sync"] = perRun(cpuNs - syncCpuNs) / 1000.0;
  state.counters["cpu_us_own"] = perRun(cpuNs - syncCpuNs - otherCpuNs) / 1000.0;
  state.counters["syncs"] = perRun(syncs);
}
// The file-system calls of one match end, as the layer saw them, to be made again bare.
struct FileCall {
  enum class Op {
    kMakeTemp, kCreate, kOpenAppend, kOpenInPlace, kWrite, kFsync, kFchmod, kFtruncate, kClose, kRename, kUnlink,
    kSyncFolder
  };
  Op op;
  std::string path, to;  // to: a rename's new name
  int fd = -1;           // the descriptor as the program had it
  std::size_t amount = 0;  // the bytes written, a mode or a size
};

class CallRecorder final : public FileLayer {
 public:
  std::vector<FileCall> calls;

  int MakeTemp(std::string& pattern) override {
    const int fd = FileLayer::MakeTemp(pattern);
    calls.push_back({FileCall::Op::kMakeTemp, pattern, {}, fd, 0});
    return fd;
  }
  int Create(const fs::path& path) override { return Opened(FileCall::Op::kCreate, path, FileLayer::Create(path)); }
  int OpenAppend(const fs::path& path) override {
    return Opened(FileCall::Op::kOpenAppend, path, FileLayer::OpenAppend(path));
  }
  ssize_t Write(int fd, std::string_view bytes) override {
    calls.push_back({FileCall::Op::kWrite, {}, {}, fd, bytes.size()});
    return FileLayer::Write(fd, bytes);
  }
  int Fsync(int fd) override { return Plain(FileCall::Op::kFsync, fd, FileLayer::Fsync(fd)); }
  int Fchmod(int fd, mode_t mode) override {
    calls.push_back({FileCall::Op::kFchmod, {}, {}, fd, static_cast<std::size_t>(mode)});
    return FileLayer::Fchmod(fd, mode);
  }
  int Ftruncate(int fd, off_t size) override {
    calls.push_back({FileCall::Op::kFtruncate, {}, {}, fd, static_cast<std::size_t>(size)});
    return FileLayer::Ftruncate(fd, size);
  }
  int Close(int fd) override { return Plain(FileCall::Op::kClose, fd, FileLayer::Close(fd)); }
  int Rename(const fs::path& from, const fs::path& to) override {
    calls.push_back({FileCall::Op::kRename, from.string(), to.string(), -1, 0});
    return FileLayer::Rename(from, to);
  }
  int Unlink(const fs::path& path) override {
    calls.push_back({FileCall::Op::kUnlink, path.string(), {}, -1, 0});
    return FileLayer::Unlink(path);
  }
  int SyncFolder(const fs::path& folder) override {
    calls.push_back({FileCall::Op::kSyncFolder, folder.string(), {}, -1, 0});
    return FileLayer::SyncFolder(folder);
  }

 private:
  int Opened(FileCall::Op op, const fs::path& path, int fd) {
    calls.push_back({op, path.string(), {}, fd, 0});
    return fd;
  }
  int Plain(FileCall::Op op, int fd, int result) {
    calls.push_back({op, {}, {}, fd, 0});
    return result;
  }
};

// Makes the recorded calls again with the system calls alone, the same names and byte counts.
// Returns the thread CPU besides the flushes.
std::int64_t ReplayBare(const std::vector<FileCall>& calls) {
  static const std::string filler(1 << 20, 'x');
  std::vector<std::pair<int, int>> fds;  // recorded descriptor, descriptor now
  const auto fdOf = [&](int recorded) {
    for (const auto& [was, now] : fds)
      if (was == recorded) return now;
    std::abort();
  };
  std::int64_t flushNs = 0;
  const std::int64_t cpu0 = ThreadCpuNs();
  for (const FileCall& c : calls) {
    switch (c.op) {
      case FileCall::Op::kMakeTemp:
        fds.emplace_back(c.fd, ::open(c.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        break;
      case FileCall::Op::kCreate:
        fds.emplace_back(c.fd, ::open(c.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        break;
      case FileCall::Op::kOpenAppend:
        fds.emplace_back(c.fd, ::open(c.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
        break;
      case FileCall::Op::kOpenInPlace:
        fds.emplace_back(c.fd, ::open(c.path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        break;
      case FileCall::Op::kWrite:
        if (c.amount > filler.size() || ::write(fdOf(c.fd), filler.data(), c.amount) != static_cast<ssize_t>(c.amount))
          std::abort();
        break;
      case FileCall::Op::kFsync: {
        const std::int64_t t = ThreadCpuNs();
        ::fsync(fdOf(c.fd));
        flushNs += ThreadCpuNs() - t;
        break;
      }
      case FileCall::Op::kFchmod: ::fchmod(fdOf(c.fd), static_cast<mode_t>(c.amount)); break;
      case FileCall::Op::kFtruncate: ::ftruncate(fdOf(c.fd), static_cast<off_t>(c.amount)); break;
      case FileCall::Op::kClose: ::close(fdOf(c.fd)); break;
      case FileCall::Op::kRename: ::rename(c.path.c_str(), c.to.c_str()); break;
      case FileCall::Op::kUnlink: ::unlink(c.path.c_str()); break;
      case FileCall::Op::kSyncFolder: {
        const std::int64_t t = ThreadCpuNs();
        FileLayer().SyncFolder(c.path);
        flushNs += ThreadCpuNs() - t;
        break;
      }
    }
  }
  return ThreadCpuNs() - cpu0 - flushNs;
}

// The same changes made the leanest other way that still survives a stop at any instant: the
// journal carries the replaced files' bytes too, and each replaced file is written over in place
// (opened, written, cut to its length, flushed) instead of through a new file renamed over it.
// No file is freed, and none created but the journal and a file not there before. The calls keep
// their order, which does not change their cost. (On a full disk such a write would also reserve
// its room first: one call more per file, left out of this floor.)
std::vector<FileCall> InPlaceCalls(const std::vector<FileCall>& calls) {
  const auto targetOf = [&](const std::string& temp) {
    for (const FileCall& c : calls)
      if (c.op == FileCall::Op::kRename && c.path == temp) return c.to;
    std::abort();
  };
  std::vector<FileCall> out;
  std::vector<int> inPlace;  // descriptors of the files written over
  std::size_t replaced = 0;
  int journal = -1;
  for (const FileCall& c : calls) {
    const bool over = std::find(inPlace.begin(), inPlace.end(), c.fd) != inPlace.end();
    switch (c.op) {
      case FileCall::Op::kMakeTemp:
        inPlace.push_back(c.fd);
        out.push_back({FileCall::Op::kOpenInPlace, targetOf(c.path), {}, c.fd, 0});
        break;
      case FileCall::Op::kCreate:
        journal = c.fd;
        out.push_back(c);
        break;
      case FileCall::Op::kFchmod:
        if (!over) out.push_back(c);
        break;
      case FileCall::Op::kWrite:
        out.push_back(c);
        if (over) {
          replaced += c.amount;
          out.push_back({FileCall::Op::kFtruncate, {}, {}, c.fd, c.amount});
        }
        break;
      case FileCall::Op::kClose:
        out.push_back(c);
        std::erase(inPlace, c.fd);
        break;
      case FileCall::Op::kRename: break;
      default: out.push_back(c);
    }
  }
  // The journal's write carries the replaced bytes; the flush of the folder after the renames
  // has nothing left to flush.
  const auto journalWrite = std::find_if(out.begin(), out.end(), [&](const FileCall& c) {
    return c.op == FileCall::Op::kWrite && c.fd == journal;
  });
  if (journalWrite == out.end()) std::abort();
  journalWrite->amount += replaced;
  for (auto it = out.begin(); it + 1 < out.end(); ++it)
    if (it->op == FileCall::Op::kSyncFolder && (it + 1)->op == FileCall::Op::kUnlink) {
      out.erase(it);
      break;
    }
  return out;
}

// The floor under the match end's figure besides the flushes: its file-system calls made bare,
// with none of the program's work around them, on the same folder as the match end finds it.
// Second argument: 0 the calls the program makes, 1 those of writing the files in place.
void BM_MatchEndFileCalls(benchmark::State& state) {
  const bool inPlace = state.range(1) != 0;
  MatchEndFolder folder(static_cast<int>(state.range(0)));
  Bench& b = folder.bench();
  // A second match end as in BM_MatchEnd, its calls recorded.
  folder.PutBackAtMenu();
  PlayToLastDart(b);
  CallRecorder recorder;
  {
    ScopedFileLayer inForce(recorder);
    b.Seg("S01");
  }
  const std::vector<FileCall> calls = inPlace ? InPlaceCalls(recorder.calls) : recorder.calls;
  std::int64_t cpuNs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    folder.PutBack();
    // The pause BM_MatchEnd has while it plays up to the last dart: the disk settles from the
    // rewrite of HISCORE.ini before the timed calls.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    state.ResumeTiming();
    cpuNs += ReplayBare(calls);
  }
  const auto runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["cpu_us_besides_sync"] = static_cast<double>(cpuNs) / 1000.0 / runs;
  state.counters["calls"] = static_cast<double>(calls.size());
}

void BM_MatchEnd(benchmark::State& state) { MatchEnd(state, false); }
void BM_ResultScreenClose(benchmark::State& state) { MatchEnd(state, true); }
BENCHMARK(BM_MatchEnd)->ArgName("rankings")->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultScreenClose)->ArgName("rankings")->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchEndFileCalls)
    ->ArgNames({"rankings", "in_place"})
    ->ArgsProduct({{0, 30}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
