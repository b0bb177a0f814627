/*
 * Tests IniFile and the ReadIni and WriteIni helpers. IniFile::Parse turns text into a document.
 * Get and Keys look entries up with case-insensitive names. Set, ClearSection and ReplaceSection
 * edit the document, and Serialize returns bytes in which every untouched line is kept as it was.
 * The helpers work on QUIVERLY.ini, or on a named file, inside a TempProgramFolder. IniSections
 * must give the same lookups and bytes as a whole IniFile.
 */
#include "common/ini_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

using test::TempProgramFolder;
using namespace std::string_literals;

// Section and key names match without regard to case. Lines before the first header belong to no
// section. Only the first section of a name is searched, so Other under the later "[ button ]"
// header is not found.
TEST(IniFile, WindowsLookupRules) {
  IniFile ini = IniFile::Parse(
      "; comment=not a key\r\n"
      "orphan=before any section\r\n"
      "[Button]\r\n"
      "  ScanTime =  1200  \r\n"
      "Quoted=\"PLAYER A\"\r\n"
      "Single='x'\r\n"
      "Half=\"open\r\n"
      "ScanTime=999\r\n"
      "[ button ]\n"
      "Other=1\n");
  EXPECT_EQ(ini.Get("BUTTON", "scantime"), "1200");  // first section, first key, trimmed
  EXPECT_EQ(ini.Get("button", "QUOTED"), "PLAYER A");
  // Single quotes are stripped like double quotes, but a quote with no closing partner stays in
  // the value.
  EXPECT_EQ(ini.Get("button", "single"), "x");
  EXPECT_EQ(ini.Get("button", "half"), "\"open");
  EXPECT_EQ(ini.Get("button", "other"), std::nullopt);
  EXPECT_EQ(ini.Get("button", "orphan"), std::nullopt);
  EXPECT_EQ(ini.Get("missing", "x"), std::nullopt);
}

// New lines always end in CRLF, even in an LF section. A value is stored exactly as given, so " 5"
// keeps its leading blank.
TEST(IniFile, SetKeepsEveryOtherLineByteForByte) {
  const std::string before =
      "; settings\r\n[A]\r\nx=1\r\n\r\n; keep me\n[B]\ny=2\n\n[C]\nz=3";
  IniFile ini = IniFile::Parse(before);
  ini.Set("a", "X", " 5");          // replaced in place, line end kept
  ini.Set("B", "new", " 6");        // appended after the section's last key
  ini.Set("C", "w", " 7");          // the last line had no line end
  ini.Set("D", "v", " 8");          // a new section at the end
  EXPECT_EQ(ini.Serialize(),
            "; settings\r\n[A]\r\nx= 5\r\n\r\n; keep me\n[B]\ny=2\nnew= 6\r\n\n[C]\nz=3\r\nw= 7\r\n\r\n[D]\r\nv= 8\r\n");
}

// ClearSection drops the section's key and comment lines but keeps its header and the blank line
// before [C]. It removes the later "[ b ]" copy entirely, header included.
TEST(IniFile, ClearSectionEmptiesItInPlaceAndDropsLaterCopies) {
  IniFile ini = IniFile::Parse(
      "[A]\r\nx=1\r\n\r\n"
      "[B]\r\n; old note\r\nold=1\r\nother=2\r\n\r\n"
      "[C]\r\ny=2\r\n"
      "[ b ]\r\nold=3\r\n");
  // Clearing first and then setting keeps the new key under the original header's position.
  ini.ClearSection("b");
  ini.Set("B", "new", "9");
  EXPECT_EQ(ini.Serialize(), "[A]\r\nx=1\r\n\r\n[B]\r\nnew=9\r\n\r\n[C]\r\ny=2\r\n");
  EXPECT_EQ(ini.Get("B", "old"), std::nullopt);

  ini.ClearSection("missing");  // nothing to clear, nothing created
  EXPECT_EQ(ini.Keys("missing"), std::vector<std::string>{});
}

