// A simulated USB-IO board behind hidapi's interface, loaded by hidbridge in place of hidapi
// (HIDBRIDGE_HIDAPI). Up to two boards and one foreign HID device are plugged in.
//
// The test drives it through the folder USBIO_SIM_DIR: lines appended to "commands" are taken at
// the next call, and what the boards see is appended to "log". Commands:
//   boards N          N boards plugged (0..2); boards that go are unplugged, their handles dead
//   press B V N       port 0 of board B reads V for its next N read requests, then 0
//   hold B V          port 0 reads V until "release B"
//   release B
//   noise B K         K replies to earlier requests come before each true reply (default 1)
//   mute B on|off     the board stops answering read requests
//   descriptor B on|off  whether the board hands out its report descriptor
//   trace on|off      log every read request with its sequence number
// Log lines: "enumerate N" (boards found), "open B", "out B P V", "req B P SEQ" (with trace).
// Board 0 is 0x0BFE:0x1002 with 8-byte reports, board 1 0x1352:0x0100 with 64-byte reports; a
// write of any other length fails, as a real device refuses it.
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern "C" {
struct hid_device_info {
  char* path;
  unsigned short vendor_id;
  unsigned short product_id;
  wchar_t* serial_number;
  unsigned short release_number;
  wchar_t* manufacturer_string;
  wchar_t* product_string;
  unsigned short usage_page;
  unsigned short usage;
  int interface_number;
  hid_device_info* next;
  int bus_type;
};
struct hid_device;
}

namespace {

struct BoardKind {
  const char* path;
  unsigned short vendorId, productId;
  std::size_t reportBytes;  // without the report id
};
constexpr std::array<BoardKind, 2> kKinds{{{"/sim/usbio0", 0x0BFE, 0x1002, 8}, {"/sim/usbio1", 0x1352, 0x0100, 64}}};
constexpr BoardKind kForeign{"/sim/mouse", 0x046D, 0xC52B, 8};

struct Board {
  int generation = 0;  // a replugged board is a new device: handles of the old one stay dead
  bool plugged = false;
  int held = 0;
  int pressValue = 0;
  int pressReads = 0;
  int noise = 1;
  bool mute = false;
  bool descriptor = true;
  int port0Out = 0, port1Out = 0;
  std::deque<std::vector<unsigned char>> replies;
};

struct Handle {
  int board;
  int generation;
};

struct Sim {
  std::string folder;
  std::size_t offset = 0;
  std::array<Board, 2> boards;
  bool trace = false;
};

Sim& State() {
  static Sim sim = [] {
    Sim s;
    s.boards[0].plugged = true;
    return s;
  }();
  return sim;
}

void Log(const std::string& line) {
  const Sim& sim = State();
  if (sim.folder.empty()) return;
  std::ofstream out(sim.folder + "/log", std::ios::app);
  out << line << '\n';
}

void Plug(int count) {
  Sim& sim = State();
  for (int b = 0; b < 2; ++b) {
    Board& board = sim.boards[static_cast<std::size_t>(b)];
    const bool want = b < count;
    if (want == board.plugged) continue;
    board.plugged = want;
    ++board.generation;
    board.replies.clear();
  }
}

void Command(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  Sim& sim = State();
  if (verb == "boards") {
    int n = 0;
    in >> n;
    Plug(n);
    return;
  }
  if (verb == "trace") {
    std::string on;
    in >> on;
    sim.trace = on == "on";
    return;
  }
  int b = -1;
  in >> b;
  if (b < 0 || b > 1) return;
  Board& board = sim.boards[static_cast<std::size_t>(b)];
  std::string word;
  int value = 0;
  if (verb == "press") {
    in >> std::ws >> word >> board.pressReads;
    board.pressValue = static_cast<int>(std::strtol(word.c_str(), nullptr, 0));
  } else if (verb == "hold") {
    in >> std::ws >> word;
    board.held = static_cast<int>(std::strtol(word.c_str(), nullptr, 0));
  } else if (verb == "release") {
    board.held = 0;
  } else if (verb == "noise") {
    in >> value;
    board.noise = value;
  } else if (verb == "mute") {
    in >> word;
    board.mute = word == "on";
  } else if (verb == "descriptor") {
    in >> word;
    board.descriptor = word == "on";
  }
}

// Takes the commands appended since the last call. A new folder is a new test: fresh boards.
void Poll() {
  Sim& sim = State();
  const char* env = std::getenv("USBIO_SIM_DIR");
  const std::string folder = env ? env : "";
  if (folder != sim.folder) {
    sim = Sim{};
    sim.boards[0].plugged = true;
    sim.folder = folder;
  }
  if (sim.folder.empty()) return;
  const std::string path = sim.folder + "/commands";
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || static_cast<std::size_t>(st.st_size) <= sim.offset) return;
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(sim.offset));
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t start = 0;
  for (std::size_t nl = rest.find('\n'); nl != std::string::npos; nl = rest.find('\n', start)) {
    Command(rest.substr(start, nl - start));
    start = nl + 1;
  }
  sim.offset += start;  // a line still being written is taken next time
}

Board* Live(hid_device* device, int* index = nullptr) {
  if (device == nullptr) return nullptr;
  const Handle* h = reinterpret_cast<const Handle*>(device);
  Board& board = State().boards[static_cast<std::size_t>(h->board)];
  if (!board.plugged || board.generation != h->generation) return nullptr;
  if (index) *index = h->board;
  return &board;
}

