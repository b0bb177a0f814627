#include "tests/engine/engine_harness.h"

#include <filesystem>

#include "common/key_codes.h"

namespace quiverly::test {

Harness::Harness(const std::vector<std::array<std::string, 3>>& settings) {
  for (const char* file : {"QUIVERLY.ini", "KEYCODE.ini"})
    std::filesystem::copy_file(std::filesystem::path(QUIVERLY_DATA_DIR) / file, home.File(file));
  // The tests play as a board does: with the quiet time a board's bouncing switches need, whatever
  // the shipped folder chooses for a keyboard.
  WriteIni("BUTTON", "SCANTIME", "1500");
  for (const auto& [section, key, value] : settings) WriteIni(section, key, value);
  scorer.Main();
  scorer.Activate();
}

void Harness::Wait(std::int64_t ms) { AdvanceTime(scorer, clock, ms); }

void Harness::Key(int vk) {
  scorer.KeyDown(vk, 0);
  scorer.KeyUp(vk, 0);
}

int Harness::KeyOf(const std::string& seg) const {
  const int index = seg == "OUT" ? kIdxOUT : seg == "STK" ? kIdxSTK : IndexOfSegment(seg);
  return scorer.keyCodes().iKeyCode[static_cast<std::size_t>(index)];
}

void Harness::Dart(const std::string& seg) {
  Key(KeyOf(seg));
  Wait(scorer.settings().Int(Setting::kScanTime) + 200);
}

void Harness::Start() {
  Key(kSpaceKey);
  Wait(scorer.settings().Int(Setting::kBusyTime) + 200);
}

bool Harness::FileExists(const std::string& name) const { return std::filesystem::exists(home.File(name)); }

}  // namespace quiverly::test
