/*
 * Reads a STATS.csv log for one player in a single pass. A TallyReader is made from a TallyQuery;
 * Feed takes the bytes in chunks of any size, and Finish is called once at the end and hands over
 * the Tally. Feed cuts lines on LF and keeps a partial line in carry_ across chunks. Line finds
 * the name field by counting commas and drops other players' lines before any full split. Record
 * then adds each kept game to the award counts by day, the period values per frame, the rating
 * groups, the twelve monthly cells and the latest-games history. TallyBytes and TallyFile wrap
 * this Feed-then-Finish order for a buffer and for a file.
 */
#include "stats_tool/stats_log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/codepage.h"
#include "common/numbers.h"
#include "common/stats_schema.h"
#include "common/text_format.h"

namespace quiverly::tally {

namespace {

// Each result mark is kept in its CP932 and UTF-8 forms, so logs in either encoding compare
// without converting the text.
constexpr std::string_view kWinCp932 = "\x81\x9B", kWinUtf8 = "\xE2\x97\x8B";    // ○
constexpr std::string_view kLoseCp932 = "\x81\x7E", kLoseUtf8 = "\xC3\x97";      // ×

// Only spaces and tabs are trimmed; CR is removed separately in Line.
inline std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// True only when the field is the mark alone. A ROBO result with its "R" suffix does not match.
bool IsWinOrLose(std::string_view w) { return w == kWinCp932 || w == kWinUtf8 || w == kLoseCp932 || w == kLoseUtf8; }

// Matches a mark followed by "R" and at least one more byte. For example, the mark plus "R4" is
// true, while the mark alone or the mark plus "R" is false.
bool IsRoboGame(std::string_view w) {
  for (std::string_view mark : {kWinCp932, kWinUtf8, kLoseCp932, kLoseUtf8})
    if (w.size() > mark.size() && w.substr(0, mark.size()) == mark && w[mark.size()] == 'R') return true;
  return false;
}

// Counters are read as 32-bit integers; anything beyond is clamped so that sums stay exact.
std::int64_t CounterValue(std::string_view text) {
  std::int64_t v = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i < 10) v = v * 10 + (text[i++] - '0');
  // The fast loop accepts up to ten plain digits, which cannot overflow an int64. Anything else,
  // such as "12.5", a sign or an eleventh digit, goes through LeadingNumber rounded half to even.
  // Empty text gives 0. A ten-digit value such as 4294967296 is then clamped to INT32_MAX.
  if (i != text.size()) v = RoundHalfEven(LeadingNumber(text));
  return std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX);
}

// 0 stands for "no date": Line drops a record whose index does not start with eight digits.
std::uint32_t DatePart(std::string_view recIndex) {
  if (recIndex.size() < 8) return 0;
  std::uint32_t d = 0;
  for (int i = 0; i < 8; ++i) {
    const char c = recIndex[static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return 0;
    d = d * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return d;
}

// Copies at most N - 1 bytes and always writes the terminating zero, so longer text is cut short.
template <std::size_t N>
void CopyText(char (&to)[N], std::string_view from) {
  const std::size_t n = std::min(from.size(), N - 1);
  std::memcpy(to, from.data(), n);
  to[n] = '\0';
}

}  // namespace

// Where the commas of a line are, found sixteen bytes at a time where the processor allows:
// this is most of the reading time. Offsets fit 16 bits as lines are at most kMaxLine long.
int LineFields::Split(std::string_view text) {
  line = text;
  const char* const base = text.data();
  const char* p = base;
  const char* const end = base + text.size();
  int n = 0;
#if defined(__SSE2__)
  // Compares sixteen bytes with a comma at once; movemask turns the result into one bit per byte.
  const __m128i comma = _mm_set1_epi8(',');
  for (; end - p >= 16; p += 16) {
    unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), comma)));
    while (mask != 0) {
      // A comma found after kStatsFieldCount - 1 of them means the line has more fields than the
      // schema, so splitting stops with count -1.
      if (n == kStatsFieldCount - 1) return count = -1;
      // ctz picks the lowest set bit, which is the first comma of the block; mask &= mask - 1 then
      // clears it.
      ends[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(p - base + __builtin_ctz(mask));
      mask &= mask - 1;
    }
  }
