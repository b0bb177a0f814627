// The records of a match: STATS.csv, tmp.txt and log.txt.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

#include "common/codepage.h"
#include "common/file_batch.h"
#include "common/file_io.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "common/segments.h"
#include "common/text_format.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/records/high_scores.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

namespace {
constexpr const char* kCrLf = "\r\n";
constexpr std::string_view kStatsFile = "STATS.csv";
constexpr std::string_view kLogFile = "log.txt";
constexpr std::string_view kTmpFile = "tmp.txt";

std::vector<std::string> RecordFiles() {
  return {std::string(kStatsFile), std::string(kLogFile), std::string(kTmpFile), std::string(kHighScoreFile)};
}

std::string RecordFileDescription(std::string_view name) {
  if (name == kStatsFile) return "the statistics log (STATS.csv)";
  if (name == kLogFile) return "the results log (log.txt)";
  if (name == kTmpFile) return "the last result (tmp.txt)";
  if (name == kHighScoreFile) return "the rankings (HISCORE.ini)";
  return std::string(name);
}

// A dart of a round in exactly three characters.
char* PutSlot(char* out, const std::string& seg) {
  const std::size_t kept = std::min<std::size_t>(seg.size(), 3);
  std::memcpy(out, seg.data(), kept);
  std::memset(out + kept, ' ', 3 - kept);
  return out + 3;
}
}  // namespace

void Scorer::ClearStatsRecord() {
  for (auto& field : match_.strStatsField)
    for (std::string& text : field) text.clear();
}

void Scorer::FillStatsCommon() {
  const GameInfo* game = FindGame(match_.iGameKind);
  if (match_.bNonStdRounds && !(game && game->statsWithChangedRounds)) return;
  static constexpr std::array<Award, 12> kAwardFields = {kAwardTon80, kAwardBlack, kAwardHat, kAwardHorse,
                                                         kAwardBed, kAwardHighTon, kAwardLowTon, kAwardMarks5,
                                                         kAwardMarks6, kAwardMarks7, kAwardMarks8, kAwardMarks9};
  for (int p = 1; p <= match_.iPlayerMax; ++p) {
    const std::size_t pi = static_cast<std::size_t>(p);
    // Written into the fields in place, with no string per field.
    auto fieldText = [&](int f) -> std::string& { return match_.strStatsField[static_cast<std::size_t>(f)][pi]; };
    auto setNumber = [&](int f, long long value) {
      fieldText(f).clear();
      AppendNumber(fieldText(f), value);
    };
    for (int slot = 0; slot < 7; ++slot) setNumber(kFieldMarks20 + slot, match_.iMarkTotal[pi][static_cast<std::size_t>(slot)]);
    for (int a = 0; a < 12; ++a)
      setNumber(kFieldTon80 + a, match_.iAwardCount[pi][static_cast<std::size_t>(kAwardFields[static_cast<std::size_t>(a)])]);
    std::array<int, 11> counts{};  // fields 20..30
    auto add = [&](int field) { ++counts[static_cast<std::size_t>(field - kFieldCountT20)]; };
    for (int r = 1; r <= kStatsRounds; ++r) {
      // "T20-DBL-   ": put together in place and assigned at once; its darts are counted on the way.
      char text[11];
      char* at = text;
      for (int dart = 1; dart <= 3; ++dart) {
        const std::string& seg = match_.HistSeg(p, r, dart);
        at = PutSlot(at, seg);
        if (dart < 3) *at++ = '-';
        // 25 for either bull, 1..20 for the numbers, 0 for anything that is no segment.
        const int n = SegmentNumber(seg);
        if (n == 0) continue;
        if (seg == kSegOuterBull) {
          add(kFieldCountSBull);
          if (match_.bFatBull) add(kFieldHitDouble);
        }
        if (seg == kSegInnerBull) add(kFieldCountDBull);
        switch (seg[0]) {
          case 'S': add(kFieldHitSingle); break;
          case 'D': add(kFieldHitDouble); break;
          case 'T':
            add(kFieldHitTriple);
            if (n >= 15) add(kFieldCountT20 + (20 - n));
            break;
          default: break;
        }
      }
      fieldText(kFieldScoreR01 + r - 1).assign(text, sizeof text);
    }
    for (int f = 0; f < 11; ++f) setNumber(kFieldCountT20 + f, counts[static_cast<std::size_t>(f)]);
  }
}