// By default ReadIni reads QUIVERLY.ini, and passing "" as the file name reads the same file. All
// double quotes are removed, even inside the value, and "not found" reads as empty.
TEST(IniHelpers, ReadRules) {
  TempProgramFolder home;
  home.Write("QUIVERLY.ini",
             "[WINDOW]\r\nDEFNAME1=\"TARO\"\r\nEMBED=a\"b\"c\r\nNF=not found\r\nEMPTY=\r\n"
             "LONG=" + std::string(300, 'x') + "\r\nJP=" + std::string(253, 'x') + "\x91\xBE\r\n");
  EXPECT_EQ(ReadIni("WINDOW", "DEFNAME1", ""), "TARO");
  EXPECT_EQ(ReadIni("WINDOW", "EMBED"), "abc");
  EXPECT_EQ(ReadIni("WINDOW", "NF"), "");
  EXPECT_EQ(ReadIni("WINDOW", "EMPTY"), "");
  EXPECT_EQ(ReadIni("WINDOW", "ABSENT"), "");
  // Values are cut to 254 bytes, so 300 x's come back as 254.
  EXPECT_EQ(ReadIni("WINDOW", "LONG"), std::string(254, 'x'));
  // The buffer ends inside a two-byte character: the whole character is left out.
  EXPECT_EQ(ReadIni("WINDOW", "JP"), std::string(253, 'x'));
  // A file that does not exist reads as an empty value.
  EXPECT_EQ(ReadIni("WINDOW", "DEFNAME1", "MISSING.ini"), "");
}

// WriteIni always writes the value after a single blank, as "KEY= value". It matches an existing
// section and key regardless of case and replaces the line in place, so rewriting lastgame keeps
// one LASTGAME line.
TEST(IniHelpers, WriteCreatesAndReplacesWithALeadingBlank) {
  TempProgramFolder home;
  ASSERT_TRUE(WriteIni("GAMETYPE", "LASTGAME", "05"));
  EXPECT_EQ(home.Read("QUIVERLY.ini"), "[GAMETYPE]\r\nLASTGAME= 05\r\n");
  ASSERT_TRUE(WriteIni("gametype", "lastgame", "06"));
  ASSERT_TRUE(WriteIni("GAMETYPE", "PLAYERS", "2"));
  EXPECT_EQ(home.Read("QUIVERLY.ini"), "[GAMETYPE]\r\nLASTGAME= 06\r\nPLAYERS= 2\r\n");
  EXPECT_EQ(ReadIni("GAMETYPE", "LASTGAME"), "06");
  ASSERT_TRUE(WriteIni("KEYCODE", "T20", "48", "KEYCODE.ini"));
  EXPECT_EQ(home.Read("KEYCODE.ini"), "[KEYCODE]\r\nT20= 48\r\n");
  // Nothing but the two files: no temporary file is left behind.
  int files = 0;
  // Each directory entry is counted, so a leftover temporary file would make the count 3.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(home.path())) ++files;
  EXPECT_EQ(files, 2);
}

// A Shift-JIS file reads back as UTF-8, and UTF-8 values written to it are converted to the code
// page. Rewriting LASTGAME with the same value still adds the leading blank. PNAME03 goes after
// the section's last key, which follows the comment line.
TEST(IniHelpers, ShiftJisFileSurvivesAWrite) {
  TempProgramFolder home;
  // "太郎" and "ゲーム": the long vowel's second byte is '[' and must not start a section.
  const std::string sjis =
      "[WINDOW]\r\nPNAME01=\x91\xBE\x98\x59\r\n; \x83\x51\x81\x5B\x83\x80 names\r\n"
      "PNAME02=\x83\x51\x81\x5B\x83\x80\r\n[GAMETYPE]\r\nLASTGAME=01\r\n";
  home.Write("QUIVERLY.ini", sjis);
  EXPECT_EQ(ReadIni("WINDOW", "PNAME01"), "\xE5\xA4\xAA\xE9\x83\x8E");
  EXPECT_EQ(ReadIni("WINDOW", "PNAME02"), "\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0");
  ASSERT_TRUE(WriteIni("GAMETYPE", "LASTGAME", "01"));
  ASSERT_TRUE(WriteIni("WINDOW", "PNAME03", "\xE5\xA4\xAA"));  // written in the code page
  std::string after = home.Read("QUIVERLY.ini");
  EXPECT_EQ(after,
            "[WINDOW]\r\nPNAME01=\x91\xBE\x98\x59\r\n; \x83\x51\x81\x5B\x83\x80 names\r\n"
            "PNAME02=\x83\x51\x81\x5B\x83\x80\r\nPNAME03= \x91\xBE\r\n[GAMETYPE]\r\nLASTGAME= 01\r\n");
  // Read back and written unchanged, the file is the same byte for byte.
  IniFile ini = IniFile::Parse(after);
  EXPECT_EQ(ini.Serialize(), after);
}

