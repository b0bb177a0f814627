// The six exports over hidapi. hidapi is loaded at the first uio_find, so a machine without it
// still runs the driver (which then finds no board) instead of failing to start.
#include "hidbridge/hidbridge.h"

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hidbridge/hidapi_types.h"
#include "hidbridge/usbio_reports.h"

namespace {

using namespace quiverly::usbio;

constexpr const char* kDefaultHidapi = "libhidapi-hidraw.so.0";
constexpr int kMaxDevices = 64;
constexpr int kMaxRepliesExamined = 100;
// A board answers within milliseconds; one that stays silent this long counts as a failed read,
// so an unanswered request cannot hold the caller for ever.
constexpr int kReplyTimeoutMs = 500;

struct Hidapi {
  void* handle = nullptr;
  HidInitFn init = nullptr;
  HidExitFn exit = nullptr;
  HidEnumerateFn enumerate = nullptr;
  HidFreeEnumerationFn freeEnumeration = nullptr;
  HidOpenPathFn openPath = nullptr;
  HidCloseFn close = nullptr;
  HidWriteFn write = nullptr;
  HidReadTimeoutFn readTimeout = nullptr;
  HidGetReportDescriptorFn getReportDescriptor = nullptr;  // newer hidapi only
};

struct Board {
  hid_device* device = nullptr;
  ReportLengths lengths;
};

Hidapi hHidLib;
std::array<Board, kMaxDevices> hDevice{};
int iDevCount = 0;
int iCurDev = 0;
std::uint8_t bSeq = 0;

// The caller polls and looks for boards again after every failure; a missing library is told
// once per message, not at every look.
void Tell(const std::string& message) {
  static std::string told;
  if (message == told) return;
  told = message;
  std::fprintf(stderr, "hidbridge: %s\n", message.c_str());
}

template <typename Fn>
bool Symbol(Fn& fn, const char* name) {
  fn = reinterpret_cast<Fn>(dlsym(hHidLib.handle, name));
  return fn != nullptr;
}

void Unload() {
  if (hHidLib.handle == nullptr) return;
  if (hHidLib.exit) hHidLib.exit();
  dlclose(hHidLib.handle);
  hHidLib = Hidapi{};
}

bool Load() {
  if (hHidLib.handle != nullptr) return true;
  const char* chosen = std::getenv("HIDBRIDGE_HIDAPI");
  const std::string name = chosen != nullptr && *chosen != '\0' ? chosen : kDefaultHidapi;
  hHidLib.handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (hHidLib.handle == nullptr) {
    const char* why = dlerror();
    Tell("Error at Load '" + name + "'" + (why ? std::string(": ") + why : std::string()) +
         " (install libhidapi-hidraw0)");
    return false;
  }
  struct Required {
    bool found;
    const char* name;
  };
  const std::array<Required, 6> required{{
      {Symbol(hHidLib.enumerate, "hid_enumerate"), "hid_enumerate"},
      {Symbol(hHidLib.freeEnumeration, "hid_free_enumeration"), "hid_free_enumeration"},
      {Symbol(hHidLib.openPath, "hid_open_path"), "hid_open_path"},
      {Symbol(hHidLib.close, "hid_close"), "hid_close"},
      {Symbol(hHidLib.write, "hid_write"), "hid_write"},
      {Symbol(hHidLib.readTimeout, "hid_read_timeout"), "hid_read_timeout"},
  }};
  for (const Required& r : required) {
    if (r.found) continue;
    Tell(std::string("Error at ") + r.name + " in '" + name + "'");
    dlclose(hHidLib.handle);
    hHidLib = Hidapi{};
    return false;
  }
  Symbol(hHidLib.init, "hid_init");
  Symbol(hHidLib.exit, "hid_exit");
  Symbol(hHidLib.getReportDescriptor, "hid_get_report_descriptor");
  if (hHidLib.init) hHidLib.init();
  return true;
}

void CloseAll() {
  for (int i = 0; i < iDevCount; ++i) {
    if (hDevice[static_cast<std::size_t>(i)].device && hHidLib.close) hHidLib.close(hDevice[static_cast<std::size_t>(i)].device);
    hDevice[static_cast<std::size_t>(i)] = Board{};
  }
  iDevCount = 0;
}

ReportLengths LengthsOf(hid_device* device, std::uint16_t vendorId, std::uint16_t productId) {
  std::optional<ReportLengths> declared;
  if (hHidLib.getReportDescriptor) {
    std::array<unsigned char, 4096> descriptor{};
    const int n = hHidLib.getReportDescriptor(device, descriptor.data(), descriptor.size());
    if (n > 0) declared = ReportLengthsFromDescriptor(std::span(descriptor.data(), static_cast<std::size_t>(n)));
  }
  return ChooseReportLengths(declared, vendorId, productId);
}

Board& Current() { return hDevice[static_cast<std::size_t>(iCurDev)]; }

// Reads one input report into the report layout (byte 0 the report id); false on a failed read.
bool ReadReport(Board& board, Report& report) {
  report.fill(0);
  // hidapi leaves the id out of reports of a device that numbers none.
  const std::size_t offset = board.lengths.numbered ? 0 : 1;
  const int n = hHidLib.readTimeout(board.device, report.data() + offset, board.lengths.input - offset, kReplyTimeoutMs);
  return n > 0;
}

}  // namespace

extern "C" {

int32_t uio_find(void) {
  if (!Load()) return 1;
  CloseAll();
  hid_device_info* devices = hHidLib.enumerate(0, 0);
  for (hid_device_info* d = devices; d != nullptr && iDevCount < kMaxDevices; d = d->next) {
    if (d->path == nullptr || !IsUsbIoDevice(d->vendor_id, d->product_id)) continue;
    hid_device* device = hHidLib.openPath(d->path);
    if (device == nullptr) continue;
    hDevice[static_cast<std::size_t>(iDevCount++)] = Board{device, LengthsOf(device, d->vendor_id, d->product_id)};
  }
  if (devices) hHidLib.freeEnumeration(devices);
  if (iDevCount == 0) return 2;
  iCurDev = 0;
  return 0;
}

int32_t uio_getdevs(void) { return iDevCount; }

int32_t uio_seldev(int32_t index) {
  if (index >= 0 && index < iDevCount) iCurDev = index;
  return 0;
}

int32_t uio_out(int32_t port, int32_t value, int32_t flag) {
  if (iDevCount == 0 && uio_find() != 0) return 1;
  Board& board = Current();
  const Report report = WriteReport(port, value, flag != 0);
  return hHidLib.write(board.device, report.data(), board.lengths.output) < 0 ? 1 : 0;
}

int32_t uio_inp(int32_t* value, int32_t port, int32_t flag) {
  if (iDevCount == 0 && uio_find() != 0) return 1;
  Board& board = Current();
  ++bSeq;
  const Report request = ReadRequest(port, flag != 0, bSeq);
  if (hHidLib.write(board.device, request.data(), board.lengths.output) < 0) return 1;
  Report reply;
  for (int examined = 0; examined < kMaxRepliesExamined; ++examined) {
    if (!ReadReport(board, reply)) return 2;
    if (const std::optional<int> v = ReplyValue(std::span(reply.data(), board.lengths.input), bSeq)) {
      if (value != nullptr) *value = *v;
      return 0;
    }
  }
  return 3;
}

int32_t uio_free(void) {
  CloseAll();
  Unload();
  return 0;
}

}  // extern "C"
