// The records of a match: STATS.csv, tmp.txt and log.txt.
#include "common/codepage.h"
#include "common/file_io.h"
#include "common/program_folder.h"
#include "common/segments.h"
#include "common/text_format.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

namespace {
constexpr const char* kCrLf = "\r\n";

std::string Slot(const std::string& seg) {
  std::string s = seg.substr(0, 3);
  s.resize(3, ' ');
  return s;
}
}  // namespace

void Scorer::ClearStatsRecord() {
  for (auto& field : strStatsField) field.fill(std::string());
}

void Scorer::FillStatsCommon() {
  if (bNonStdRounds && iGameKind != kRoundTheClock) return;
  static constexpr std::array<Award, 12> kAwardFields = {kAwardTon80, kAwardBlack, kAwardHat, kAwardHorse,
                                                         kAwardBed, kAwardHighTon, kAwardLowTon, kAwardMarks5,
                                                         kAwardMarks6, kAwardMarks7, kAwardMarks8, kAwardMarks9};
  for (int p = 1; p <= iPlayerMax; ++p) {
    const std::size_t pi = static_cast<std::size_t>(p);
    auto set = [&](int field, const std::string& value) { strStatsField[static_cast<std::size_t>(field)][pi] = value; };
    for (int slot = 0; slot < 7; ++slot) set(kFieldMarks20 + slot, std::to_string(iMarkTotal[pi][static_cast<std::size_t>(slot)]));
    for (int a = 0; a < 12; ++a)
      set(kFieldTon80 + a, std::to_string(iAwardCount[pi][static_cast<std::size_t>(kAwardFields[static_cast<std::size_t>(a)])]));
    std::array<int, 11> counts{};  // fields 20..30
    auto add = [&](int field) { ++counts[static_cast<std::size_t>(field - kFieldCountT20)]; };
    for (int r = 1; r <= kStatsRounds; ++r)
      for (int dart = 1; dart <= 3; ++dart) {
        const std::string& seg = HistSeg(p, r, dart);
        if (seg.size() != 3) continue;
        if (seg == kSegOuterBull) {
          add(kFieldCountSBull);
          if (bFatBull) add(kFieldHitDouble);
        }
        if (seg == kSegInnerBull) add(kFieldCountDBull);
        if (seg[0] == 'S' && (seg == kSegOuterBull || SegmentNumber(seg) > 0)) add(kFieldHitSingle);
        if (seg[0] == 'D' && (seg == kSegInnerBull || SegmentNumber(seg) > 0)) add(kFieldHitDouble);
        if (seg[0] == 'T' && SegmentNumber(seg) > 0) {
          add(kFieldHitTriple);
          const int n = SegmentNumber(seg);
          if (n >= 15) add(kFieldCountT20 + (20 - n));
        }
      }
    for (int f = 0; f < 11; ++f) set(kFieldCountT20 + f, std::to_string(counts[static_cast<std::size_t>(f)]));
    for (int r = 1; r <= kStatsRounds; ++r)
      set(kFieldScoreR01 + r - 1, Slot(HistSeg(p, r, 1)) + "-" + Slot(HistSeg(p, r, 2)) + "-" + Slot(HistSeg(p, r, 3)));
  }
}

void Scorer::WriteResults(bool writeStats) {
  const LocalDateTime end = LocalNow();
  std::string block = std::string(50, '-') + kCrLf;
  block += dtGameStart.DateTimeText() + " - " + end.TimeText() + kCrLf;
  for (int p = 1; p <= iPlayerMax; ++p) block += strResultText[static_cast<std::size_t>(p)] + kCrLf + kCrLf;
  const std::string bytes = EncodeFileText(block, TextEncoding::kCp932);
  // Failures cost the record and nothing else; the writes never leave a file half written.
  WriteFileAtomically(ProgramFile("tmp.txt"), bytes);
  if (!settings_.On(Setting::kRemove)) AppendWhole(ProgramFile("log.txt"), bytes);
  for (int p = 1; p <= iPlayerMax; ++p) {
    const std::size_t pi = static_cast<std::size_t>(p);
    if (writeStats) strStatsField[kFieldPlayerName][pi] = display_.lblPlayerLabel[p].text;
    strStatsField[kFieldRecIndex][pi] = dtGameStart.IndexText() + std::to_string(p);
    strStatsField[kFieldDateTime][pi] = dtGameStart.DateTimeText() + " - " + end.TimeText();
  }
  if (writeStats && !bNonStdRounds && !bHandicap) AppendStatsRecords(iPlayerMax);
}

std::string Scorer::StatsLine(int player) const {
  std::array<std::string, kStatsFieldCount> fields;
  for (int f = 0; f < kStatsFieldCount; ++f)
    fields[static_cast<std::size_t>(f)] = strStatsField[static_cast<std::size_t>(f)][static_cast<std::size_t>(player)];
  return FormatStatsLine(fields);
}

void Scorer::AppendStatsRecords(int playerCount) {
  const std::filesystem::path path = ProgramFile("STATS.csv");
  std::error_code ec;
  const bool exists = std::filesystem::exists(path, ec);
  std::string text;
  if (!exists) text = BuildStatsHeader() + kCrLf;
  for (int p = 1; p <= playerCount && p <= kMaxPlayers; ++p) text += StatsLine(p) + kCrLf;
  // The whole match in one write: a crash or a full disk leaves all of its lines or none.
  AppendWhole(path, EncodeFileText(text, TextEncoding::kCp932));
}

}  // namespace quiverly
