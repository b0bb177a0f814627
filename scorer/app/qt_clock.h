/*
 * Supplies the engine's Clock and Random with Qt's monotonic timer, local wall time and a Mersenne
 * Twister.
 */
#pragma once
// The real clock and random source of the running program.
#include <QDateTime>
#include <QElapsedTimer>
#include <random>

#include "scorer/engine/clock.h"

namespace quiverly {

class QtClock final : public Clock {
 public:
  QtClock() { timer_.start(); }
  // Gives milliseconds since this clock was made, not since the epoch.
  std::int64_t NowMs() const override { return timer_.elapsed(); }
  LocalDateTime LocalNow() const override {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(), now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
  }

 private:
  QElapsedTimer timer_;
};

class QtRandom final : public Random {
 public:
  double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
  void SeedFromClock() override {
    engine_.seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
  }

 private:
  // The fixed seed gives the same sequence on every run until SeedFromClock, which truncates epoch
  // milliseconds to 32 bits.
  std::mt19937 engine_{12345};
};

}  // namespace quiverly
