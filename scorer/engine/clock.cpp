/*
 * Writes a LocalDateTime as fixed-width digit texts, moves it by milliseconds with calendar
 * arithmetic, and parses a dash-separated date and time with strict range checks.
 */
#include "scorer/engine/clock.h"

#include <chrono>

#include "common/text_format.h"

namespace quiverly {

std::string LocalDateTime::DateTimeText() const {
  return DigitWriter{}.Part(year, 4).Mark('/').Part(month, 2).Mark('/').Part(day, 2).Mark(' ').Part(hour, 2).Mark(':')
      .Part(minute, 2).Mark(':').Part(second, 2).Text();
}

std::string LocalDateTime::TimeText() const {
  return DigitWriter{}.Part(hour, 2).Mark(':').Part(minute, 2).Mark(':').Part(second, 2).Text();
}

std::string LocalDateTime::HourMinuteText() const {
  return DigitWriter{}.Part(hour, 2).Mark(':').Part(minute, 2).Text();
}

std::string LocalDateTime::IndexText() const {
  return DigitWriter{}.Part(year, 4).Part(month, 2).Part(day, 2).Part(hour, 2).Part(minute, 2).Text();
}

// Splits time of day plus ms into whole days and a remainder using floor division, then adds the
// days as civil days so month and year ends carry over. For example, 23:59:59 plus 2000 ms gives
// 00:00:01 the next day, and 00:00:00 minus 1 ms gives 23:59:59 the day before.
LocalDateTime LocalDateTime::Plus(std::int64_t ms) const {
  using namespace std::chrono;
  const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}};
  const std::int64_t base = (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * 1000;
  const std::int64_t total = base + ms;
  std::int64_t days = total / 86400000;
  std::int64_t rest = total % 86400000;
  // Integer division rounds toward zero, so a negative remainder is moved into 0..86399999 by
  // taking one more day off.
  if (rest < 0) {
    rest += 86400000;
    --days;
  }
  const year_month_day ymd{date + std::chrono::days{days}};
  LocalDateTime out;
  out.year = static_cast<int>(ymd.year());
  out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  const std::int64_t secs = rest / 1000;
  out.hour = static_cast<int>(secs / 3600);
  out.minute = static_cast<int>(secs / 60 % 60);
  out.second = static_cast<int>(secs % 60);
  return out;
}

bool ParseLocalDateTime(const std::string& text, LocalDateTime& out) {
  LocalDateTime t;
  char extra = 0;
  // Exactly six fields must be read. A character after the seconds fills extra and makes the count
  // seven, so trailing text is refused.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                  &extra) != 6)
    return false;
  using namespace std::chrono;
  const year_month_day ymd{std::chrono::year{t.year}, std::chrono::month{static_cast<unsigned>(t.month)},
                           std::chrono::day{static_cast<unsigned>(t.day)}};
  // ok() refuses impossible dates such as February 30, and years are limited to 1900..9999.
  if (!ymd.ok() || t.year < 1900 || t.year > 9999 || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 ||
      t.second < 0 || t.second > 59)
    return false;
  out = t;
  return true;
}

}  // namespace quiverly
