/*
 * Prints the figures of the statistics windows without a display. ParseReportArgs turns the
 * command line into ReportOptions, QueryFor turns those into the TallyQuery that the log reader
 * filters by, and BuildReport turns the finished Tally into text. BuildReport calls the same
 * figure functions the windows use, puts each result into a format-neutral Table of string cells
 * (REPORT, GAMES, RATING, MONTHLY, HISTORY, AWARDS, in that order), and only at the end renders
 * all tables as aligned text, CSV or JSON. BuildReport recomputes the query from the options, so
 * the dates it prints match those the tally was read with when both come from the same options.
 */
#include "stats_tool/report.h"

#include <ctime>
#include <sstream>

#include "common/text_format.h"

namespace quiverly::tally {

namespace {

// One table of the report: the text format aligns it, CSV writes it as rows, JSON as objects.
struct Table {
  // Used as the section heading in text, the first cell of each CSV row and the key in JSON.
  std::string name;
  // Also the JSON keys of each row object; a row cell beyond the last column is left out of JSON.
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

// The date is printed as the plain number it is stored as, so 20240315 prints as "20240315".
std::string DateText(std::uint32_t d) { return std::to_string(d); }

// A cell is quoted only when it holds a comma, a quote, CR or LF; inside the quotes each quote is
// doubled. For example, say "hi" becomes "say ""hi""" and a,b becomes "a,b".
std::string CsvCell(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

// Display width of UTF-8 text: two columns for characters outside ASCII and the half-width range.
int Columns(const std::string& s) {
  // Reads the lead byte to find the sequence length: one column for one- and two-byte sequences,
  // two columns for three- and four-byte ones. For example, "AB" plus one three-byte character
  // measures 4.
  int w = 0;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    w += len == 1 ? 1 : (len == 2 ? 1 : 2);
    i += len;
  }
  return w;
}

// Two passes: the first finds each column's widest cell, counting the header, and the second pads
// every cell to that width.
std::string TextTable(const Table& t) {
  std::vector<int> width(t.columns.size(), 0);
  auto measure = [&](const std::vector<std::string>& row) {
    for (std::size_t i = 0; i < row.size() && i < width.size(); ++i) width[i] = std::max(width[i], Columns(row[i]));
  };
  measure(t.columns);
  for (const auto& row : t.rows) measure(row);
  // The "== name" heading line and the blank line after each table separate the sections.
  std::string out = "== " + t.name + "\n";
  auto emit = [&](const std::vector<std::string>& row) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const int pad = width[i] - Columns(row[i]);
      // Names to the left, figures to the right.
      if (i == 0) line += row[i] + std::string(static_cast<std::size_t>(pad), ' ');
      else line += "  " + std::string(static_cast<std::size_t>(pad), ' ') + row[i];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // Trailing blanks are trimmed from each line, so a short first column at the end of a row
    // leaves no padding behind.
    out += line + "\n";
  };
  emit(t.columns);
  for (const auto& row : t.rows) emit(row);
  return out + "\n";
}

// Any period other than today or latest is reported as "range", including the default of all
// games.
const char* PeriodName(PeriodKind p) {
  return p == PeriodKind::kLatest ? "latest" : p == PeriodKind::kToday ? "today" : "range";
}

}  // namespace

// Needs exactly eight digits, and checks only that the month is 1 to 12 and the day 1 to 31.
// "20240315" gives 20240315, while "20241315" (month 13) and "2024031" (seven digits) give
// nothing.
std::optional<std::uint32_t> ParseDate(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  std::uint32_t d = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    d = d * 10 + static_cast<std::uint32_t>(c - '0');
  }
  const std::uint32_t month = d / 100 % 100, day = d % 100;
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  return d;
}

// Uses the POSIX localtime_r, so the date follows the process's local time zone.
std::uint32_t LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<std::uint32_t>((local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday);
}

