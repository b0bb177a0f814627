// Any bytes as a KEYCODE.ini: the loader fills the table and every key code judges safely.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/ini_file.h"
#include "common/key_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quiverly::KeyCodeMap map;
  quiverly::LoadKeyCodesFrom(map, quiverly::IniFile::Parse(std::string(reinterpret_cast<const char*>(data), size)));
  if (map.iKeyCode[quiverly::kIdxSTK] == 0) std::abort();
  for (int key = -1; key < 300; ++key) {
    auto seg = map.SegmentForKey(key);
    if (seg && seg->size() != 3) std::abort();
  }
  return 0;
}
