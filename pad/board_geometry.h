#pragma once
// The board picture of the input pad: the hot spots that turn a click into a segment, and the
// drawn board they lie on. Everything is in twips of the full-size picture (7200 square) unless a
// function takes the board size, which divides every point and radius by (size + 1).

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quiverly {

inline constexpr int kBoardSizeCount = 4;
inline constexpr double kBoardPictureTwips = 7200;
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kHotSpotCount = 62;  // 0..59 the segments, 60 inner bull, 61 outer bull

struct TwipPoint {
  double x = 0, y = 0;
};

struct Disc {
  TwipPoint centre;
  double radius = 0;
  bool black = false;  // drawn black over the yellow ones (the hole of the outer bull)
};

// The fixed point of each hot spot at full size; 60 and 61 both give the bull centre.
const std::array<TwipPoint, kHotSpotCount>& HotSpotPoints();
// "T20", "D20", "S20", ..., "S01", "DBL", "SBL".
std::string SpotName(int index);

struct HotHit {
  int index = -1;
  Disc spot;  // the circle that took the point, at the board size
};

// The hot spot under a point of the picture shown at the board size: tested in index order, the
// first circle that holds the point wins; nothing between the two bulls' circles or off the spots.
std::optional<HotHit> HotSpotAt(TwipPoint p, int boardSize);

// What the picture shows over a hot spot under the mouse: yellow discs, then black ones.
std::vector<Disc> HighlightFor(const HotHit& hit, int boardSize);

// The drawn board: rings by radius from the bull centre, twenty sectors clockwise from 20 at the top.
struct BoardRings {
  double innerBull = 110;     // the 100..120 gap of the hot spots is the wire around it
  double outerBull = 300;
  double trebleInner = 1270;
  double trebleOuter = 1510;
  double doubleInner = 2150;
  double doubleOuter = 2390;
  double numberRing = 2800;   // where the numbers stand
  double boardEdge = 3330;
};
inline constexpr BoardRings kRings{};
TwipPoint BullCentre();
// The numbers clockwise from the top.
const std::array<int, 20>& SectorOrder();
// The sector's centre angle in degrees, clockwise from straight up.
double SectorAngle(int number);

// The segment (hot-spot index) the drawn board shows at a full-size point; -1 off the scoring
// area. The painter draws exactly these regions.
int DrawnSegmentAt(TwipPoint p);

// The window of each board size: picture side, lblDisplay font, captions of the size, out-board
// and player change buttons.
struct BoardSizeLayout {
  int pictureTwips;
  int displayFontPoints;
  const char* sizeCaption;
  const char* outCaption;
  const char* playerCaption;
};
const BoardSizeLayout& BoardLayout(int boardSize);
inline int NextBoardSize(int boardSize) { return (boardSize + 1) % kBoardSizeCount; }

}  // namespace quiverly
