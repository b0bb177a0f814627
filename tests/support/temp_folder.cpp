/*
 * Creates a unique directory under the system temporary folder with mkdtemp, aborting when that
 * fails, and removes it with all its contents on destruction, ignoring errors. Write and Read move
 * raw bytes to and from named files in it. TempProgramFolder also makes the directory the program
 * folder.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/program_folder.h"

namespace quiverly::test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quiverly-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so pattern then holds the created path.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::Read(std::string_view name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TempProgramFolder::TempProgramFolder() { SetProgramFolder(path()); }

}  // namespace quiverly::test
