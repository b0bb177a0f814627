/*
 * Reads the IMAGE and MOVIE sections of RESOURCE.ini into an EffectTable and turns an award's
 * effect kind into an EffectPlan. LoadEffectTable stores bare file names and millisecond waits:
 * slots 0..2 for the backdrop and menus, then ten slots from 10k for each award k, and a movie
 * name per award only when USE_MOVIE is 1. Paths are resolved against the program folder each time
 * GetImagePath or GetMoviePath is called, not while loading. PlanAwardEffect prefers a movie that
 * resolves to a path and otherwise builds the picture frames, turning every wait into 50 ms ticks.
 */
#include "scorer/engine/effects/effect_table.h"

#include <algorithm>
#include <cstdio>

#include "common/file_io.h"
#include "common/ini_file.h"
#include "common/numbers.h"
#include "common/program_folder.h"

namespace quiverly {
namespace {

// FindAwardEffect indexes this array by k - 1, so entry i must carry k == i + 1; the prefixes
// become the INI key stems.
constexpr std::array<AwardEffect, kAwardEffectCount> kAwardEffects{{
    {1, "BED", "THREE IN A BED"},
    {2, "HAT", "HAT TRICK"},
    {3, "BLACK", "THREE IN THE BLACK"},
    {4, "TON80", "TON 80"},
    {5, "HORSE", "WHITE HORSE"},
    {6, "LOWTON", "LOW TON"},
    {7, "HIGHTON", "HIGH TON"},
}};

// The leading number of the value, rounded; a missing key reads as 0.
int ReadNumber(const IniFile& ini, std::string_view section, const std::string& key, int low, int high) {
  double value = LeadingNumber(ReadIniValue(ini, section, key));
  // Clamping comes before the cast, so the result always lies in low..high: a USE_MOVIE of 5 reads
  // as 2, which is not 1, and a wait of 40000 reads as 32767.
  return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(value), low, high));
}

// PictureKey("BED", 1, "IMG") gives "BED_01_IMG"; %02d pads to two digits, so picture 10 gives
// "BED_10_WAIT".
std::string PictureKey(std::string_view prefix, int nn, std::string_view what) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", nn);
  return std::string(prefix) + "_" + digits + "_" + std::string(what);
}

// Files named on a system that ignores case, maybe with backslashes between folders, are found
// one component at a time.
std::string ResolveInFolder(std::string_view folder, const std::string& entry) {
  // An empty entry means not configured; returning "" here keeps the bare folder from being handed
  // back as if it were a file.
  if (entry.empty()) return {};
  std::filesystem::path path = FindFileNoCase(ProgramFolder(), folder);
  std::string part;
  auto flush = [&] {
    // Empty components, from doubled or leading separators, and "." components are skipped rather
    // than looked up.
    if (!part.empty() && part != ".") path = FindFileNoCase(path, part);
    part.clear();
  };
  for (char c : entry) {
    if (c == '\\' || c == '/') {
      flush();
    } else {
      part += c;
    }
  }
  flush();
  return path.string();
}

}  // namespace

const std::array<AwardEffect, kAwardEffectCount>& AwardEffects() { return kAwardEffects; }

const AwardEffect* FindAwardEffect(int k) {
  // Kinds such as kEffectMarks (80, so k = 8) fail here, which is how PlanAwardEffect turns them
  // into kNone.
  if (k < 1 || k > kAwardEffectCount) return nullptr;
  return &kAwardEffects[static_cast<std::size_t>(k - 1)];
}

std::string EffectTable::GetImagePath(int iSlot) const {
  if (iSlot < 0 || iSlot >= kImageSlotCount) return {};
  return ResolveInFolder("IMAGE", strImageFile[static_cast<std::size_t>(iSlot)]);
}

std::string EffectTable::GetMoviePath(int k) const {
  if (k < 1 || k > kAwardEffectCount) return {};
  // strMovieFile is indexed by k itself (slot 0 unused), unlike kAwardEffects, which is indexed by
  // k - 1.
  return ResolveInFolder("MOVIE", strMovieFile[static_cast<std::size_t>(k)]);
}