// Reads arguments in any order. An option that takes a value reads the next argument through
// value(), which also moves i past it. The one argument that does not start with "--" is the
// player. Cross-checks run only after the loop, so an option given twice keeps its last value.
std::optional<ReportOptions> ParseReportArgs(const std::vector<std::string>& args, std::string* error) {
  ReportOptions o;
  bool haveFrom = false, haveTo = false, haveName = false, haveToday = false, haveLatest = false;
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Returns nothing when the option is the last argument. An empty optional then compares
    // unequal to every allowed value, so --stats or --format without a value fails with its own
    // message.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--from" || a == "--to" || a == "--date") {
      const std::optional<std::string> v = value();
      const std::optional<std::uint32_t> d = v ? ParseDate(*v) : std::nullopt;
      if (!d) return fail(a + " needs a date YYYYMMDD");
      if (a == "--from") { o.from = *d; haveFrom = true; }
      else if (a == "--to") { o.to = *d; haveTo = true; }
      else o.today = *d;
    } else if (a == "--today") {
      haveToday = true;
    } else if (a == "--latest") {
      haveLatest = true;
    } else if (a == "--stats") {
      const std::optional<std::string> v = value();
      if (v == "80") o.stats80 = true;
      else if (v == "100") o.stats80 = false;
      else return fail("--stats takes 80 or 100");
    } else if (a == "--format") {
      const std::optional<std::string> v = value();
      if (v == "text") o.format = ReportFormat::kText;
      else if (v == "csv") o.format = ReportFormat::kCsv;
      else if (v == "json") o.format = ReportFormat::kJson;
      else return fail("--format takes text, csv or json");
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      return fail("unknown option " + a);
    } else if (!haveName) {
      o.player = a;
      haveName = true;
    } else {
      return fail("one player name only (quote a name with blanks)");
    }
  }
  // A name made only of blanks counts as missing.
  if (!haveName || TrimBlanks(o.player).empty()) return fail("--report needs a player name");
  // Giving --from or --to counts as choosing a range. At most one of range, --today and --latest
  // may be used.
  if (int(haveToday) + int(haveLatest) + int(haveFrom || haveTo) > 1)
    return fail("choose one of --from/--to, --today and --latest");
  // This compares the defaults too: a single --from later than the default end date, or a --to
  // earlier than the default start date, is rejected.
  if (o.from > o.to) return fail("--from is after --to");
  if (haveToday) o.period = PeriodKind::kToday;
  if (haveLatest) o.period = PeriodKind::kLatest;
  // --date, when given, takes the place of the clock, which gives repeatable months and --today
  // output.
  if (o.today == 0) o.today = LocalToday();
  return o;
}

// Today's period becomes a one-day range from today to today. The latest period sets only the
// latest flag and leaves the query's own from and to as they are.
TallyQuery QueryFor(const ReportOptions& o) {
  TallyQuery q;
  q.player = o.player;
  q.today = o.today;
  q.latest = o.period == PeriodKind::kLatest;
  if (o.period == PeriodKind::kToday) q.from = q.to = o.today;
  else if (o.period == PeriodKind::kRange) {
    q.from = o.from;
    q.to = o.to;
  }
  return q;
}

