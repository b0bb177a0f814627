/*
 * Tests how LoadEffectTable reads RESOURCE.ini text into picture paths, waits and movie settings
 * for the award effects, and how PlanAwardEffect turns one award kind into a plan of picture
 * frames or a movie. Award kinds go in steps of ten, 10 × k for award k, and the pictures of award
 * k take slots from 10 × k, so BED_02 is slot 11 and HIGHTON_10 is slot 79. Waits are given in
 * milliseconds and planned in ticks of 50 ms, scaled by a speed factor. Paths resolve under the
 * IMAGE and MOVIE folders of the program folder.
 */
#include "scorer/engine/effects/effect_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/ini_file.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

// Parses text directly, with no file on disk.
EffectTable From(const std::string& content) { return LoadEffectTable(IniFile::Parse(content)); }

std::string Folder(const test::TempFolder& home, const std::string& rest) { return (home.path() / rest).string(); }

TEST(EffectTable, WaitTicksRoundHalvesToEven) {
  struct Case {
    int ms;
    int ticks;
  } cases[] = {{0, 0}, {24, 0}, {25, 0}, {26, 1}, {75, 2}, {125, 2}, {150, 3}, {175, 4}, {1000, 20}, {32767, 655}};
  for (const Case& c : cases) EXPECT_EQ(WaitTicks(c.ms), c.ticks) << c.ms << " ms";
  // TickMs scales the 50 ms tick: 0.1 gives 5 and 1.5 gives 75.
  EXPECT_EQ(TickMs(1.0), 50);
  EXPECT_EQ(TickMs(0.1), 5);
  EXPECT_EQ(TickMs(1.5), 75);
}

TEST(EffectTable, ReadsPicturesTimesAndMovies) {
  test::TempProgramFolder home;
  EffectTable t = From(
      "[IMAGE]\nBACK=back.png\nMENU1=m1.png\nMENU2=\n"
      "HAT_MAX=2\nHAT_SND_WAIT=300\nHAT_PRE_WAIT=100\n"
      "HAT_01_IMG=hat1.png\nHAT_01_WAIT=400\nHAT_02_IMG=hat2.png\nHAT_02_WAIT=650\n"
      "HIGHTON_10_IMG=last.png\nHIGHTON_10_WAIT=99.5\n"
      "[MOVIE]\nUSE_MOVIE=1\nUSE_WMP=0\nTON80_MOVIE=ton80.mp4\n");
  EXPECT_EQ(t.GetImagePath(kSlotBack), Folder(home, "IMAGE/back.png"));
  EXPECT_EQ(t.GetImagePath(kSlotMenu1), Folder(home, "IMAGE/m1.png"));
  EXPECT_EQ(t.GetImagePath(kSlotMenu2), "");
  // HAT is award 2, so its second picture is slot 21.
  EXPECT_EQ(t.GetImagePath(21), Folder(home, "IMAGE/hat2.png"));
  EXPECT_EQ(t.iImageWait[21], 650);
  EXPECT_EQ(t.strImageFile[79], "last.png");
  EXPECT_EQ(t.iImageWait[79], 100);  // 99.5 rounds to even
  EXPECT_EQ(t.award[2].iMax, 2);
  EXPECT_EQ(t.award[2].iSndWait, 300);
  EXPECT_EQ(t.award[2].iPreWait, 100);
  EXPECT_TRUE(t.bUseMovie);
  EXPECT_FALSE(t.bUseWmp);
  // TON80 is movie 4.
  EXPECT_EQ(t.GetMoviePath(4), Folder(home, "MOVIE/ton80.mp4"));
  EXPECT_EQ(t.GetMoviePath(1), "");
  // Slots outside the table and slots with nothing configured both give "".
  for (int slot : {-1, 3, 9, kImageSlotCount}) EXPECT_EQ(t.GetImagePath(slot), "") << slot;
  EXPECT_EQ(t.GetMoviePath(0), "");
  EXPECT_EQ(t.GetMoviePath(8), "");
}

