#pragma once
// A local date and time as the records write it. The programs never read the clock where they
// decide anything; the current time comes in from outside as one of these.

namespace quiverly {

struct CalendarTime {
  int year = 0;
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;
  int second = 0;
};

}  // namespace quiverly