std::vector<unsigned char> Reply(std::size_t bytes, int value, int sequence) {
  // Without the report id, as hidapi hands it: port value at 1, sequence number at 6.
  std::vector<unsigned char> r(bytes, 0);
  r[1] = static_cast<unsigned char>(value);
  r[6] = static_cast<unsigned char>(sequence);
  return r;
}

int Port0(Board& board) {
  if (board.held) return board.held;
  if (board.pressReads > 0) {
    --board.pressReads;
    return board.pressValue;
  }
  return 0;
}

}  // namespace

extern "C" {

int hid_init() { return 0; }
int hid_exit() { return 0; }

hid_device_info* hid_enumerate(unsigned short, unsigned short) {
  Poll();
  hid_device_info* list = nullptr;
  auto add = [&list](const BoardKind& kind) {
    auto* info = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
    info->path = strdup(kind.path);
    info->vendor_id = kind.vendorId;
    info->product_id = kind.productId;
    info->next = list;
    list = info;
  };
  int found = 0;
  for (int b = 1; b >= 0; --b)
    if (State().boards[static_cast<std::size_t>(b)].plugged) {
      add(kKinds[static_cast<std::size_t>(b)]);
      ++found;
    }
  add(kForeign);  // first in the list, and never to be opened
  Log("enumerate " + std::to_string(found));
  return list;
}

void hid_free_enumeration(hid_device_info* list) {
  while (list) {
    hid_device_info* next = list->next;
    std::free(list->path);
    std::free(list);
    list = next;
  }
}

hid_device* hid_open_path(const char* path) {
  Poll();
  for (int b = 0; b < 2; ++b) {
    const Board& board = State().boards[static_cast<std::size_t>(b)];
    if (!board.plugged || std::strcmp(path, kKinds[static_cast<std::size_t>(b)].path) != 0) continue;
    Log("open " + std::to_string(b));
    return reinterpret_cast<hid_device*>(new Handle{b, board.generation});
  }
  if (std::strcmp(path, kForeign.path) == 0) std::abort();  // hidbridge must leave other devices alone
  return nullptr;
}

void hid_close(hid_device* device) { delete reinterpret_cast<Handle*>(device); }

int hid_get_report_descriptor(hid_device* device, unsigned char* buffer, std::size_t size) {
  int b = 0;
  Board* board = Live(device, &b);
  if (!board || !board->descriptor) return -1;
  const auto bytes = static_cast<unsigned char>(kKinds[static_cast<std::size_t>(b)].reportBytes);
  // Vendor page, one application collection, an input and an output report of 8-bit fields.
  const unsigned char descriptor[] = {0x06, 0xA0, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00,
                                      0x75, 0x08, 0x95, bytes, 0x09, 0x01, 0x81, 0x02, 0x95, bytes, 0x09, 0x01,
                                      0x91, 0x02, 0xC0};
  if (size < sizeof descriptor) return -1;
  std::memcpy(buffer, descriptor, sizeof descriptor);
  return static_cast<int>(sizeof descriptor);
}

int hid_write(hid_device* device, const unsigned char* data, std::size_t length) {
  Poll();
  int b = 0;
  Board* board = Live(device, &b);
  if (!board || length != kKinds[static_cast<std::size_t>(b)].reportBytes + 1 || data[0] != 0) return -1;
  const int command = data[1];
  const bool isWrite = command == 1 || command == 2 || (command >= 0x10 && command <= 0x13);
  const bool isRead = command == 3 || command == 4 || (command >= 0x14 && command <= 0x17);
  const int port = isWrite ? (command >= 0x10 ? command - 0x10 : command - 1) & 1 : (command >= 0x14 ? command - 0x14 : command - 3) & 1;
  if (isWrite) {
    (port == 0 ? board->port0Out : board->port1Out) = data[2];
    Log("out " + std::to_string(b) + " " + std::to_string(port) + " " + std::to_string(data[2]));
  } else if (isRead) {
    const int sequence = data[7];
    if (State().trace) Log("req " + std::to_string(b) + " " + std::to_string(port) + " " + std::to_string(sequence));
    if (!board->mute) {
      const std::size_t bytes = kKinds[static_cast<std::size_t>(b)].reportBytes;
      // Replies to earlier requests still under way arrive first.
      for (int k = 0; k < board->noise; ++k) board->replies.push_back(Reply(bytes, 0xEE, (sequence + 255 - k) & 0xFF));
      board->replies.push_back(Reply(bytes, port == 0 ? Port0(*board) : board->port1Out, sequence));
    }
  }
  return static_cast<int>(length);
}

int hid_read_timeout(hid_device* device, unsigned char* data, std::size_t length, int) {
  Board* board = Live(device);
  if (!board) return -1;
  if (board->replies.empty()) return 0;  // nothing within the time
  const std::vector<unsigned char> r = std::move(board->replies.front());
  board->replies.pop_front();
  const std::size_t n = std::min(length, r.size());
  std::memcpy(data, r.data(), n);
  return static_cast<int>(n);
}

int hid_read(hid_device* device, unsigned char* data, std::size_t length) {
  return hid_read_timeout(device, data, length, -1);
}

}  // extern "C"
