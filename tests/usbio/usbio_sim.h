#pragma once
// The test's side of the simulated USB-IO board: commands appended for the board, and what the
// board saw. Making one selects the stand-in hidapi for this process and the programs it starts.

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace quiverly::test {

class SimBoard {
 public:
  SimBoard();
  ~SimBoard();
  // One command line (see tests/usbio_sim/sim_hidapi.cpp).
  void Command(const std::string& line) const;
  std::vector<std::string> Log() const;
  // How many log lines there are now: lines after it are what happened since.
  std::size_t Mark() const { return Log().size(); }
  // Whether a line equal to the text was logged at or after the mark.
  bool LoggedSince(std::size_t mark, const std::string& line) const;
  // The values written to port 1 of board 0 since the mark, in order.
  std::vector<int> LampsSince(std::size_t mark) const;

 private:
  TempFolder folder_;
};

}  // namespace quiverly::test
