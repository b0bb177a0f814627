// The records of a match end (STATS.csv, log.txt, tmp.txt, HISCORE.ini) land as one unit: a
// stop at any file call is completed or undone by the next start, and a record that cannot be
// written is named to the player while everything stored before stays as it was.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/file_batch.h"
#include "common/file_io.h"
#include "common/file_layer.h"
#include "common/program_folder.h"
#include "common/stats_schema.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/records/high_scores.h"
#include "tests/engine/engine_harness.h"
#include "tests/support/fault_layer.h"

namespace quiverly {
namespace {

using test::FaultLayer;
using test::Harness;
using test::RecordingHost;
using test::SimulatedKill;

const std::vector<std::string> kRecordFiles = {"STATS.csv", "log.txt", "tmp.txt", "HISCORE.ini"};
using Files = std::map<std::string, std::optional<std::string>>;

Files Take(const std::filesystem::path& folder) {
  Files files;
  for (const std::string& name : kRecordFiles) {
    std::optional<std::string> bytes = ReadWholeFile(folder / name);
    files[name] = bytes;
  }
  return files;
}

// Leftovers of an unfinished write: a journal or temporary files.
std::vector<std::string> Leftovers(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == kBatchJournalFile || name.find(".tmp-") != std::string::npos) found.push_back(name);
  }
  return found;
}

// A program folder that already holds one match and a ranking.
void Seed(Harness& h) {
  h.home.Write("STATS.csv", "HEADER,\r\nOLD LINE\r\n");
  h.home.Write("log.txt", "OLD BLOCK\r\n");
  h.home.Write("tmp.txt", "OLD BLOCK\r\n");
  h.home.Write("HISCORE.ini", "[CU__S__]\r\nSCORE_01= 680\r\nPLAYER_01= \"OLD\"\r\n[EE__F__]\r\nSCORE_01= 150\r\n");
}

// Two players who both enter the same ranking, then the common tail of the match end.
void EndMatch(Harness& h) {
  Scorer& s = h.s();
  s.match().iGameKind = kCountUp;
  s.match().iPlayerMax = 2;
  s.match().iMaxRound = 8;
  const std::vector<std::string> names = {"ANN", "BEN"};
  for (int p = 1; p <= 2; ++p) {
    const std::size_t pi = static_cast<std::size_t>(p);
    h.d().lblPlayerLabel[p].text = names[pi - 1];
    s.match().iScore[pi] = p == 1 ? 700 : 650;
    s.match().strStatsField[kFieldGameKind][pi] = "CU__S__";
    s.match().strStatsField[kFieldScore][pi] = std::to_string(s.match().iScore[pi]);
    s.match().strResultText[pi] = names[pi - 1] + " " + std::to_string(s.match().iScore[pi]) + "\r\n";
  }
  s.resultScreen()->UpdateRankings(true, false);
  s.FinishEndGame(true);
}

// The scorer started again on the same folder, as after a kill.
std::vector<std::string> Restart(Harness& h) {
  RecordingHost host{h.clock};
  Scorer again{host, h.clock, h.random};
  again.Main();
  again.Activate();
  return host.messages;
}

struct Reference {
  Files before, after;
};

Reference RunWithoutFaults() {
  Harness h;
  Seed(h);
  Reference r;
  r.before = Take(h.home.path());
  EndMatch(h);
  r.after = Take(h.home.path());
  EXPECT_TRUE(h.host.messages.empty());
  return r;
}

TEST(MatchRecords, AMatchIsInEveryRecordOnce) {
  const Reference r = RunWithoutFaults();
  for (const std::string& name : kRecordFiles) EXPECT_NE(r.before.at(name), r.after.at(name)) << name;
  const std::string stats = *r.after.at("STATS.csv");
  EXPECT_EQ(stats.rfind("HEADER,\r\nOLD LINE\r\n", 0), 0u);
  EXPECT_NE(stats.find("ANN"), std::string::npos);
  EXPECT_NE(stats.find("BEN"), std::string::npos);
  // Both players are in the ranking, the better one first.
  Harness h;
  h.home.Write("HISCORE.ini", *r.after.at("HISCORE.ini"));
  const std::vector<HighScoreEntry> ranking = ReadHighScores("CU__S__");
  ASSERT_EQ(ranking.size(), 3u);
  EXPECT_EQ(ranking[0].name, "ANN");
  EXPECT_EQ(ranking[1].name, "OLD");
  EXPECT_EQ(ranking[2].name, "BEN");
  EXPECT_NE(r.after.at("HISCORE.ini")->find("[EE__F__]"), std::string::npos);
}

