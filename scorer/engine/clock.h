#pragma once
// Time and chance are inputs of the engine: it reads them only through these interfaces.
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace quiverly {

struct LocalDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // "YYYY/MM/DD hh:nn:ss", "hh:nn:ss", "hh:nn", "YYYYMMDDhhnn".
  std::string DateTimeText() const;
  std::string TimeText() const;
  std::string HourMinuteText() const;
  std::string IndexText() const;
  // The time ms milliseconds later (calendar arithmetic, no time zones).
  LocalDateTime Plus(std::int64_t ms) const;
};

// Parses "YYYY-MM-DD hh:mm:ss"; false when the text is not such a time.
bool ParseLocalDateTime(const std::string& text, LocalDateTime& out);

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds on a steady scale (never goes back, unaffected by midnight or clock changes).
  virtual std::int64_t NowMs() const = 0;
  virtual LocalDateTime LocalNow() const = 0;
};

// A clock that moves only when told to.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(LocalDateTime start = {2026, 1, 1, 12, 0, 0}) : start_(start) {}
  std::int64_t NowMs() const override { return ms_; }
  LocalDateTime LocalNow() const override { return start_.Plus(ms_); }
  void Advance(std::int64_t ms) { if (ms > 0) ms_ += ms; }
  void SetMs(std::int64_t ms) { if (ms > ms_) ms_ = ms; }

 private:
  LocalDateTime start_;
  std::int64_t ms_ = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  virtual double Next() = 0;         // uniform in [0, 1)
  virtual void SeedFromClock() {}    // the program reseeds at start-up; a seeded test source ignores it
};

class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  // The 53-bit fraction of two 32-bit draws, low one first, as uniform_real_distribution<double>
  // over this engine makes it, written out: the same numbers without its general machinery, and
  // the same on every standard library, so a seed replays a match anywhere.
  double Next() override {
    const double low = static_cast<double>(engine_());
    const double high = static_cast<double>(engine_());
    const double r = (low + high * 0x1p32) * 0x1p-64;
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace quiverly
