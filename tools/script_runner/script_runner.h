#pragma once
// Plays scripts against the real scorer engine with a virtual clock: matches can be played,
// replayed and checked without a screen.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "scorer/engine/clock.h"

namespace quiverly::script {

struct RunOptions {
  std::uint32_t seed = 1;
  LocalDateTime now{2026, 1, 1, 12, 0, 0};
  std::string name = "script";  // shown in messages
};

// Exit status: 0 all lines ran and every expectation held, 1 an expectation failed, 2 the script
// is wrong (unknown command or control, bad argument).
int RunScript(std::istream& script, const RunOptions& options, std::ostream& out, std::ostream& err);

// The --help text.
std::string HelpText();

}  // namespace quiverly::script
