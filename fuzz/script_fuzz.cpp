// Any bytes as a runner script: the runner plays them against the engine and answers with an
// exit status of 0, 1 or 2, never a crash or a hang.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "common/ini_file.h"
#include "fuzz/fuzz_folder.h"
#include "tools/script_runner/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quiverly;
  fuzz::ProgramFolderForFuzzing();
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out, err;
  script::RunOptions options;
  const int status = script::RunScript(script, options, out, err);
  if (status < 0 || status > 2) std::abort();
  return 0;
}