// The header goes with the file the lines are appended to: a log under another case of its name
// (brought from a system that does not tell case apart) is not taken for it.
TEST(MatchRecords, ANewStatisticsLogStartsWithItsHeader) {
  for (const bool otherCase : {false, true}) {
    Harness h;
    if (otherCase) h.home.Write("stats.csv", "HEADER,\r\nOLD LINE\r\n");
    EndMatch(h);
    const std::string stats = ReadWholeFile(h.home.path() / "STATS.csv").value_or("");
    EXPECT_EQ(stats.rfind(BuildStatsHeader() + "\r\n", 0), 0u) << "other case: " << otherCase;
    EXPECT_NE(stats.find("ANN"), std::string::npos);
    if (otherCase) {
      EXPECT_EQ(ReadWholeFile(h.home.path() / "stats.csv"), "HEADER,\r\nOLD LINE\r\n");
    }
  }
}

TEST(MatchRecords, AStopAtAnyFileCallLeavesTheWholeMatchOrNoneOfIt) {
  const Reference r = RunWithoutFaults();
  int completed = 0, undone = 0;
  for (int at = 1;; ++at) {
    SCOPED_TRACE("stopped before file call " + std::to_string(at));
    Harness h;
    Seed(h);
    FaultLayer layer;
    bool killed = false;
    {
      ScopedFileLayer inForce(layer);
      layer.Arm(at, FaultLayer::Fault::kKill);
      try {
        EndMatch(h);
      } catch (const SimulatedKill&) {
        killed = true;
      }
    }
    if (!killed) break;
    EXPECT_TRUE(Restart(h).empty());
    const Files now = Take(h.home.path());
    if (now == r.after) {
      ++completed;
    } else {
      EXPECT_EQ(now, r.before);
      ++undone;
    }
    EXPECT_TRUE(Leftovers(h.home.path()).empty());
  }
  // Stops before the journal is down undo the match; stops after it complete it.
  EXPECT_GT(completed, 5);
  EXPECT_GT(undone, 5);
}

TEST(MatchRecords, AFailingFileCallCostsOnlyTheRecordItNamesToThePlayer) {
  const Reference r = RunWithoutFaults();
  for (int error : {EIO, ENOSPC, EACCES}) {
    for (int at = 1;; ++at) {
      SCOPED_TRACE("error " + std::to_string(error) + " at file call " + std::to_string(at));
      Harness h;
      Seed(h);
      FaultLayer layer;
      {
        ScopedFileLayer inForce(layer);
        layer.Arm(at, FaultLayer::Fault::kError, error);
        EndMatch(h);
      }
      if (!layer.struck()) break;
      // Whatever the next start finds to complete, each file holds the match whole or not at all,
      // and the player was told about exactly the files without it.
      Restart(h);
      const Files now = Take(h.home.path());
      std::string told = h.host.messages.empty() ? "" : h.host.messages.back();
      for (const std::string& name : kRecordFiles) {
        if (now.at(name) == r.after.at(name)) {
          EXPECT_EQ(told.find("(" + name + ")"), std::string::npos) << name;
        } else {
          EXPECT_EQ(now.at(name), r.before.at(name)) << name;
          EXPECT_NE(told.find("(" + name + ")"), std::string::npos) << name;
        }
      }
      EXPECT_LE(h.host.messages.size(), 1u);
      EXPECT_TRUE(Leftovers(h.home.path()).empty());
      // The match flow went on to the result screen.
      EXPECT_TRUE(h.s().match().bResultShown);
    }
  }
}

