/*
 * Runs the scorer in a temporary program folder for the engine tests, driving it with key presses
 * and a simulated clock. The constructor copies the shipped QUIVERLY.ini and KEYCODE.ini, writes
 * the settings and only then starts the scorer. Dart and Start press a key and then wait out the
 * scan or busy time plus 200 ms, so each call leaves the scorer ready for the next key. Lines and
 * Fields split text on CRLF and on comma-space.
 */
#include "tests/engine/engine_harness.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/key_codes.h"
#include "scorer/engine/catalogue.h"

namespace quiverly::test {

Harness::Harness(const std::vector<std::array<std::string, 3>>& settings) {
  for (const char* file : {"QUIVERLY.ini", "KEYCODE.ini"})
    std::filesystem::copy_file(std::filesystem::path(QUIVERLY_DATA_DIR) / file, home.File(file));
  // The tests play as a board does: with the quiet time a board's bouncing switches need, whatever
  // the shipped folder chooses for a keyboard.
  WriteIni("BUTTON", "SCANTIME", "1500");
  // Written before Main and Activate, so the scorer starts with these settings.
  for (const auto& [section, key, value] : settings) WriteIni(section, key, value);
  scorer.Main();
  scorer.Activate();
}

void Harness::Wait(std::int64_t ms) { AdvanceTime(scorer, clock, ms); }

void Harness::Key(int vk) {
  // Down and then up, as in a real key press.
  scorer.KeyDown(vk, 0);
  scorer.KeyUp(vk, 0);
}

int Harness::KeyOf(const std::string& seg) const {
  // OUT and STK have no segment name to look up; the key code comes from the scorer's own key
  // table.
  const int index = seg == "OUT" ? kIdxOUT : seg == "STK" ? kIdxSTK : IndexOfSegment(seg);
  return scorer.keyCodes().iKeyCode[static_cast<std::size_t>(index)];
}

void Harness::Dart(const std::string& seg) {
  Key(KeyOf(seg));
  // With SCANTIME at 1500, each dart waits 1700 ms.
  Wait(scorer.settings().Int(Setting::kScanTime) + 200);
}

void Harness::Start() {
  Key(kSpaceKey);
  Wait(scorer.settings().Int(Setting::kBusyTime) + 200);
}

void Harness::Darts(const std::vector<std::string>& segs) {
  for (const std::string& seg : segs) Dart(seg);
}

void Harness::SetUpMatch(int kind, int players, const std::vector<int>& options) {
  // Steps through at most kGameKindCount kinds. If the kind is never reached, the ASSERT returns
  // from this helper only.
  for (int step = 0; step < kGameKindCount && scorer.match().iGameKind != kind; ++step) scorer.Click("btnGameChg(1)");
  ASSERT_EQ(scorer.match().iGameKind, kind);
  scorer.Click("optPlayers(" + std::to_string(players) + ")");
  for (int o : options) scorer.Click("chkOption(" + std::to_string(o) + ")");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    // "a\r\nb\r\n" gives {"a", "b"}: a final CRLF adds no empty line, and empty text gives no
    // lines.
    const std::size_t end = text.find("\r\n", start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return out;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    // There is always at least one field: "" gives {""} and "1, 2" gives {"1", "2"}.
    const std::size_t sep = line.find(", ", start);
    out.push_back(line.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
    if (sep == std::string::npos) return out;
    start = sep + 2;
  }
}

bool Harness::FileExists(const std::string& name) const { return std::filesystem::exists(home.File(name)); }

}  // namespace quiverly::test
