/*
 * Checks CheckProgramFolder against real temporary folders paired with a FolderAccess that the
 * test controls, comparing each finding field by field and also Broken(). Then it checks that the
 * two message builders name the folder and the files, and that real access treats a fresh
 * temporary folder as usable and writable.
 */
#include "common/folder_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

namespace fs = std::filesystem;

// The bare folder is expected to report all three names as missing in exactly this order.
const std::vector<std::string> kRequired = {"QUIVERLY.ini", "KEYCODE.ini", "RESOURCE.ini"};

// Access decided by the test: the tests run with any rights, root included.
FolderAccess Denying(std::set<std::string> unreadable, bool writable = true) {
  // Readability is decided by file name alone, so a denied name matches wherever it sits,
  // including the folder itself ("full" makes the folder unlistable); writability is one answer
  // for every path.
  return {[unreadable](const fs::path& p) { return !unreadable.contains(p.filename().string()); },
          [writable](const fs::path&) { return writable; }};
}

TEST(FolderCheck, FindsWhatKeepsTheScorerFromRunning) {
  test::TempFolder root;
  const fs::path full = root.File("full");
  fs::create_directories(full);
  std::ofstream(full / "QUIVERLY.ini") << "[WINDOW]\n";
  std::ofstream(full / "keycode.INI") << "[KEYCODE]\n";  // found whatever the case
  std::ofstream(full / "RESOURCE.ini") << "";
  const fs::path bare = root.File("bare");
  fs::create_directories(bare);
  // Only a file named like the executable, so none of the required files is present.
  std::ofstream(bare / "quiverly") << "an executable alone";
  // A plain file, the target of the not-a-folder case.
  std::ofstream(root.File("file")) << "x";

  struct Case {
    const char* what;
    fs::path folder;
    FolderAccess access;
    FolderFindings want;
  };
  // Default-constructed: every flag false and every list empty, which is the result wanted for the
  // complete folder.
  FolderFindings fine;
  FolderFindings missingFolder;
  missingFolder.folderMissing = true;
  FolderFindings notFolder;
  notFolder.notAFolder = true;
  FolderFindings unreadableFolder;
  unreadableFolder.folderUnreadable = true;
  FolderFindings empty;
  empty.missing = kRequired;
  FolderFindings unreadableFile;
  // The finding carries the required spelling, even though the denial below keys on the on-disk
  // name keycode.INI.
  unreadableFile.unreadable = {"KEYCODE.ini"};
  FolderFindings readOnly;
  readOnly.readOnly = true;
  const std::vector<Case> cases = {
      {"a complete folder", full, Denying({}), fine},
      {"no folder", root.File("nowhere"), Denying({}), missingFolder},
      {"a file", root.File("file"), Denying({}), notFolder},
      {"a folder that cannot be listed", full, Denying({"full"}), unreadableFolder},
      {"only the executable", bare, Denying({}), empty},
      {"a settings file that cannot be read", full, Denying({"keycode.INI"}), unreadableFile},
      {"a read-only folder", full, Denying({}, false), readOnly},
  };
  for (const Case& c : cases) {
    const FolderFindings f = CheckProgramFolder(c.folder, kRequired, c.access);
    EXPECT_EQ(f.folderMissing, c.want.folderMissing) << c.what;
    EXPECT_EQ(f.notAFolder, c.want.notAFolder) << c.what;
    EXPECT_EQ(f.folderUnreadable, c.want.folderUnreadable) << c.what;
    EXPECT_EQ(f.missing, c.want.missing) << c.what;
    EXPECT_EQ(f.unreadable, c.want.unreadable) << c.what;
    EXPECT_EQ(f.readOnly, c.want.readOnly) << c.what;
    // A read-only folder still plays; only the records are lost.
    EXPECT_EQ(f.Broken(), c.want.Broken()) << c.what;
  }
  // Checked on the expected value itself, so the rule holds apart from what CheckProgramFolder
  // returned.
  EXPECT_FALSE(readOnly.Broken());
}

TEST(FolderCheck, MessagesNameTheFolderAndTheFiles) {
  const fs::path folder("/srv/darts");
  FolderFindings missing;
  missing.folderMissing = true;
  EXPECT_NE(BrokenFolderMessage(folder, missing).find("/srv/darts does not exist"), std::string::npos);
  FolderFindings lacking;
  lacking.missing = {"QUIVERLY.ini", "RESOURCE.ini"};
  lacking.unreadable = {"KEYCODE.ini"};
  const std::string text = BrokenFolderMessage(folder, lacking);
  EXPECT_NE(text.find("Missing: QUIVERLY.ini, RESOURCE.ini"), std::string::npos) << text;
  EXPECT_NE(text.find("Cannot be read: KEYCODE.ini"), std::string::npos) << text;
  EXPECT_NE(text.find("/srv/darts"), std::string::npos);
  EXPECT_NE(ReadOnlyFolderMessage(folder).find("/srv/darts is read-only"), std::string::npos);
}

TEST(FolderCheck, RealAccessSeesAWritableFolder) {
  test::TempFolder root;
  // With no required files, only the folder-level checks apply, made against the actual file
  // system.
  const FolderFindings f = CheckProgramFolder(root.path(), {}, RealFolderAccess());
  EXPECT_FALSE(f.Broken());
  EXPECT_FALSE(f.readOnly);
}

}  // namespace
}  // namespace quiverly