TEST(MatchRecords, AFullDiskKeepsNothingOfTheMatchAndSaysSo) {
  const Reference r = RunWithoutFaults();
  Harness h;
  Seed(h);
  FaultLayer layer;
  {
    ScopedFileLayer inForce(layer);
    layer.Arm(1, FaultLayer::Fault::kError, ENOSPC, /*sticky=*/true);
    EndMatch(h);
  }
  EXPECT_EQ(Take(h.home.path()), r.before);
  ASSERT_EQ(h.host.messages.size(), 1u);
  for (const std::string& name : kRecordFiles) EXPECT_NE(h.host.messages[0].find(name), std::string::npos);
  EXPECT_TRUE(h.s().match().bResultShown);
}

// A real small file system when the machine lets a test mount one (root in CI).
TEST(MatchRecords, ATinyFileSystemFilledToTheBrim) {
  Harness h;
  const std::filesystem::path mountPoint = h.home.path() / "tiny";
  std::filesystem::create_directory(mountPoint);
  if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
  struct Unmount {
    std::filesystem::path at;
    ~Unmount() { ::umount(at.c_str()); }
  } unmount{mountPoint};
  for (const char* file : {"QUIVERLY.ini", "KEYCODE.ini"})
    std::filesystem::copy_file(h.home.File(file), mountPoint / file);
  SetProgramFolder(mountPoint);
  RecordingHost host{h.clock};
  Scorer s{host, h.clock, h.random};
  s.Main();
  s.Activate();
  // Fill it.
  {
    std::string chunk(4096, 'x');
    const std::filesystem::path filler = mountPoint / "filler";
    FILE* f = std::fopen(filler.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    while (std::fwrite(chunk.data(), 1, chunk.size(), f) == chunk.size() && std::fflush(f) == 0) {
    }
    std::fclose(f);
    f = std::fopen(filler.c_str(), "ab");
    while (f != nullptr && std::fputc('x', f) != EOF && std::fflush(f) == 0) {
    }
    if (f != nullptr) std::fclose(f);
  }
  const Files before = Take(mountPoint);
  s.match().iGameKind = kCountUp;
  s.match().iPlayerMax = 1;
  s.display().lblPlayerLabel[1].text = "ANN";
  s.match().iScore[1] = 700;
  s.match().strStatsField[kFieldGameKind][1] = "CU__S__";
  s.match().strResultText[1] = "ANN 700\r\n";
  s.resultScreen()->UpdateRankings(true, false);
  s.FinishEndGame(true);
  EXPECT_EQ(Take(mountPoint), before);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("STATS.csv"), std::string::npos);
  EXPECT_TRUE(Leftovers(mountPoint).empty());

  // With room again the next match is kept whole.
  std::filesystem::remove(mountPoint / "filler");
  s.resultScreen()->UpdateRankings(true, false);
  s.WriteResults(true);
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_NE(ReadWholeFile(mountPoint / "STATS.csv").value_or("").find("ANN"), std::string::npos);
  EXPECT_EQ(ReadHighScores("CU__S__").size(), 1u);
  SetProgramFolder(h.home.path());
}