// A file that is already UTF-8 keeps the written value's bytes unconverted. The appended line
// still ends in CRLF in this LF file.
TEST(IniHelpers, Utf8FileStaysUtf8) {
  TempProgramFolder home;
  home.Write("QUIVERLY.ini", "[WINDOW]\nPNAME01=\xE5\xA4\xAA\xE9\x83\x8E\n");
  EXPECT_EQ(ReadIni("WINDOW", "PNAME01"), "\xE5\xA4\xAA\xE9\x83\x8E");
  ASSERT_TRUE(WriteIni("WINDOW", "PNAME02", "\xE5\xA4\xAA"));
  EXPECT_EQ(home.Read("QUIVERLY.ini"), "[WINDOW]\nPNAME01=\xE5\xA4\xAA\xE9\x83\x8E\nPNAME02= \xE5\xA4\xAA\r\n");
}

// The s literals keep the embedded NULs, which a plain C string would cut off.
TEST(IniHelpers, BadInputReadsAsDefaults) {
  struct Case {
    const char* what;
    std::string content;
    const char* value;  // of [S] K
  } cases[] = {
      {"garbage bytes", "\x00\xFF\xFE[S]\x81\nK=\x80\x80\n"s, ""},
      {"a megabyte line", "[S]\n" + std::string(1 << 20, 'k') + "\nK=1\n", "1"},
      {"a key without =", "[S]\nK\nK=2\n", "2"},
      {"header without ]", "[S\nK=3\n", "3"},
      {"empty section name", "[]\nK=4\n[S]\nK=5\n", "5"},
      {"only CR line ends", "[S]\rK=6\r", "6"},
      {"NUL inside a value", "[S]\nK=7\0tail\n"s, "7"},
  };
  // Each case gets a fresh folder. After a read it must still accept a write and read it back,
  // whatever the file held before.
  for (const Case& c : cases) {
    TempProgramFolder home;
    home.Write("QUIVERLY.ini", c.content);
    EXPECT_EQ(ReadIni("S", "K"), c.value) << c.what;
    EXPECT_TRUE(WriteIni("S", "NEW", "x")) << c.what;
    EXPECT_EQ(ReadIni("S", "NEW"), "x") << c.what;
  }
}

// ReplaceSection writes the entries under the first section of that name and drops its old keys
// and comment, keeping the blank line before [B]. It removes the later "[a]" copy and creates a
// section that is missing.
TEST(IniFile, ReplaceSectionWritesTheEntriesInOnePlace) {
  IniFile ini = IniFile::Parse("[A]\r\nX=1\r\n; note\r\n\r\n[B]\r\nY=2\r\n[a]\r\nX=9\r\n");
  ini.ReplaceSection("a", {{"K1", " one"}, {"K2", " two"}});
  EXPECT_EQ(ini.Serialize(), "[A]\r\nK1= one\r\nK2= two\r\n\r\n[B]\r\nY=2\r\n");
  EXPECT_EQ(ini.Get("A", "k2"), "two");
  EXPECT_EQ(ini.Get("A", "X"), std::nullopt);
  ini.ReplaceSection("C", {{"Z", "3"}});
  EXPECT_EQ(ini.Get("C", "Z"), "3");
  EXPECT_EQ(ini.Get("B", "Y"), "2");
}