// Each table's rows are filled by the figure functions in a fixed order. The chosen format affects
// only the rendering at the end, so all three formats carry the same cells.
std::string BuildReport(const ReportOptions& o, const Tally& tally, const std::string& logName) {
  const TallyQuery q = QueryFor(o);
  std::vector<Table> tables;

  Table info{"REPORT", {"item", "value"}, {}};
  info.rows = {{"player", LoggedName(o.player)},
               {"period", PeriodName(o.period)},
               {"from", o.period == PeriodKind::kLatest ? "" : DateText(q.from)},
               {"to", o.period == PeriodKind::kLatest ? "" : DateText(q.to)},
               {"stats", o.stats80 ? "80%" : "100%"},
               {"today", DateText(o.today)},
               {"log", logName},
               {"log_missing", tally.logMissing ? "yes" : "no"},
               {"lines", std::to_string(tally.lines)},
               {"player_records", std::to_string(tally.playerRecords)},
               {"skipped_lines", std::to_string(tally.skippedLines)}};
  tables.push_back(info);

  // Figure texts are trimmed because the windows pad them to align; the text format pads them
  // again itself.
  Table games{"GAMES", {"game", "games", "mean", "maximum", "minimum", "median", "mode"}, {}};
  for (int f = 0; f < kFrameCount; ++f) {
    const FrameFigures fig = ComputeFrame(tally, f, o.stats80, o.period);
    std::vector<std::string> row = {std::string(kFrames[static_cast<std::size_t>(f)].caption), std::to_string(fig.games)};
    for (const std::string& t : fig.texts) row.push_back(TrimBlanks(t));
    games.rows.push_back(row);
  }
  tables.push_back(games);

  Table rating{"RATING", {"group", "rating", "01", "cricket", "flight", "games", "01_games", "cricket_games", "provisional"}, {}};
  for (int g = 0; g < kGroupCount; ++g) {
    const RatingFigures r = ComputeRating(tally, g, o.stats80);
    rating.rows.push_back({std::string(kGroupNames[static_cast<std::size_t>(g)]), TrimBlanks(r.ratingText),
                           TrimBlanks(r.zeroOneText), TrimBlanks(r.cricketText), r.flight,
                           std::to_string(r.zeroOneGames + r.cricketGames), std::to_string(r.zeroOneGames),
                           std::to_string(r.cricketGames), r.provisional ? "yes" : "no"});
  }
  tables.push_back(rating);

  // Each choice gives 13 rows from ComputeMonths: the latest-games row first, then the twelve
  // months.
  Table monthly{"MONTHLY", {"game", "month", "average", "games"}, {}};
  for (int c = 0; c < kChoiceCount; ++c) {
    for (const MonthRow& row : ComputeMonths(tally, c, o.stats80))
      monthly.rows.push_back({std::string(kChoices[static_cast<std::size_t>(c)].name), row.label, TrimBlanks(row.text),
                              std::to_string(row.games)});
  }
  tables.push_back(monthly);

  Table history{"HISTORY", {"game", "No.", "DATE", "GAME", "WIN/VS", "VALUE", "SBL", "DBL", "T20", "T19", "T18", "T17", "T16", "T15"}, {}};
  for (int c = 0; c < kChoiceCount; ++c) {
    for (const HistoryLine& line : ComputeHistory(tally, c, o.stats80)) {
      std::vector<std::string> row = {std::string(kChoices[static_cast<std::size_t>(c)].name), line.no, line.date,
                                      line.game, line.winVs, line.value};
      for (const std::string& n : line.counts) row.push_back(n);
      history.rows.push_back(row);
    }
  }
  tables.push_back(history);

  // The awards view opened from the statistics window: today's games with 本日, else the range
  // given, else all games with the first and last dates found.
  const std::uint32_t awardFrom = o.period == PeriodKind::kLatest ? 0 : q.from;
  const std::uint32_t awardTo = o.period == PeriodKind::kLatest ? 0 : q.to;
  const AwardFigures awards = ComputeAwards(tally, awardFrom, awardTo);
  Table award{"AWARDS", {"counter", "count"}, {}};
  // The first and last dates come from the games actually counted. With no games they stay at
  // their initial values, 99999999 and 0.
  award.rows.push_back({"first_date", DateText(awards.first)});
  award.rows.push_back({"last_date", DateText(awards.last)});
  for (std::size_t i = 0; i < kAwardCounters.size(); ++i)
    award.rows.push_back({std::string(kAwardCounters[i].caption), std::to_string(awards.totals[i])});
  tables.push_back(award);

  std::string out;
  switch (o.format) {
    case ReportFormat::kText:
      for (const Table& t : tables) out += TextTable(t);
      break;
    case ReportFormat::kCsv:
      for (const Table& t : tables) {
        // Every table starts with its own header row, whose first cell is "section"; each data row
        // starts with the table name, so the sections can be told apart in one file.
        out += "section";
        for (const std::string& c : t.columns) out += "," + CsvCell(c);
        out += "\n";
        for (const auto& row : t.rows) {
          out += CsvCell(t.name);
          for (const std::string& cell : row) out += "," + CsvCell(cell);
          out += "\n";
        }
      }
      break;
    case ReportFormat::kJson:
      // The output is one object mapping each table name to an array of row objects, with every
      // value written as a string.
      out += "{";
      for (std::size_t ti = 0; ti < tables.size(); ++ti) {
        const Table& t = tables[ti];
        out += (ti ? ",\n" : "\n") + JsonString(t.name) + ": [";
        for (std::size_t ri = 0; ri < t.rows.size(); ++ri) {
          out += ri ? ",\n  {" : "\n  {";
          for (std::size_t ci = 0; ci < t.columns.size() && ci < t.rows[ri].size(); ++ci)
            out += (ci ? ", " : "") + JsonString(t.columns[ci]) + ": " + JsonString(t.rows[ri][ci]);
          out += "}";
        }
        out += "]";
      }
      out += "\n}\n";
      break;
  }
  return out;
}

}  // namespace quiverly::tally