#endif
  // Handles the last bytes after the sixteen-byte blocks, or the whole line without SSE2.
  for (; p < end; ++p) {
    if (*p != ',') continue;
    if (n == kStatsFieldCount - 1) return count = -1;
    ends[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(p - base);
  }
  // The final end is the line's length, so n fields follow from n - 1 commas. For example, "a,b"
  // gives ends {1, 3} and count 2.
  ends[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(text.size());
  return count = n;
}

// A field starts one byte after the previous field's comma and is returned trimmed; i must be
// below the count from the last Split.
inline std::string_view LineFields::Field(int i) const {
  const std::size_t from = i == 0 ? 0 : ends[static_cast<std::size_t>(i - 1)] + 1u;
  return Trim(line.substr(from, ends[static_cast<std::size_t>(i)] - from));
}

namespace {

// Maps each choice to the frame that shows it, or -1 when no frame does. If two frames share a
// choice, the later frame wins.
std::array<int, kChoiceCount> FrameOfChoice() {
  std::array<int, kChoiceCount> frameOf{};
  frameOf.fill(-1);
  for (int f = 0; f < kFrameCount; ++f) frameOf[static_cast<std::size_t>(kFrames[static_cast<std::size_t>(f)].choice)] = f;
  return frameOf;
}

}  // namespace

namespace {
struct CodeEntry {
  std::string_view code;
  CodeChoices choices;
};
// Gathers every non-empty game code once. For each code it records the choice it belongs to, in
// the detailed or the standard slot; a later choice with the same code and kind overwrites an
// earlier one.
std::vector<CodeEntry> BuildCodeTable() {
  std::vector<CodeEntry> table;
  for (int i = 0; i < kChoiceCount; ++i) {
    const GameChoice& ch = kChoices[static_cast<std::size_t>(i)];
    for (std::string_view k : ch.codes) {
      if (k.empty()) continue;
      auto it = std::find_if(table.begin(), table.end(), [k](const CodeEntry& e) { return e.code == k; });
      if (it == table.end()) it = table.insert(table.end(), CodeEntry{k, {}});
      (ch.detailed ? it->choices.detailed : it->choices.standard) = i;
    }
  }
  return table;
}
}  // namespace

CodeChoices ChoicesOfCode(std::string_view code) {
  // The table is built on first use and then searched linearly, because it is small.
  static const std::vector<CodeEntry> table = BuildCodeTable();
  for (const CodeEntry& e : table)
    if (e.code == code) return e.choices;
  return {};
}

// The fast path reads a plain decimal as an integer mantissa and a count of fraction digits:
// "12.34" gives 1234 / 1e2 = 12.34. A sign is allowed. Empty text gives 0.
double FieldNumber(std::string_view text) {
  // Plain decimals with up to 15 digits are exact as one integer divided by a power of ten.
  static constexpr double kPow10[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative || (!text.empty() && text[0] == '+')) ++i;
  std::int64_t mantissa = 0;
  int digits = 0, fraction = 0;
  auto digit = [&] {
    if (++digits <= 15) mantissa = mantissa * 10 + (text[i] - '0');
    ++i;
  };
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') digit();
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      digit();
      if (digits <= 15) ++fraction;
    }
  }
  const bool exponent = i < text.size() && (text[i] == 'e' || text[i] == 'E');
  // Falls back to LeadingNumber for more than 15 digits, an exponent, text that does not start
  // with a digit, sign or point, or a leading blank.
  if (digits > 15 || exponent || (i == 0 && !text.empty()) || (!text.empty() && (text[0] == ' ' || text[0] == '\t')))
    return LeadingNumber(text);
  const double v = static_cast<double>(mantissa) / kPow10[fraction];
  return negative ? -v : v;
}

// The query's name goes through the same width limit as the logged name field, so a name that is
// too long still matches the way it was logged.
std::string LoggedName(std::string_view name) { return TrimBlanks(FixWidth(TrimBlanks(name), StatsFieldWidth(kFieldPlayerName))); }

TallyReader::TallyReader(const TallyQuery& query) : query_(query) {
  nameUtf8_ = LoggedName(query.player);
  // The log is written in CP932; a name CP932 cannot hold is only found in UTF-8 logs.
  const std::string cp = Utf8ToCp932(nameUtf8_);
  // The CP932 form is used only when it converts back to the same UTF-8; otherwise both forms are
  // the UTF-8 name.
  if (Cp932ToUtf8(cp) == nameUtf8_) nameCp932_ = cp;
  else nameCp932_ = nameUtf8_;
  // monthKeys holds the twelve months back from today's month, as YYYYMM. For example, today
  // 20250215 gives 202502, 202501, 202412 and so on down to 202403.
  std::uint32_t y = query.today / 10000, m = query.today / 100 % 100;
  for (std::size_t i = 0; i < 12; ++i) {
    tally_.monthKeys[i] = y * 100 + m;
    if (--m == 0) { m = 12; --y; }
  }
}