TEST(EffectTable, MalformedValuesReadSafely) {
  EffectTable t = From(
      "[image]\nbed_max=12\nbed_snd_wait=abc\nbed_pre_wait=-400\nbed_01_wait=1e9\nbed_02_wait=250ms\n"
      "hat_max=-3\nblack_max=3.5\nton80_max=\"4\"\nhorse_max=1e400\n"
      "[movie]\nuse_movie=yes\nhat_movie=hat.mp4\n"
      "[garbage\n=no key\n");
  EXPECT_EQ(t.award[1].iMax, kPicturesPerAward);  // more pictures than slots: the first ten
  // A wait that is not a number reads 0, and a negative one is raised to 0.
  EXPECT_EQ(t.award[1].iSndWait, 0);
  EXPECT_EQ(t.award[1].iPreWait, 0);
  // 1e9 ms is cut to kMaxWaitMs, and "250ms" reads its leading 250.
  EXPECT_EQ(t.iImageWait[10], kMaxWaitMs);
  EXPECT_EQ(t.iImageWait[11], 250);
  // A negative count reads 0, a quoted "4" reads 4, and 1e400 is cut to kPicturesPerAward, like
  // 12.
  EXPECT_EQ(t.award[2].iMax, 0);
  EXPECT_EQ(t.award[3].iMax, 4);  // 3.5 rounds to even
  EXPECT_EQ(t.award[4].iMax, 4);
  EXPECT_EQ(t.award[5].iMax, kPicturesPerAward);
  // Only 1 turns movies on; "yes" leaves them off.
  EXPECT_FALSE(t.bUseMovie);
  EXPECT_EQ(t.GetMoviePath(2), "");  // emptied: movies are off
}

TEST(EffectTable, MissingOrUnreadableFileGivesAnEmptyTable) {
  test::TempProgramFolder home;
  // nullptr writes no file, so the first pass has none. The later passes leave the file in place,
  // so the order of the contents matters.
  for (const char* content : {static_cast<const char*>(nullptr), "\xff\xfe\x00garbage", ""}) {
    if (content != nullptr) home.Write("RESOURCE.ini", content);
    EffectTable t = LoadEffectTable();
    for (int slot = 0; slot < kImageSlotCount; ++slot) EXPECT_EQ(t.GetImagePath(slot), "");
    for (int k = 1; k <= kAwardEffectCount; ++k) {
      EXPECT_EQ(t.award[static_cast<std::size_t>(k)].iMax, 0);
      EXPECT_EQ(t.GetMoviePath(k), "");
    }
  }
}

TEST(EffectTable, FilesAreFoundWhateverTheCaseOfTheirNames) {
  test::TempProgramFolder home;
  std::filesystem::create_directories(home.path() / "image" / "Awards");
  home.Write("image/Awards/Bed01.PNG", "x");
  // The ini names the file in lower case with a backslash, while on disk the folder and file use
  // other cases.
  home.Write("RESOURCE.ini", "[IMAGE]\nBED_MAX=1\nBED_01_IMG=awards\\bed01.png\n");
  EffectTable t = LoadEffectTable();
  EXPECT_EQ(t.GetImagePath(10), Folder(home, "image/Awards/Bed01.PNG"));
}

TEST(EffectPlan, PictureSequenceFollowsTheTable) {
  test::TempProgramFolder home;
  EffectTable t = From(
      "[IMAGE]\nBED_MAX=3\nBED_SND_WAIT=75\nBED_PRE_WAIT=125\n"
      "BED_01_IMG=b1.png\nBED_01_WAIT=400\nBED_02_IMG=b2.png\nBED_02_WAIT=25\nBED_03_WAIT=175\n"
      "BED_04_IMG=unused.png\nBED_04_WAIT=999\n");
  // At speed 0.5 a tick lasts 25 ms, but the counts still come from 50 ms ticks: sound 75 gives 2,
  // pre 125 gives 2, and frames of 400, 25 and 175 give 8, 0 and 4. BED_MAX=3 leaves BED_04 out.
  EffectPlan plan = PlanAwardEffect(t, 10, 0.5);
  EXPECT_EQ(plan.kind, EffectPlan::Kind::kPictures);
  EXPECT_EQ(plan.k, 1);
  EXPECT_EQ(plan.tickMs, 25);
  EXPECT_EQ(plan.soundDelayTicks, 2);
  EXPECT_EQ(plan.preTicks, 2);
  ASSERT_EQ(plan.frames.size(), 3u);
  EXPECT_EQ(plan.frames[0].path, Folder(home, "IMAGE/b1.png"));
  EXPECT_EQ(plan.frames[0].ticks, 8);
  EXPECT_EQ(plan.frames[1].ticks, 0);
  EXPECT_EQ(plan.frames[2].path, "");  // counted but not configured: an empty picture
  EXPECT_EQ(plan.frames[2].ticks, 4);
  EXPECT_EQ(plan.tailMs, 500);
}

