#pragma once
// The report mode: every figure of the windows printed as text, CSV or JSON, without a display.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stats_tool/figures.h"

namespace quiverly::tally {

enum class ReportFormat { kText, kCsv, kJson };

struct ReportOptions {
  std::string player;
  PeriodKind period = PeriodKind::kRange;
  std::uint32_t from = 20000101, to = 20991231;
  bool stats80 = true;
  ReportFormat format = ReportFormat::kText;
  std::uint32_t today = 0;  // 0: the local clock's date
};

// The arguments after "--report"; nothing and a message on an error.
std::optional<ReportOptions> ParseReportArgs(const std::vector<std::string>& args, std::string* error);

// A YYYYMMDD text as a number; nothing when it is not eight digits of a plausible date.
std::optional<std::uint32_t> ParseDate(std::string_view text);

// Today's local date as YYYYMMDD.
std::uint32_t LocalToday();

// The query of one display for the options.
TallyQuery QueryFor(const ReportOptions& options);

std::string BuildReport(const ReportOptions& options, const Tally& tally, const std::string& logName);

}  // namespace quiverly::tally