// The sectioned document must be indistinguishable from the whole one: the same lookups and the
// same bytes after every replacement, whatever the file's oddities.
TEST(IniSections, ReadsAndWritesAsTheWholeDocument) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> replaced;  // in turn, each with the same two entries
  };
  const std::vector<Case> cases = {
      {"no file", "", {"A", "b", "A"}},
      {"lines before the first header, no last line end", "; top\r\n\r\n[A]\r\nX=1\r\n[B]\r\nY=2", {"a", "C", "B"}},
      {"byte order mark before the first header", "\xEF\xBB\xBF  [A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n", {"A", "B", "new"}},
      {"a bracket that is no header: inside a line, after a mark, in a Shift-JIS character",
       "[A]\r\nK=[x]\r\nN=\x81[\r\n \xEF\xBB\xBF[Z]\r\n\t [B] tail\r\nY=2\r\n", {"B", "Z", "A"}},
      {"lone CR and LF line ends, header without a closing bracket", "[A\rX=1\n[B]\r\nY=2\n\n", {"A", "B", "D"}},
      {"a name heading several sections", "[A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n[a]\r\nX=9\r\n\r\n", {"B", "A", "B"}},
      {"a header as the very last line", "[A]\r\nX=1\r\n[B]", {"B", "C"}},
      {"UTF-8 text", "[A]\r\nN=山田\r\n[B]\r\n", {"A", "新"}},
      {"Shift-JIS text, written back in the code page", "[A]\r\nN=\x8E\x52\x93\x63\r\n[B]\r\n", {"A", "B"}},
      {"blank lines, comments and odd lines inside sections, a blank last line without its end",
       "[A]\r\n; note\r\n \t\r\nX=1\r\njunk\r\n\r\n\n[B]\r\n\r\rY=2\r\n  ", {"A", "B", "A"}},
  };
  // The second value holds UTF-8 text, so every file's encoding handling is exercised on write.
  const std::vector<std::pair<std::string, std::string>> entries = {{"K1", " one"}, {"K2", " 佐藤"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IniFile whole = IniFile::Parse(c.file);
    IniSections parts = IniSections::Parse(c.file);
    // A parse followed by a serialize returns the input byte for byte, including a byte order
    // mark, lone CR ends and a missing final line end.
    EXPECT_EQ(parts.Serialize(), c.file);
    for (const char* name : {"A", "b", "Z", "missing"})
      EXPECT_EQ(parts.Section(name).Keys(name), whole.Keys(name)) << name;
    EXPECT_EQ(parts.Section("A").Get("A", "x"), whole.Get("A", "x"));
    for (const std::string& name : c.replaced) {
      const std::string before = whole.Serialize();
      whole.ReplaceSection(name, entries);
      // ReplaceSection reports whether the document's bytes changed, judged against the whole
      // document's bytes before and after the same replacement.
      EXPECT_EQ(parts.ReplaceSection(name, entries), whole.Serialize() != before) << name;
      EXPECT_EQ(parts.Serialize(), whole.Serialize()) << name;
      EXPECT_EQ(parts.Section(name).Get(name, "K2"), whole.Get(name, "K2")) << name;
    }
    // The same entries again change nothing.
    EXPECT_FALSE(parts.ReplaceSection(c.replaced.back(), entries));
  }
}

// ReadIni keeps a parsed file but notices when it is rewritten, even with the same size at once.
// It reads a removed file as empty.
TEST(IniHelpers, AKeptFileIsReadAgainWhenItChanges) {
  test::TempProgramFolder home;
  home.Write("QUIVERLY.ini", "[S]\r\nK=1\r\n");
  EXPECT_EQ(ReadIni("S", "K"), "1");
  home.Write("QUIVERLY.ini", "[S]\r\nK=2\r\n");  // same size, same file, at once
  EXPECT_EQ(ReadIni("S", "K"), "2");
  std::filesystem::remove(home.File("QUIVERLY.ini"));
  EXPECT_EQ(ReadIni("S", "K"), "");
}

TEST(IniHelpers, ManyKeysOfAHugeFileAreReadInLinearTime) {
  test::TempProgramFolder home;
  std::string text = "[WINDOW]\r\n";
  for (int i = 0; i < 200000; ++i) text += "KEY" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  home.Write("QUIVERLY.ini", text);
  const auto start = std::chrono::steady_clock::now();
  // Every 97th key is read, about 2,062 lookups, with lower-case names to go through
  // case-insensitive matching.
  for (int i = 0; i < 200000; i += 97) EXPECT_EQ(ReadIni("window", "key" + std::to_string(i)), std::to_string(i));
  // Parsed once: a few thousand lookups in a 3 MB file take far less than this even under the
  // sanitizers, where reading the file per lookup would take minutes.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

}  // namespace
}  // namespace quiverly