TEST(EffectPlan, NoPicturesStillHidesTheBoardForTheFirstWait) {
  EffectTable t = From("[IMAGE]\nLOWTON_MAX=0\nLOWTON_SND_WAIT=100\nLOWTON_01_IMG=l.png\nLOWTON_01_WAIT=600\n");
  // Kind 60 is LOWTON. With LOWTON_MAX=0 the plan still holds one empty frame for the first
  // picture's wait, 600 ms or 12 ticks.
  EffectPlan plan = PlanAwardEffect(t, 60, 1.0);
  EXPECT_EQ(plan.kind, EffectPlan::Kind::kPictures);
  EXPECT_EQ(plan.soundDelayTicks, 2);
  ASSERT_EQ(plan.frames.size(), 1u);
  EXPECT_EQ(plan.frames[0].path, "");
  EXPECT_EQ(plan.frames[0].ticks, 12);
}

TEST(EffectPlan, MovieWhenConfiguredElsePictures) {
  test::TempProgramFolder home;
  const std::string pictures = "[IMAGE]\nTON80_MAX=1\nTON80_01_IMG=t.png\nTON80_01_WAIT=500\n";
  struct Case {
    const char* movie;
    EffectPlan::Kind kind;
  } cases[] = {
      {"[MOVIE]\nUSE_MOVIE=1\nTON80_MOVIE=t.mp4\n", EffectPlan::Kind::kMovie},
      {"[MOVIE]\nUSE_MOVIE=1\nUSE_WMP=1\nTON80_MOVIE=t.mp4\n", EffectPlan::Kind::kMoviePlayer},
      {"[MOVIE]\nUSE_MOVIE=1\nTON80_MOVIE=\n", EffectPlan::Kind::kPictures},
      {"[MOVIE]\nUSE_MOVIE=1\nTON80_MOVIE=\"\"\n", EffectPlan::Kind::kPictures},
      {"[MOVIE]\nUSE_MOVIE=1\n", EffectPlan::Kind::kPictures},
      {"[MOVIE]\nUSE_MOVIE=0\nUSE_WMP=1\nTON80_MOVIE=t.mp4\n", EffectPlan::Kind::kPictures},
      {"[MOVIE]\nUSE_MOVIE=2\nTON80_MOVIE=t.mp4\n", EffectPlan::Kind::kPictures},
  };
  for (const Case& c : cases) {
    // Kind 40 is TON80. A movie is planned only with USE_MOVIE=1 and a non-empty file name, where
    // a quoted empty name counts as empty; USE_WMP=1 picks kMoviePlayer. Otherwise the single
    // picture is used.
    EffectPlan plan = PlanAwardEffect(From(pictures + c.movie), 40, 1.0);
    EXPECT_EQ(plan.kind, c.kind) << c.movie;
    if (c.kind == EffectPlan::Kind::kPictures) {
      ASSERT_EQ(plan.frames.size(), 1u);
      EXPECT_EQ(plan.frames[0].path, Folder(home, "IMAGE/t.png"));
      EXPECT_EQ(plan.moviePath, "");
    } else {
      EXPECT_EQ(plan.moviePath, Folder(home, "MOVIE/t.mp4"));
      EXPECT_TRUE(plan.frames.empty());
    }
  }
}

TEST(EffectPlan, OnlyAwardKindsHaveAPlan) {
  EffectTable t = From("[IMAGE]\nBED_MAX=1\nHIGHTON_MAX=1\n");
  // Zero, negatives, kinds between steps of ten, and 80 and 90 all get kNone.
  for (int kind : {0, 5, 15, 80, 90, -10}) {
    EXPECT_EQ(PlanAwardEffect(t, kind, 1.0).kind, EffectPlan::Kind::kNone) << kind;
  }
  for (int k = 1; k <= kAwardEffectCount; ++k) {
    // Each kind 10 × k plans award k, and FindAwardEffect has an entry for it.
    EXPECT_EQ(PlanAwardEffect(t, 10 * k, 1.0).k, k);
    EXPECT_NE(FindAwardEffect(k), nullptr);
  }
}

}  // namespace
}  // namespace quiverly