void Scorer::WriteResults(bool writeStats) {
  const LocalDateTime end = LocalNow();
  // The times of the match, written once for the results and every player's statistics.
  const std::string span = match_.dtGameStart.DateTimeText() + " - " + end.TimeText();
  std::string block;
  block.reserve(64 + span.size() + 1024 * static_cast<std::size_t>(std::max(match_.iPlayerMax, 1)));
  block.append(50, '-');
  block += kCrLf;
  block += span;
  block += kCrLf;
  for (int p = 1; p <= match_.iPlayerMax; ++p) {
    block += match_.strResultText[p];
    block += kCrLf;
    block += kCrLf;
  }
  std::string bytes = EncodeFileText(block, TextEncoding::kCp932);
  const std::string index = match_.dtGameStart.IndexText();
  for (int p = 1; p <= match_.iPlayerMax; ++p) {
    const std::size_t pi = static_cast<std::size_t>(p);
    if (writeStats) match_.strStatsField[kFieldPlayerName][pi] = display_.lblPlayerLabel[p].text;
    std::string& recIndex = match_.strStatsField[kFieldRecIndex][pi];
    recIndex.assign(index);
    AppendNumber(recIndex, p);
    match_.strStatsField[kFieldDateTime][pi] = span;
  }
  // The match goes to every record file or to none: a stop half way is completed at the next
  // start, and a record that cannot be written is named to the player.
  const std::filesystem::path folder = ProgramFolder();
  std::vector<FileChange> changes;
  std::vector<std::string> lost;
  const bool rankingsStaged = pendingRankings_.has_value();
  if (pendingRankings_) changes.push_back(PlanReplace(kHighScoreFile, std::move(*pendingRankings_)));
  if (rankingsLost_) lost.emplace_back(kHighScoreFile);
  pendingRankings_.reset();
  rankingsLost_ = false;
  if (writeStats && !match_.bNonStdRounds && !match_.bHandicap) {
    // One look at the file tells whether the lines need the header and where they go.
    struct stat st {};
    const bool there = ::stat((folder / std::string(kStatsFile)).c_str(), &st) == 0;
    const std::uint64_t size = there && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
    changes.push_back(PlanAppend(
        kStatsFile, EncodeFileText(StatsRecordsText(match_.iPlayerMax, /*withHeader=*/!there), TextEncoding::kCp932), size));
  }
  if (!settings_.On(Setting::kRemove)) changes.push_back(PlanAppend(folder, kLogFile, bytes));
  changes.push_back(PlanReplace(kTmpFile, std::move(bytes)));
  for (std::string& name : CommitFileBatch(folder, changes)) lost.push_back(std::move(name));
  if (rankingsStaged && resultScreen_)
    resultScreen_->RankingsSaved(std::find(lost.begin(), lost.end(), kHighScoreFile) == lost.end());
  TellRecordsNotKept(lost);
}

void Scorer::StageRankings(std::optional<std::string> bytes) {
  if (bytes) {
    pendingRankings_ = std::move(bytes);
    rankingsLost_ = false;
  } else {
    pendingRankings_.reset();
    rankingsLost_ = true;
  }
}

void Scorer::RecoverRecords() {
  const std::filesystem::path folder = ProgramFolder();
  recordsLostAtStart_ = CompletePendingBatch(folder, RecordFiles());
  RemoveStaleTempFiles(folder, {std::string(kMainIniFile), std::string(kHighScoreFile), std::string(kTmpFile),
                                std::string(kBatchJournalFile)});
}

void Scorer::TellRecordsNotKept(const std::vector<std::string>& files, bool lastMatch) {
  if (files.empty()) return;
  std::string text = std::string("The results of ") + (lastMatch ? "the last" : "this") + " match could not be saved in:\n";
  for (const std::string& name : files) text += "  " + RecordFileDescription(name) + "\n";
  text += "Everything saved before is unchanged. The disk may be full, or the program folder may not be "
          "writable.";
  host_.MessageBox("RECORDS NOT SAVED", text);
}

void Scorer::AppendStatsLine(std::string& text, int player) const {
  // The widths of the fields and their sum, looked up once.
  static const auto kWidths = [] {
    std::array<int, kStatsFieldCount> widths{};
    for (int f = 0; f < kStatsFieldCount; ++f) widths[static_cast<std::size_t>(f)] = StatsFieldWidth(f);
    return widths;
  }();
  static const std::size_t kWidthSum = [] {
    std::size_t sum = 0;
    for (const int w : kWidths) sum += static_cast<std::size_t>(w);
    return sum;
  }();
  // The line is written through a pointer into room made once for the longest it can be, and
  // cut to what it took; the few fields of fixed width go through AppendStatsField.
  const auto value = [&](int f) -> const std::string& { return match_.strStatsField[static_cast<std::size_t>(f)][player]; };
  std::size_t most = 2 + kWidthSum;
  for (int f = 0; f < kStatsFieldCount; ++f) most += value(f).size() + 2;
  const std::size_t start = text.size();
  text.resize(start + most);
  char* out = text.data() + start;
  std::string field;
  for (int f = 0; f < kStatsFieldCount; ++f) {
    const std::string& v = value(f);
    if (kWidths[static_cast<std::size_t>(f)] != 0) {
      field.clear();
      AppendStatsField(field, f, v);
      out = std::copy(field.begin(), field.end(), out);
      continue;
    }
    // A field of free width loses its commas: a short one is copied a byte at a time, a longer
    // one at once when it holds none.
    if (f > 0) {
      *out++ = ',';
      *out++ = ' ';
    }
    if (v.size() >= 8 && v.find(',') == std::string::npos) {
      std::memcpy(out, v.data(), v.size());
      out += v.size();
      continue;
    }
    for (const char c : v)
      if (c != ',') *out++ = c;
  }
  *out++ = '\r';
  *out++ = '\n';
  text.resize(static_cast<std::size_t>(out - text.data()));
}

std::string Scorer::StatsRecordsText(int playerCount) const {
  // The file the lines are appended to, by its exact name.
  std::error_code ec;
  return StatsRecordsText(playerCount, !std::filesystem::exists(ProgramFolder() / std::string(kStatsFile), ec));
}

std::string Scorer::StatsRecordsText(int playerCount, bool withHeader) const {
  std::string text;
  text.reserve(1024 * static_cast<std::size_t>(std::max(playerCount, 1)));
  if (withHeader) {
    text += BuildStatsHeader();
    text += kCrLf;
  }
  for (int p = 1; p <= playerCount && p <= kMaxPlayers; ++p) AppendStatsLine(text, p);
  return text;
}

}  // namespace quiverly
