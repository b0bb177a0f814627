/*
 * Runs the script runner end to end and checks what it reports. Each script is fed as text into a
 * fresh temporary program folder that holds copies of the two data INI files. The tests then check
 * the exit status and a fragment of standard output and of standard error. In the cases below,
 * status 0 means every expectation held, and 1 means an expect failed, reported on standard output
 * with the script line. Status 2 means the script itself could not be run, reported on standard
 * error as name:line.
 */
#include "tools/script_runner/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/temp_folder.h"

namespace quiverly::test {
namespace {

// What one run left behind: the runner's return status and everything it wrote to each stream.
struct Outcome {
  int status;
  std::string out, err;
};

// Each call gets its own TempProgramFolder with fresh copies of QUIVERLY.ini and KEYCODE.ini, so
// no script sees settings written by an earlier one.
Outcome RunText(const std::string& text) {
  TempProgramFolder home;
  for (const char* file : {"QUIVERLY.ini", "KEYCODE.ini"})
    std::filesystem::copy_file(std::filesystem::path(QUIVERLY_DATA_DIR) / file, home.File(file));
  std::istringstream in(text);
  std::ostringstream out, err;
  script::RunOptions options;
  // This name prefixes every script error, as in "t.qvs:2: unknown command 'fly'".
  options.name = "t.qvs";
  const int status = script::RunScript(in, options, out, err);
  return {status, out.str(), err.str()};
}

// The out and err of a case are substrings to look for; find("") returns 0, so an empty string
// places no check on that stream.
TEST(ScriptRunner, ReportsFailuresAndScriptErrorsWithTheLine) {
  struct Case {
    const char* script;
    int status;
    const char* out;  // expected part of standard output
    const char* err;  // expected part of standard error
  } cases[] = {
      {"# comment\n\nexpect lblGameType \"  COUNT-UP\"\n", 0, "", ""},
      {"wait 10\nexpect lblGameType \"x\"\nexpect nothing more\n", 1,
       "FAILED line 2: expect lblGameType \"x\"\n  expected: \"x\"\n  actual:   \"  COUNT-UP\"", ""},
      {"expect btnUtil enabled\n", 1, "expected: enabled\n  actual:   disabled", ""},
      {"wait 1\nfly away\n", 2, "", "t.qvs:2: unknown command 'fly'"},
      {"click btnNowhere\n", 2, "", "t.qvs:1: unknown control 'btnNowhere'"},
      {"click lblScore\n", 2, "", "has no Click handler"},
      {"dart X99\n", 2, "", "unknown segment 'X99'"},
      {"wait soon\n", 2, "", "expected milliseconds"},
      {"answer names |Bob\n", 0, "", ""},
      {"answer 3\nclick chkInputName\nstart\n", 2, "", "the answer queued at line 1 does not fit the name entry"},
      {"click chkRoundExtend\nstart\n", 0, "number picker \"4 \xEF\xBD\x9E 20 ROUND\" closed with its close box", ""},
      // the options frames: checks inside an answer fail on the line that opened the window
      {"game 301\nplayers 2\nclick chkOption(3)\nanswer rules chkDblIn(1)?enabled\nstart\n", 1,
       "FAILED line 5: start\n  per-player rules window: chkDblIn(1)?enabled\n  expected: enabled\n  actual:   disabled", ""},
      {"game 301\nplayers 2\nclick chkOption(3)\nanswer rules chkNothing(1)\nstart\n", 2, "",
       "t.qvs:5: the per-player rules window has no control 'chkNothing(1)'"},
      {"game 301\nplayers 2\nstart\nanswer handicap txtHandyScore(1)=0\nclick btnUtil\nexpect lblPlayerCount(1) \"301\"\n", 0,
       "the handicap window refused OK and was closed", ""},
      {"game 301\nplayers 2\nstart\nanswer rules\nclick btnUtil\n", 2, "",
       "the answer queued at line 4 does not fit the handicap window"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunText(c.script);
    // On a mismatch the script and both outputs are printed, so the failing case can be told apart
    // in the loop.
    EXPECT_EQ(o.status, c.status) << c.script << o.out << o.err;
    EXPECT_NE(o.out.find(c.out), std::string::npos) << o.out;
    EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
  }
}

// The names answer is split at "|" into the names of players 1 and 2, and each must appear in its
// player label and in the footer of the first turn.
TEST(ScriptRunner, NamesFromTheAnswerQueueReachTheLabels) {
  const Outcome o = RunText(
      "players 2\nclick chkInputName\nanswer names Ann|Bo\nstart\nexpect lblPlayerLabel(1) \"Ann\"\n"
      "expect lblPlayerLabel(2) \"Bo\"\nexpect lblFooter \"Ann: THROW DARTS\"\n");
  EXPECT_EQ(o.status, 0) << o.out << o.err;
}

}  // namespace
}  // namespace quiverly::test