TEST(MatchRecords, AJournalThatIsNotWholeOrNamesOtherFilesIsDiscarded) {
  const std::vector<FileChange> changes = {FileChange{FileChange::Kind::kAppend, "log.txt", "A\nB", 7},
                                           FileChange{FileChange::Kind::kReplace, "tmp.txt", "", 0}};
  const std::string good = EncodeJournal(changes);
  std::vector<FileChange> back;
  ASSERT_TRUE(DecodeJournal(good, back));
  EXPECT_EQ(back, changes);

  std::string flipped = good;
  flipped[good.find("A\nB")] = 'Z';
  std::string otherFile = EncodeJournal({FileChange{FileChange::Kind::kReplace, "../x", "", 0}});
  // A move may only name a temporary file of the file it replaces.
  const auto move = [](std::string name, std::string temp) {
    return EncodeJournal({FileChange{FileChange::Kind::kMoveIntoPlace, std::move(name), std::move(temp), 0}});
  };
  for (const std::string& bad : {good.substr(0, good.size() - 1), good.substr(0, good.size() / 2), flipped, otherFile,
                                 std::string(), std::string("QUIVERLY-JOURNAL 1\n"), move("tmp.txt", "QUIVERLY.ini"),
                                 move("tmp.txt", "log.txt.tmp-a1B2c3"), move("tmp.txt", "tmp.txt.tmp-a1B2c"),
                                 move("tmp.txt", "tmp.txt.tmp-../abc"), move("tmp.txt", "")}) {
    EXPECT_FALSE(DecodeJournal(bad, back));
  }
  ASSERT_TRUE(DecodeJournal(move("tmp.txt", "tmp.txt.tmp-a1B2c3"), back));
  EXPECT_EQ(back, (std::vector<FileChange>{{FileChange::Kind::kMoveIntoPlace, "tmp.txt", "tmp.txt.tmp-a1B2c3", 0}}));

  // A whole journal that names a file outside the records is not carried out either.
  test::TempFolder folder;
  folder.Write("records.journal", EncodeJournal({FileChange{FileChange::Kind::kReplace, "QUIVERLY.ini", "X", 0}}));
  EXPECT_TRUE(CompletePendingBatch(folder.path(), {"log.txt"}).empty());
  EXPECT_FALSE(std::filesystem::exists(folder.File("QUIVERLY.ini")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("records.journal")));
}

// Stops the program after the journal's bytes are written and before they are flushed: a power
// loss there may leave any first part of them on the disk.
class StopBeforeJournalFlush final : public FileLayer {
 public:
  int Create(const std::filesystem::path& path) override {
    const int fd = FileLayer::Create(path);
    if (path.filename() == kBatchJournalFile) journal_ = fd;
    return fd;
  }
  int Fsync(int fd) override {
    if (fd != journal_) return FileLayer::Fsync(fd);
    FileLayer::Close(fd);
    throw SimulatedKill{};
  }

 private:
  int journal_ = -1;
};

TEST(MatchRecords, AJournalCutShortIsDiscardedAndChangesNothing) {
  const Reference r = RunWithoutFaults();
  Harness h;
  Seed(h);
  StopBeforeJournalFlush layer;
  {
    ScopedFileLayer inForce(layer);
    EXPECT_THROW(EndMatch(h), SimulatedKill);
  }
  const std::string journal = ReadWholeFile(h.home.File("records.journal")).value_or("");
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(Take(h.home.path()), r.before);
  for (std::size_t size = 0; size < journal.size(); ++size) {
    h.home.Write("records.journal", journal.substr(0, size));
    EXPECT_TRUE(CompletePendingBatch(h.home.path(), kRecordFiles).empty()) << size;
    ASSERT_EQ(Take(h.home.path()), r.before) << "journal cut at " << size;
    ASSERT_FALSE(std::filesystem::exists(h.home.File("records.journal"))) << size;
  }
  // The start after such a stop keeps the records as they were and removes the temporary files
  // the journal named.
  h.home.Write("records.journal", journal.substr(0, journal.size() / 2));
  EXPECT_TRUE(Restart(h).empty());
  EXPECT_EQ(Take(h.home.path()), r.before);
  EXPECT_TRUE(Leftovers(h.home.path()).empty());
}

