#pragma once
// The six calls of the USB-IO access library, as the driver uses them (flag always 0). The real
// one loads libhidbridge.so; tests put in a scripted board.

#include <memory>
#include <string>
#include <vector>

namespace quiverly {

class Uio {
 public:
  virtual ~Uio() = default;
  virtual int Find() = 0;      // 0 found, 1 no HID library, 2 no board
  virtual int GetDevs() = 0;
  virtual int SelDev(int index) = 0;
  virtual int Out(int port, int value) = 0;  // 0 written
  virtual int Inp(int& value, int port) = 0; // 0 read
  virtual int Free() = 0;
};

// libhidbridge.so loaded at the first call from the given paths, the first that loads. When none
// does, every call fails as the library's calls fail without a board, and the reason is told once
// on stderr.
std::unique_ptr<Uio> MakeHidBridgeUio(std::vector<std::string> candidates);
// Where the library lies: beside the program (the build) or in the installation's private folder.
std::vector<std::string> HidBridgeCandidates();

}  // namespace quiverly
