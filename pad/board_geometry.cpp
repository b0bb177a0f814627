/*
 * Maps points of the board picture to key table indices in two ways. HotSpotAt tests fixed circles
 * around each segment's points, scaled to the board size. DrawnSegmentAt reads the drawn rings and
 * sectors at full size by radius and angle. HotSpotPoints flattens the spot table so each number's
 * treble, double and single take three consecutive indices, HighlightFor turns a hit into the
 * discs the picture marks, and BoardLayout gives each size's picture side and captions.
 */
#include "pad/board_geometry.h"

#include <cmath>
#include <numbers>

#include "common/key_codes.h"

namespace quiverly {
namespace {

constexpr TwipPoint kBullCentre{3595, 3595};

// Treble, double and single point of each number, 20 down to 1 (the index order).
constexpr std::array<std::array<TwipPoint, 3>, 20> kSpots{{
    {{{3600, 2175}, {3600, 1305}, {3600, 1770}}},  // 20
    {{{3180, 4890}, {2910, 5745}, {3045, 5340}}},  // 19
    {{{4410, 2460}, {4935, 1740}, {4650, 2085}}},  // 18
    {{{4020, 4905}, {4290, 5730}, {4155, 5310}}},  // 17
    {{{2460, 4395}, {1740, 4905}, {2145, 4650}}},  // 16
    {{{4695, 4365}, {5415, 4905}, {5055, 4635}}},  // 15
    {{{2250, 3150}, {1440, 2880}, {1845, 2985}}},  // 14
    {{{4890, 3135}, {5745, 2880}, {5295, 3015}}},  // 13
    {{{2790, 2445}, {2265, 1755}, {2505, 2100}}},  // 12
    {{{2205, 3600}, {1320, 3600}, {1770, 3600}}},  // 11
    {{{4905, 4020}, {5730, 4290}, {5310, 4140}}},  // 10
    {{{2445, 2760}, {1755, 2235}, {2085, 2520}}},  // 9
    {{{2265, 3990}, {1440, 4290}, {1875, 4125}}},  // 8
    {{{2790, 4695}, {2250, 5415}, {2505, 5025}}},  // 7
    {{{4965, 3585}, {5850, 3555}, {5430, 3585}}},  // 6
    {{{3180, 2235}, {2910, 1425}, {3015, 1830}}},  // 5
    {{{4710, 2745}, {5445, 2265}, {5085, 2505}}},  // 4
    {{{3600, 4965}, {3600, 5835}, {3600, 5385}}},  // 3
    {{{4425, 4725}, {4965, 5415}, {4650, 5085}}},  // 2
    {{{4005, 2220}, {4275, 1410}, {4140, 1860}}},  // 1
}};

// Radius of a segment's circle by ring (treble, double, outer single), and the inner single's.
constexpr std::array<double, 3> kSpotRadius{130, 180, 230};
constexpr double kInnerSingleRadius = 100;
constexpr double kInnerBullRadius = 100;
constexpr double kOuterBullFrom = 120;
constexpr double kOuterBullTo = 300;
// The highlight of the bulls is larger than their circles, so it shows around the pointer.
constexpr double kInnerBullMark = 200;
constexpr double kOuterBullMark = 400;

constexpr std::array<int, 20> kOrder{20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};

// The picture side is 7200 divided by size + 1: 7200, 3600, 2400 and 1800.
constexpr std::array<BoardSizeLayout, kBoardSizeCount> kLayouts{{
    {7200, 24, "M", "OUT-BOARD", "PLAYER CHANGE / START"},
    {3600, 16, "S", "OUT", "P.CHG"},
    {2400, 12, "C", "OUT", "P"},
    {1800, 9, "L", "OB", "P"},
}};

double Distance(TwipPoint a, TwipPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

TwipPoint Scaled(TwipPoint p, double divisor) { return {p.x / divisor, p.y / divisor}; }

}  // namespace

const std::array<TwipPoint, kHotSpotCount>& HotSpotPoints() {
  static const std::array<TwipPoint, kHotSpotCount> points = [] {
    std::array<TwipPoint, kHotSpotCount> out{};
    for (std::size_t n = 0; n < kSpots.size(); ++n)
      for (std::size_t r = 0; r < 3; ++r) out[n * 3 + r] = kSpots[n][r];
    out[kIdxDBL] = kBullCentre;
    out[kIdxSBL] = kBullCentre;
    return out;
  }();
  return points;
}

std::string SpotName(int index) { return index >= 0 && index < kHotSpotCount ? KeyName(index) : std::string(); }

std::optional<HotHit> HotSpotAt(TwipPoint p, int boardSize) {
  // Size 1 halves every point and radius: T20 moves from (3600, 2175) to (1800, 1087.5) with
  // radius 65, so a point within 65 of it returns index 0.
  const double div = boardSize + 1;
  const auto& points = HotSpotPoints();
  const TwipPoint bull = Scaled(kBullCentre, div);
  for (int i = 0; i < 60; ++i) {
    const int ring = i % 3;
    const TwipPoint at = Scaled(points[static_cast<std::size_t>(i)], div);
    const double radius = kSpotRadius[static_cast<std::size_t>(ring)] / div;
    if (Distance(p, at) <= radius) return HotHit{i, {at, radius}};
    if (ring == 2) {
      // The inner single: three quarters of the way from the bull to the treble's point.
      const TwipPoint treble = Scaled(points[static_cast<std::size_t>(i - 2)], div);
      // For 20, the treble point (3600, 2175) and the bull (3595, 3595) give an inner single at
      // (3598.75, 2530) at full size.
      const TwipPoint inner{bull.x + 0.75 * (treble.x - bull.x), bull.y + 0.75 * (treble.y - bull.y)};
      const double innerRadius = kInnerSingleRadius / div;
      if (Distance(p, inner) <= innerRadius) return HotHit{i, {inner, innerRadius}};
    }
  }
  const double d = Distance(p, bull);
  if (d <= kInnerBullRadius / div) return HotHit{kIdxDBL, {bull, kInnerBullRadius / div}};
  // The outer bull's hit reports the full 300 circle as its spot, though only the ring from 120
  // counts.
  if (d >= kOuterBullFrom / div && d <= kOuterBullTo / div) return HotHit{kIdxSBL, {bull, kOuterBullTo / div}};
  return std::nullopt;
}

std::vector<Disc> HighlightFor(const HotHit& hit, int boardSize) {
  const double div = boardSize + 1;
  const TwipPoint bull = Scaled(kBullCentre, div);
  if (hit.index == kIdxDBL) return {{bull, kInnerBullMark / div, false}};
  // The outer bull shows a yellow 400 disc with a black 200 disc over it, leaving a yellow ring.
  if (hit.index == kIdxSBL) return {{bull, kOuterBullMark / div, false}, {bull, kInnerBullMark / div, true}};
  return {hit.spot};
}

TwipPoint BullCentre() { return kBullCentre; }

const std::array<int, 20>& SectorOrder() { return kOrder; }

double SectorAngle(int number) {
  // Each position in the order is 18 degrees further: 6 sits at position 5, so 90 degrees; a
  // number not in the order gives 0, the same as 20.
  for (std::size_t i = 0; i < kOrder.size(); ++i)
    if (kOrder[i] == number) return 18.0 * static_cast<double>(i);
  return 0;
}

int DrawnSegmentAt(TwipPoint p) {
  const double dx = p.x - kBullCentre.x;
  const double dy = p.y - kBullCentre.y;
  const double r = std::hypot(dx, dy);
  // The bulls are tested first, so the outer bull runs from 110 to 300; anything at or past the
  // double's outer edge is off the board.
  if (r < kRings.innerBull) return kIdxDBL;
  if (r < kRings.outerBull) return kIdxSBL;
  if (r >= kRings.doubleOuter) return -1;
  // Clockwise from straight up; each sector spans 9 degrees either side of its number.
  double angle = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
  // Adding 9 centres sector 0 on straight up, and 720 keeps the fmod argument positive. A point
  // straight right gives 90; (90 + 9 + 720) mod 360 = 99, and 99 / 18 = 5.5, so sector 5, number
  // 6.
  const int sector = static_cast<int>(std::floor(std::fmod(angle + 9.0 + 720.0, 360.0) / 18.0)) % 20;
  const int number = kOrder[static_cast<std::size_t>(sector)];
  // Outside the treble and double bands, both the inner and the outer single count as single.
  const int ring = r >= kRings.doubleInner ? kRingDouble
                   : (r >= kRings.trebleInner && r < kRings.trebleOuter) ? kRingTreble
                                                                         : kRingSingle;
  return SegmentIndex(number, ring);
}

const BoardSizeLayout& BoardLayout(int boardSize) {
  // An out-of-range size falls back to the full-size layout.
  return kLayouts[static_cast<std::size_t>(boardSize >= 0 && boardSize < kBoardSizeCount ? boardSize : 0)];
}

}  // namespace quiverly