// A line longer than kMaxLine is never kept. Once the carry would pass the limit, overlong_ is set
// and the line is counted as skipped when its LF arrives, however many chunks it spans.
void TallyReader::Feed(std::string_view bytes) {
  tally_.bytes += static_cast<std::int64_t>(bytes.size());
  while (!bytes.empty()) {
    const void* nl = std::memchr(bytes.data(), '\n', bytes.size());
    if (!nl) {
      if (!overlong_ && carry_.size() + bytes.size() <= kMaxLine) carry_.append(bytes);
      else { overlong_ = true; carry_.clear(); }
      return;
    }
    const std::size_t len = static_cast<std::size_t>(static_cast<const char*>(nl) - bytes.data());
    if (overlong_) {
      ++tally_.lines;
      ++tally_.skippedLines;
      overlong_ = false;
    } else if (carry_.empty() && len <= kMaxLine) {
      Line(bytes.substr(0, len));
    } else if (!carry_.empty() && carry_.size() + len <= kMaxLine) {
      carry_.append(bytes.substr(0, len));
      Line(carry_);
      carry_.clear();
    } else {
      ++tally_.lines;
      ++tally_.skippedLines;
      carry_.clear();
    }
    bytes.remove_prefix(len + 1);
  }
}

// Handles a last line that has no LF. tally_ is moved out, so the reader should not be fed or
// finished again.
Tally TallyReader::Finish() {
  if (overlong_) {
    ++tally_.lines;
    ++tally_.skippedLines;
  } else if (!carry_.empty()) {
    Line(carry_);
  }
  carry_.clear();
  overlong_ = false;
  return std::move(tally_);
}

void TallyReader::Line(std::string_view line) {
  // Every line is counted, blank ones too. Blank lines are not counted as skipped.
  ++tally_.lines;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (Trim(line).empty()) return;
  // The name first: most lines of a shared log belong to somebody else and need no more.
  std::size_t from = 0;
  // Finds the name field by skipping kFieldPlayerName commas. A line with too few commas cannot be
  // a record and counts as skipped.
  for (int i = 0; i < kFieldPlayerName; ++i) {
    from = line.find(',', from);
    if (from == std::string_view::npos) {
      ++tally_.skippedLines;
      return;
    }
    ++from;
  }
  const std::string_view name = Trim(line.substr(from, line.find(',', from) - from));
  // Lines of other players and the header end here without being counted as skipped.
  if (name != nameCp932_ && name != nameUtf8_) return;  // another player, or the header
  const int n = fields_.Split(line);
  // The whole record: exactly 81 fields, a torn or glued line has more or fewer.
  if (n != kStatsFieldCount || DatePart(fields_.Field(kFieldRecIndex)) == 0) {
    ++tally_.skippedLines;
    return;
  }
  Record(fields_);
}