EffectTable LoadEffectTable(const IniFile& ini) {
  EffectTable table;
  table.strImageFile[kSlotBack] = ReadIniValue(ini, "IMAGE", "BACK");
  table.strImageFile[kSlotMenu1] = ReadIniValue(ini, "IMAGE", "MENU1");
  table.strImageFile[kSlotMenu2] = ReadIniValue(ini, "IMAGE", "MENU2");

  // Only a value of exactly 1 turns the switch on; a missing key reads as 0 and leaves it off.
  table.bUseMovie = ReadNumber(ini, "MOVIE", "USE_MOVIE", -1, 2) == 1;
  table.bUseWmp = ReadNumber(ini, "MOVIE", "USE_WMP", -1, 2) == 1;

  for (const AwardEffect& a : kAwardEffects) {
    const std::string p(a.prefix);
    AwardTiming& timing = table.award[static_cast<std::size_t>(a.k)];
    // Only ten pictures fit an award's slots; a larger count shows the first ten.
    timing.iMax = ReadNumber(ini, "IMAGE", p + "_MAX", 0, kPicturesPerAward);
    timing.iSndWait = ReadNumber(ini, "IMAGE", p + "_SND_WAIT", 0, kMaxWaitMs);
    timing.iPreWait = ReadNumber(ini, "IMAGE", p + "_PRE_WAIT", 0, kMaxWaitMs);
    // All ten slots are read whatever the count: an empty sequence still waits for its first slot.
    for (int i = 0; i < kPicturesPerAward; ++i) {
      // Award k's pictures take slots 10k..10k+9: award 7's tenth picture lands in slot 79, inside
      // the 81 slots.
      auto slot = static_cast<std::size_t>(10 * a.k + i);
      table.strImageFile[slot] = ReadIniValue(ini, "IMAGE", PictureKey(p, i + 1, "IMG"));
      table.iImageWait[slot] = ReadNumber(ini, "IMAGE", PictureKey(p, i + 1, "WAIT"), 0, kMaxWaitMs);
    }
    if (table.bUseMovie) {
      // With USE_MOVIE off the movie names stay empty, so GetMoviePath returns "" and every plan
      // falls back to pictures.
      table.strMovieFile[static_cast<std::size_t>(a.k)] = ReadIniValue(ini, "MOVIE", p + "_MOVIE");
    }
  }
  return table;
}

EffectTable LoadEffectTable() { return LoadEffectTable(IniFile::Load(ProgramFile(kResourceIniFile))); }

// 120 ms gives 2.4, so 2 ticks; 25 ms gives 0.5, which rounds to even 0.
int WaitTicks(int ms) { return static_cast<int>(RoundHalfEven(ms / 50.0)); }

// SPEED 1.5 gives 75 ms per tick; SPEED 0.25 gives 12.5, which rounds to even 12.
int TickMs(double sngEffectSpeed) { return static_cast<int>(RoundHalfEven(50.0 * sngEffectSpeed)); }

EffectPlan PlanAwardEffect(const EffectTable& table, int iEffectKind, double sngEffectSpeed) {
  EffectPlan plan;
  // Kind 35 fails the remainder test; kinds 0, 80 and -10 pass it but give a k outside 1..7, so
  // FindAwardEffect returns nullptr.
  if (iEffectKind % 10 != 0 || FindAwardEffect(iEffectKind / 10) == nullptr) return plan;
  const int k = iEffectKind / 10;
  plan.k = k;
  plan.tickMs = TickMs(sngEffectSpeed);

  // A movie that resolves wins over the pictures; bUseWmp only chooses which surface plays it.
  if (std::string movie = table.GetMoviePath(k); !movie.empty()) {
    plan.kind = table.bUseWmp ? EffectPlan::Kind::kMoviePlayer : EffectPlan::Kind::kMovie;
    plan.moviePath = std::move(movie);
    return plan;
  }

  const AwardTiming& timing = table.award[static_cast<std::size_t>(k)];
  plan.kind = EffectPlan::Kind::kPictures;
  plan.soundDelayTicks = WaitTicks(timing.iSndWait);
  plan.preTicks = WaitTicks(timing.iPreWait);
  // Example: HAT (k = 2) with iMax 3 gives frames for slots 20, 21 and 22; with iMax 0 a single
  // frame for slot 20 keeps its wait but gets no path.
  const int frames = std::max(timing.iMax, 1);
  for (int i = 0; i < frames; ++i) {
    const int slot = 10 * k + i;
    EffectFrame frame;
    if (i < timing.iMax) frame.path = table.GetImagePath(slot);
    // The wait is read even for a frame with no path, so an empty sequence still lasts that long.
    frame.ticks = WaitTicks(table.iImageWait[static_cast<std::size_t>(slot)]);
    plan.frames.push_back(std::move(frame));
  }
  return plan;
}

}  // namespace quiverly
