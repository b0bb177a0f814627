/*
 * Tests where the program keeps its files. ChooseProgramFolder takes a FolderSituation and a probe
 * that says whether the executable's folder is writable. A quiverlyHome setting wins outright. A
 * writable portable copy keeps its own folder. An installed or read-only copy uses
 * dataHome/quiverly, filled from the installed defaults by FillProgramFolder.
 */
#include "common/program_folder.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

namespace fs = std::filesystem;

// An installation or a portable copy laid out in a scratch folder: prefix/bin holds the
// executable, prefix/share/quiverly the installed defaults when `installed`.
class FolderChoiceTest : public ::testing::Test {
 protected:
  // Builds the scratch layout on disk first, so InstalledDefaultsFor can find share/quiverly
  // beside bin only when installed is set.
  FolderSituation Situation(bool installed) {
    fs::create_directories(root_.path() / "prefix" / "bin");
    if (installed) fs::create_directories(root_.path() / "prefix" / "share" / "quiverly");
    FolderSituation s;
    s.executableFolder = root_.path() / "prefix" / "bin";
    s.installedDefaults = InstalledDefaultsFor(s.executableFolder);
    s.dataHome = root_.path() / "home" / ".local" / "share";
    return s;
  }
  test::TempFolder root_;
};

TEST_F(FolderChoiceTest, InstalledOrReadOnlyProgramsUseTheDataHome) {
  struct Case {
    const char* name;
    bool installed;
    bool writable;
    bool userFolder;  // else the executable's folder
  };
  const Case cases[] = {
      {"portable copy", false, true, false},
      {"read-only copy", false, false, true},
      {"installed, read-only", true, false, true},
      // root may write into /usr/bin; an installation still keeps nothing there
      {"installed, writable", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FolderSituation s = Situation(c.installed);
    // The probe must only ever be asked about the executable's folder.
    const FolderChoice choice = ChooseProgramFolder(s, [&](const fs::path& p) {
      EXPECT_EQ(p, s.executableFolder);
      return c.writable;
    });
    EXPECT_EQ(choice.userFolder, c.userFolder);
    if (c.userFolder) {
      EXPECT_EQ(choice.folder, s.dataHome / "quiverly");
      // A read-only portable copy has no installed defaults, so fillFrom stays an empty path.
      EXPECT_EQ(choice.fillFrom, c.installed ? root_.path() / "prefix" / "share" / "quiverly" : fs::path());
    } else {
      EXPECT_EQ(choice.folder, s.executableFolder);
    }
  }
}

// The home setting is used even though the probe reports nothing writable, and it does not count
// as the user folder.
TEST_F(FolderChoiceTest, QuiverlyHomeWins) {
  for (bool installed : {false, true}) {
    FolderSituation s = Situation(installed);
    s.quiverlyHome = (root_.path() / "mine").string();
    const FolderChoice choice = ChooseProgramFolder(s, [](const fs::path&) { return false; });
    EXPECT_EQ(choice.folder, root_.path() / "mine");
    EXPECT_FALSE(choice.userFolder);
  }
}

// With no data home to fall back on, even an installed read-only program keeps the executable's
// folder.
TEST_F(FolderChoiceTest, WithoutAHomeTheExecutableFolderStays) {
  FolderSituation s = Situation(true);
  s.dataHome.clear();
  EXPECT_EQ(ChooseProgramFolder(s, [](const fs::path&) { return false; }).folder, s.executableFolder);
}

// Only an absolute data folder setting is used. Otherwise the folder is home/.local/share, or an
// empty path when there is no home either.
TEST(DataHomeTest, FollowsTheBaseDirectoryRules) {
  EXPECT_EQ(DataHome("/x/data", "/home/u"), fs::path("/x/data"));
  EXPECT_EQ(DataHome("", "/home/u"), fs::path("/home/u/.local/share"));
  EXPECT_EQ(DataHome("relative/data", "/home/u"), fs::path("/home/u/.local/share"));  // invalid, ignored
  EXPECT_EQ(DataHome("", ""), fs::path());
}

TEST(InstalledDefaultsTest, SitBesideTheProgramFolder) {
  EXPECT_EQ(InstalledDefaultsFor("/usr/bin"), fs::path("/usr/share/quiverly"));
}

// Lists regular files only, as paths relative to the folder, so empty folders such as MOVIE must
// be checked on their own.
std::set<std::string> FilesUnder(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) files.insert(e.path().lexically_relative(folder).string());
  }
  return files;
}

TEST(FillProgramFolderTest, FirstStartCopiesAllLaterStartsOnlyWhatIsMissing) {
  test::TempFolder defaults;
  test::TempFolder home;
  fs::create_directories(defaults.path() / "HELP");
  fs::create_directories(defaults.path() / "SOUND");
  fs::create_directories(defaults.path() / "MOVIE");  // empty, still wanted
  defaults.Write("QUIVERLY.ini", "[SCORE]\nDSPALLSCORE=0\n");
  defaults.Write("HELP/QUIVHELP.html", "<html></html>");
  defaults.Write("SOUND/hit.wav", "RIFF");
  const fs::path folder = home.path() / ".local" / "share" / "quiverly";
  fs::create_directories(folder);

  ASSERT_TRUE(FillProgramFolder(defaults.path(), folder));
  EXPECT_EQ(FilesUnder(folder), FilesUnder(defaults.path()));
  EXPECT_TRUE(fs::is_directory(folder / "MOVIE"));
  EXPECT_EQ(home.Read(".local/share/quiverly/HELP/QUIVHELP.html"), "<html></html>");

  // The player changes a setting, plays a match and removes a sound; an update brings a new file.
  home.Write(".local/share/quiverly/QUIVERLY.ini", "[SCORE]\nDSPALLSCORE=1\n");
  home.Write(".local/share/quiverly/STATS.csv", "record\n");
  fs::remove(folder / "SOUND" / "hit.wav");
  defaults.Write("ARRANGE.ini", "[A]\n");
  defaults.Write("QUIVERLY.ini", "[SCORE]\nDSPALLSCORE=2\n");

  ASSERT_TRUE(FillProgramFolder(defaults.path(), folder));
  EXPECT_EQ(home.Read(".local/share/quiverly/QUIVERLY.ini"), "[SCORE]\nDSPALLSCORE=1\n");
  EXPECT_EQ(home.Read(".local/share/quiverly/STATS.csv"), "record\n");
  EXPECT_EQ(home.Read(".local/share/quiverly/ARRANGE.ini"), "[A]\n");
  EXPECT_TRUE(fs::exists(folder / "SOUND" / "hit.wav"));
}

// Filling a folder from itself succeeds and changes nothing.
TEST(FillProgramFolderTest, FillingAFolderFromItselfChangesNothing) {
  test::TempFolder folder;
  folder.Write("QUIVERLY.ini", "x");
  EXPECT_TRUE(FillProgramFolder(folder.path(), folder.path()));
  EXPECT_EQ(FilesUnder(folder.path()), std::set<std::string>{"QUIVERLY.ini"});
}

// A defaults folder that does not exist makes the fill report failure.
TEST(FillProgramFolderTest, MissingDefaultsAreReported) {
  test::TempFolder home;
  EXPECT_FALSE(FillProgramFolder(home.path() / "no-such-folder", home.path()));
}

}  // namespace
}  // namespace quiverly