// Adds one player record to every part of the tally. Award counters are added before the game kind
// is checked, so records of unknown games still count toward awards.
void TallyReader::Record(const LineFields& fields) {
  auto f = [&fields](int i) { return fields.Field(i); };
  ++tally_.playerRecords;
  const std::uint32_t date = DatePart(f(kFieldRecIndex));
  // Logs run in date order: most records add to the day before them.
  if (!lastDay_ || lastDate_ != date) {
    lastDay_ = &tally_.awardsByDay[date];
    lastDate_ = date;
  }
  for (std::size_t i = 0; i < kAwardCounters.size(); ++i) (*lastDay_)[i] += CounterValue(f(kAwardCounters[i].field));

  const CodeChoices choices = ChoicesOfCode(f(kFieldGameKind));
  if (choices.standard < 0) return;
  const GameChoice& game = kChoices[static_cast<std::size_t>(choices.standard)];
  const double score = FieldNumber(f(kFieldScore));
  const double avg80 = FieldNumber(f(kFieldScoreAvg80));
  const double avg100 = FieldNumber(f(kFieldScoreAvg100));
  const double mark80 = FieldNumber(f(kFieldMarkAvg80));
  // Marks per dart become marks per round, like the 80 % figure.
  const double mark100 = FieldNumber(f(kFieldMarkAvg100)) * 3;
  double v80 = score, v100 = score;
  // Whether a game counts is decided by the score, or by the 80% figure for 01 and cricket. A game
  // ending at 0 is left out of every figure below, but not out of the awards.
  bool counted = score > 0;
  if (game.value == ValueKind::kZeroOne) {
    v80 = avg80;
    v100 = avg100;
    counted = avg80 > 0;
  } else if (game.value == ValueKind::kCricket) {
    v80 = mark80;
    v100 = mark100;
    counted = mark80 > 0;
  }
  if (!counted) return;

  static const std::array<int, kChoiceCount> frameOf = FrameOfChoice();
  const int frame = frameOf[static_cast<std::size_t>(choices.standard)];
  // Period values are kept only for range or today queries, and only for dates within from and to,
  // both inclusive.
  if (!query_.latest && date >= query_.from && date <= query_.to) {
    tally_.period80[static_cast<std::size_t>(frame)].push_back(v80);
    tally_.period100[static_cast<std::size_t>(frame)].push_back(v100);
  }

  const int playerMax = static_cast<int>(CounterValue(f(kFieldPlayerMax)));
  const std::string_view win = f(kFieldPlayerWin);
  // Only 01 and cricket games feed the ratings. Every one goes to TOTAL. A plain result mark with
  // more than one player goes to VS 2P-4P, and with exactly two players also to VS 2P. A mark with
  // the "R" suffix goes only to VS ROBO.
  if (game.value != ValueKind::kScore) {
    const RatingEntry entry{game.value == ValueKind::kCricket, v80, v100};
    tally_.groups[kGroupTotal].Add(entry);
    if (IsWinOrLose(win) && playerMax > 1) tally_.groups[kGroupVsN].Add(entry);
    if (IsWinOrLose(win) && playerMax == 2) tally_.groups[kGroupVs2].Add(entry);
    if (IsRoboGame(win)) tally_.groups[kGroupVsRobo].Add(entry);
  }

  // The game's YYYYMM is matched against the twelve keys set in the constructor. Older months add
  // nothing, and a match adds to both the standard and the detailed choice.
  const std::uint32_t month = date / 100;
  for (std::size_t i = 0; i < 12; ++i) {
    if (tally_.monthKeys[i] != month) continue;
    for (int c : {choices.standard, choices.detailed}) {
      if (c < 0) continue;
      MonthCell& cell = tally_.months[static_cast<std::size_t>(c)][i];
      cell.sum80 += v80;
      cell.sum100 += v100;
      ++cell.count;
    }
  }

  HistoryRow row;
  row.recIndex = static_cast<std::int64_t>(FieldNumber(f(kFieldRecIndex)));
  CopyText(row.recIndexText, f(kFieldRecIndex));
  CopyText(row.gameName, f(kFieldGameName));
  CopyText(row.playerWin, win);
  row.playerNum = static_cast<int>(CounterValue(f(kFieldPlayerNum)));
  row.playerMax = playerMax;
  row.score = score;
  row.avg80 = avg80;
  row.avg100 = avg100;
  row.mark80 = mark80;
  row.mark100 = mark100;
  // counts holds the six counters from kFieldCountT20 on, then the double-bull and single-bull
  // counters; the history view arranges them into its columns.
  for (std::size_t i = 0; i < 6; ++i) row.counts[i] = static_cast<std::int32_t>(CounterValue(f(kFieldCountT20 + static_cast<int>(i))));
  row.counts[6] = static_cast<std::int32_t>(CounterValue(f(kFieldCountDBull)));
  row.counts[7] = static_cast<std::int32_t>(CounterValue(f(kFieldCountSBull)));
  // The row is added to the standard choice and, when there is one, to the detailed choice as
  // well.
  tally_.latest[static_cast<std::size_t>(choices.standard)].Add(row);
  if (choices.detailed >= 0) tally_.latest[static_cast<std::size_t>(choices.detailed)].Add(row);
}

Tally TallyBytes(std::string_view bytes, const TallyQuery& query) {
  TallyReader reader(query);
  reader.Feed(bytes);
  return reader.Finish();
}

// A file that cannot be opened gives an empty Tally with logMissing set. Otherwise the file is
// read in 1 MiB chunks, and Feed joins lines that cross chunk boundaries. A read of 0 bytes, at
// the end of the file or on an error, ends the loop.
Tally TallyFile(const std::filesystem::path& path, const TallyQuery& query) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    Tally missing;
    missing.logMissing = true;
    return missing;
  }
  TallyReader reader(query);
  std::vector<char> buffer(1 << 20);
  while (true) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (got == 0) break;
    reader.Feed(std::string_view(buffer.data(), got));
  }
  return reader.Finish();
}

}  // namespace quiverly::tally
