/*
 * Sets the environment so this process and the programs it starts load the simulated hidapi and
 * use this folder. The board is then driven through files there: command lines are appended to
 * "commands", and the board's record is read from "log", where a mark (a line count) separates
 * earlier lines from new ones.
 */
#include "tests/usbio/usbio_sim.h"

#include <cstdlib>
#include <fstream>

namespace quiverly::test {

SimBoard::SimBoard() {
  setenv("HIDBRIDGE_HIDAPI", QUIVERLY_SIM_HIDAPI, 1);
  setenv("USBIO_SIM_DIR", folder_.path().c_str(), 1);
}

SimBoard::~SimBoard() = default;

void SimBoard::Command(const std::string& line) const {
  std::ofstream out(folder_.File("commands"), std::ios::app);
  out << line << '\n';
}

std::vector<std::string> SimBoard::Log() const {
  std::vector<std::string> lines;
  std::ifstream in(folder_.File("log"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool SimBoard::LoggedSince(std::size_t mark, const std::string& line) const {
  const std::vector<std::string> lines = Log();
  for (std::size_t i = mark; i < lines.size(); ++i)
    if (lines[i] == line) return true;
  return false;
}

std::vector<int> SimBoard::LampsSince(std::size_t mark) const {
  const std::vector<std::string> lines = Log();
  std::vector<int> values;
  for (std::size_t i = mark; i < lines.size(); ++i)
    if (lines[i].rfind("out 0 1 ", 0) == 0) values.push_back(std::atoi(lines[i].c_str() + 8));
  return values;
}

}  // namespace quiverly::test
