/*
 * Tests the board geometry: which hot spot a point selects at each board size, how the treble
 * radius and the wire round the inner bull scale, the bull highlight discs, the lookup of the
 * drawn segment and the spot names. Cases give points in full-size twips and shrink them with At
 * before hit testing. Among the 60 indexed spots, a single's treble sits two indices before it,
 * which is what InnerSinglePoint relies on.
 */
#include "pad/board_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/key_codes.h"

namespace quiverly {
namespace {

// Maps a full-size twip point onto the board drawn at `size` by dividing both coordinates by size
// + 1; for example, size 3 divides by 4.
TwipPoint At(TwipPoint p, int size) { return {p.x / (size + 1), p.y / (size + 1)}; }

// Takes the point three quarters of the way from the bull centre to this segment's treble spot,
// which lies on the inner part of the single. Tests then cover both parts of each single.
TwipPoint InnerSinglePoint(int singleIndex) {
  const TwipPoint bull = BullCentre();
  const TwipPoint treble = HotSpotPoints()[static_cast<std::size_t>(singleIndex - 2)];
  return {bull.x + 0.75 * (treble.x - bull.x), bull.y + 0.75 * (treble.y - bull.y)};
}

// Reduces a hit to its index, or nullopt where nothing is hit, so that a case can compare both
// outcomes with EXPECT_EQ.
std::optional<int> HitIndex(TwipPoint p, int size) {
  const auto hit = HotSpotAt(p, size);
  return hit ? std::optional<int>(hit->index) : std::nullopt;
}

TEST(BoardGeometry, EverySpotPointSelectsItsSegmentAtEverySize) {
  for (int size = 0; size < kBoardSizeCount; ++size) {
    for (int i = 0; i < 60; ++i) {
      EXPECT_EQ(HitIndex(At(HotSpotPoints()[static_cast<std::size_t>(i)], size), size), i) << i << " size " << size;
      if (i % 3 == kRingSingle) {
        EXPECT_EQ(HitIndex(At(InnerSinglePoint(i), size), size), i) << "inner " << i;
      }
    }
    // A point 200 twips right of the centre lies beyond the wire (100 to 120) and inside 300, so
    // it selects the outer bull.
    EXPECT_EQ(HitIndex(At(BullCentre(), size), size), kIdxDBL);
    EXPECT_EQ(HitIndex(At({BullCentre().x + 200, BullCentre().y}, size), size), kIdxSBL);
  }
}

TEST(BoardGeometry, RadiiShrinkWithTheBoard) {
  const TwipPoint t20 = HotSpotPoints()[0];
  // Offsets from the T20 point at full size; the picture at size n shows them divided by n + 1,
  // as it does the treble's radius of 130.
  const struct {
    double dx;
    int size;
    std::optional<int> hit;
  } cases[] = {
      {129, 0, 0}, {131, 0, std::nullopt}, {129, 2, 0}, {132, 2, std::nullopt}, {129, 3, 0}, {133, 3, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(HitIndex(At({t20.x + c.dx, t20.y}, c.size), c.size), c.hit) << c.dx << " size " << c.size;
}

TEST(BoardGeometry, TheWireAroundTheInnerBullSelectsNothing) {
  const TwipPoint c = BullCentre();
  const struct {
    double r;
    std::optional<int> hit;
  } cases[] = {{99, kIdxDBL}, {101, std::nullopt}, {119, std::nullopt}, {121, kIdxSBL}, {299, kIdxSBL}, {310, std::nullopt}};
  for (const auto& k : cases) {
    EXPECT_EQ(HitIndex({c.x, c.y - k.r}, 0), k.hit) << k.r;
    // Halving the coordinates gives size 1, and adding r tests below the centre rather than above
    // it.
    EXPECT_EQ(HitIndex({c.x / 2, (c.y + k.r) / 2}, 1), k.hit) << k.r << " size 1";
  }
}

TEST(BoardGeometry, HighlightsOfTheBulls) {
  const auto outer = HotSpotAt(At({BullCentre().x + 200, BullCentre().y}, 1), 1);
  ASSERT_TRUE(outer);
  // The outer bull's highlight has two discs: the outer bull first, then the black inner bull on
  // top of it.
  const auto discs = HighlightFor(*outer, 1);
  ASSERT_EQ(discs.size(), 2u);
  EXPECT_EQ(discs[0].radius, 200);  // 400 at half size
  EXPECT_FALSE(discs[0].black);
  EXPECT_EQ(discs[1].radius, 100);
  EXPECT_TRUE(discs[1].black);
}

// The regions the painter fills hold every hot spot of the segment a player sees there.
TEST(BoardGeometry, EverySpotLiesOnItsDrawnSegment) {
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(DrawnSegmentAt(HotSpotPoints()[static_cast<std::size_t>(i)]), i) << SpotName(i);
    if (i % 3 == kRingSingle) {
      EXPECT_EQ(DrawnSegmentAt(InnerSinglePoint(i)), i) << "inner " << SpotName(i);
    }
  }
  EXPECT_EQ(DrawnSegmentAt(BullCentre()), kIdxDBL);
  EXPECT_EQ(DrawnSegmentAt({BullCentre().x, BullCentre().y + 250}), kIdxSBL);
  // A corner point lies off the board, so no segment is drawn there and the result is -1.
  EXPECT_EQ(DrawnSegmentAt({50, 50}), -1);
}

TEST(BoardGeometry, SpotNames) {
  EXPECT_EQ(SpotName(0), "T20");
  EXPECT_EQ(SpotName(59), "S01");
  EXPECT_EQ(SpotName(47), "S05");
  EXPECT_EQ(SpotName(kIdxDBL), "DBL");
  EXPECT_EQ(SpotName(kIdxSBL), "SBL");
  // Names take a ring letter and a two-digit number, such as 47 → "S05". The bulls have fixed
  // names, and -1 gives an empty name.
  EXPECT_EQ(SpotName(-1), "");
}

}  // namespace
}  // namespace quiverly
