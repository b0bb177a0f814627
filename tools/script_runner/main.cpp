// quiverly-script: plays a script against the scorer engine without a screen.
#include <cstring>
#include <fstream>
#include <iostream>

#include <vector>

#include "common/ini_file.h"
#include "common/program_folder.h"
#include "common/titles.h"
#include "tools/script_runner/script_runner.h"

int main(int argc, char** argv) {
  using namespace quiverly;
  script::RunOptions options;
  std::string home, file;
  std::vector<std::string> sets;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "quiverly-script: " << arg << " needs " << what << "\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << script::HelpText();
      return 0;
    } else if (arg == "--version") {
      std::cout << "quiverly-script " << ProgramVersion() << "\n";
      return 0;
    } else if (arg == "--home") {
      home = value("a folder");
    } else if (arg == "--set") {
      sets.push_back(value("SECTION.KEY=VALUE"));
    } else if (arg == "--seed") {
      const std::string v = value("a number");
      char* end = nullptr;
      const unsigned long seed = std::strtoul(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0') {
        std::cerr << "quiverly-script: bad seed '" << v << "'\n";
        return 2;
      }
      options.seed = static_cast<std::uint32_t>(seed);
    } else if (arg == "--now") {
      const std::string v = value("a time");
      if (!ParseLocalDateTime(v, options.now)) {
        std::cerr << "quiverly-script: bad time '" << v << "' (YYYY-MM-DD hh:mm:ss)\n";
        return 2;
      }
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      std::cerr << "quiverly-script: unknown option " << arg << " (see --help)\n";
      return 2;
    } else if (file.empty()) {
      file = arg;
    } else {
      std::cerr << "quiverly-script: one script only\n";
      return 2;
    }
  }
  if (file.empty()) {
    std::cerr << "quiverly-script: no script given (see --help)\n";
    return 2;
  }
  if (!home.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(home, ec)) {
      std::cerr << "quiverly-script: no such folder " << home << "\n";
      return 2;
    }
    SetProgramFolder(home);
  }
  for (const std::string& set : sets) {
    const std::size_t dot = set.find('.');
    const std::size_t eq = set.find('=');
    if (dot == std::string::npos || eq == std::string::npos || eq < dot) {
      std::cerr << "quiverly-script: bad --set '" << set << "' (SECTION.KEY=VALUE)\n";
      return 2;
    }
    if (!WriteIni(set.substr(0, dot), set.substr(dot + 1, eq - dot - 1), set.substr(eq + 1))) {
      std::cerr << "quiverly-script: cannot write " << set << "\n";
      return 2;
    }
  }
  options.name = file;
  if (file == "-") return script::RunScript(std::cin, options, std::cout, std::cerr);
  std::ifstream in(file);
  if (!in) {
    std::cerr << "quiverly-script: cannot read " << file << "\n";
    return 2;
  }
  return script::RunScript(in, options, std::cout, std::cerr);
}