// What a stopped program leaves is completed: a temporary file the journal names is moved into
// place when it is still there and taken as moved when it is not, and a journal of the earlier
// version, which carries the replaced bytes, is carried out as well.
TEST(MatchRecords, AJournalFoundAtStartIsCompleted) {
  const std::vector<std::string> allowed = {"log.txt", "tmp.txt"};
  struct Case {
    const char* what;
    std::string journal;
    bool tempThere;
    std::string tmpAfter;
  };
  const std::string moveJournal =
      EncodeJournal({FileChange{FileChange::Kind::kAppend, "log.txt", "B\r\n", 4},
                     FileChange{FileChange::Kind::kMoveIntoPlace, "tmp.txt", "tmp.txt.tmp-Ab12Cd", 0}});
  const std::vector<Case> cases = {
      {"temporary file still there", moveJournal, true, "NEW\r\n"},
      {"temporary file already moved", moveJournal, false, "OLD\r\n"},
      {"earlier version", "QUIVERLY-JOURNAL 1\nR 0 5 tmp.txt\nNEW\r\n\nA 4 3 log.txt\nB\r\n\nEND 685f3cb762a0caab\n", false,
       "NEW\r\n"},
      {"second version, with the checksum of its time",
       "QUIVERLY-JOURNAL 2\nA 4 3 log.txt\nB\r\n\nM 0 18 tmp.txt\ntmp.txt.tmp-Ab12Cd\nEND 4305010d45b0b35a\n", true, "NEW\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    folder.Write("log.txt", "LOG\n");
    folder.Write("tmp.txt", "OLD\r\n");
    if (c.tempThere) folder.Write("tmp.txt.tmp-Ab12Cd", "NEW\r\n");
    folder.Write("records.journal", c.journal);
    EXPECT_TRUE(CompletePendingBatch(folder.path(), allowed).empty());
    EXPECT_EQ(ReadWholeFile(folder.File("tmp.txt")), c.tmpAfter);
    EXPECT_EQ(ReadWholeFile(folder.File("log.txt")), "LOG\nB\r\n");
    EXPECT_TRUE(Leftovers(folder.path()).empty());
  }
}

// An append lands once at the end the file had when it was planned, also when the file changed
// in between: what it already holds of the bytes there is not appended again.
TEST(MatchRecords, ABatchAppendsOnlyWhatTheFileDoesNotHoldYet) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  // Planned at "LOG\n" (base 4), appending "B1\r\n".
  const std::vector<Case> cases = {
      {"file as planned", "LOG\n", "LOG\nB1\r\n"},
      {"bytes all there already", "LOG\nB1\r\n", "LOG\nB1\r\n"},
      {"first part there", "LOG\nB1", "LOG\nB1\r\n"},
      {"other bytes past the end", "LOG\nXY", "LOG\nXYB1\r\n"},
      {"file cut shorter", "LO", "LOB1\r\n"},
      {"file gone", "", "B1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    if (!c.before.empty()) folder.Write("log.txt", c.before);
    EXPECT_TRUE(CommitFileBatch(folder.path(), {PlanAppend("log.txt", "B1\r\n", 4)}).empty());
    EXPECT_EQ(ReadWholeFile(folder.File("log.txt")), c.after);
    EXPECT_TRUE(Leftovers(folder.path()).empty());
  }
}

// A batch closes every descriptor it opens: the temporary files, the journal and the appends.
TEST(MatchRecords, ABatchLeavesNoDescriptorOpen) {
  const auto openDescriptors = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
  };
  test::TempFolder folder;
  folder.Write("tmp.txt", "OLD\r\n");
  folder.Write("log.txt", "LOG\n");
  const auto before = openDescriptors();
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(CommitFileBatch(folder.path(), {PlanReplace("tmp.txt", "NEW\r\n"),
                                                PlanAppend(folder.path(), "log.txt", "B\r\n")})
                    .empty());
  }
  EXPECT_EQ(openDescriptors(), before);
  EXPECT_EQ(ReadWholeFile(folder.File("tmp.txt")), "NEW\r\n");
  EXPECT_EQ(ReadWholeFile(folder.File("log.txt")), "LOG\nB\r\nB\r\nB\r\n");
  EXPECT_TRUE(Leftovers(folder.path()).empty());
}

TEST(MatchRecords, StartUpRemovesOnlyItsOwnStaleTemporaryFiles) {
  Harness h;
  for (const char* name : {"HISCORE.ini.tmp-a1B2c3", "tmp.txt.tmp-zzzzzz", "QUIVERLY.ini.tmp-000000",
                           "records.journal.tmp-Q1w2E3", "notes.txt.tmp-abcdef", "HISCORE.ini.tmp-toolong1"})
    h.home.Write(name, "x");
  std::filesystem::create_symlink("/etc/hostname", h.home.File("tmp.txt.tmp-link00"));
  Restart(h);
  std::vector<std::string> left = Leftovers(h.home.path());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"HISCORE.ini.tmp-toolong1", "notes.txt.tmp-abcdef", "tmp.txt.tmp-link00"}));
}

}  // namespace
}  // namespace quiverly
