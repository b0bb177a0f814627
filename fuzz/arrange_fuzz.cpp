// Any bytes as ARRANGE.ini: every hint the games may ask for is a short line of text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/ini_file.h"
#include "scorer/engine/games/arrange_hints.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quiverly;
  const IniFile ini = IniFile::Parse(std::string(reinterpret_cast<const char*>(data), size));
  for (int thrown = -1; thrown <= 3; ++thrown)
    for (int left : {-5, 0, 2, 50, 101, 170, 180, 181})
      for (int rules = 0; rules < 16; ++rules) {
        const std::string hint =
            ArrangeHintIn(ini, thrown, left, rules & 1, rules & 2, rules & 4, rules & 8);
        // A value is cut to the reader's 254 bytes, and the footer gets no line breaks.
        if (hint.size() > 254 * 3 || hint.find('\n') != std::string::npos) std::abort();
      }
  return 0;
}
