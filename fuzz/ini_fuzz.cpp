// Any bytes as an INI file: reading, writing a key and reading it back must hold up.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/ini_file.h"
#include "scorer/engine/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  quiverly::IniFile ini = quiverly::IniFile::Parse(bytes);
  if (ini.Serialize() != bytes) std::abort();  // an untouched file is written back as it came
  quiverly::ScorerSettings::Load(ini);
  quiverly::WriteIniValue(ini, "GAMETYPE", "LASTGAME", "07");
  if (quiverly::ReadIniValue(ini, "gametype", "lastgame") != "07") std::abort();
  quiverly::IniFile again = quiverly::IniFile::Parse(ini.Serialize());
  if (quiverly::ReadIniValue(again, "GAMETYPE", "LASTGAME") != "07") std::abort();
  return 0;
}
