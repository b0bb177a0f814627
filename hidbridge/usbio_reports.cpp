/*
 * Works out report lengths for the USB-IO boards and builds and reads their command reports.
 * ReportLengthsFromDescriptor walks the HID descriptor's short items, keeping the Report Size,
 * Report Count and Report ID globals (with push and pop) and summing each main item's bits per
 * report id. ChooseReportLengths takes that result only when both lengths lie within
 * kMinReportLength..kMaxReportLength, else the fixed lengths of ReportLengthsForProduct.
 * WriteReport and ReadRequest put the command in byte 1, and ReplyValue returns byte 2 only from a
 * reply whose byte 7 matches the request's sequence number.
 */
#include "hidbridge/usbio_reports.h"

#include <algorithm>
#include <map>
#include <vector>

namespace quiverly::usbio {

// A linear search of kUsbIoDevices; both IDs must match the same entry.
bool IsUsbIoDevice(std::uint16_t vendorId, std::uint16_t productId) {
  return std::any_of(kUsbIoDevices.begin(), kUsbIoDevices.end(),
                     [&](const DeviceId& d) { return d.vendorId == vendorId && d.productId == productId; });
}

namespace {

// Item tags of the HID report descriptor (prefix byte without its size bits).
constexpr std::uint8_t kMainInput = 0x80;
constexpr std::uint8_t kMainOutput = 0x90;
constexpr std::uint8_t kGlobalReportSize = 0x74;
constexpr std::uint8_t kGlobalReportId = 0x84;
constexpr std::uint8_t kGlobalReportCount = 0x94;
constexpr std::uint8_t kGlobalPush = 0xA4;
constexpr std::uint8_t kGlobalPop = 0xB4;
constexpr std::uint8_t kLongItem = 0xFE;

// Bits beyond this make a report far longer than any board's; counting stops there.
constexpr std::uint64_t kBitCeiling = 8 * 4096;

// The item state a push saves and a pop restores; reportId stays 0 until a Report ID item appears.
struct Globals {
  std::uint64_t reportSize = 0;
  std::uint64_t reportCount = 0;
  std::uint32_t reportId = 0;
};

// Rounds the bits up to whole bytes and adds the report id byte: 64 bits give (64 + 7) / 8 + 1 =
// 9, and a single bit gives 2.
std::size_t BytesWithId(std::uint64_t bits) { return static_cast<std::size_t>((bits + 7) / 8 + 1); }

}  // namespace

std::optional<ReportLengths> ReportLengthsFromDescriptor(std::span<const std::uint8_t> descriptor) {
  Globals globals;
  std::vector<Globals> stack;
  std::map<std::uint32_t, std::uint64_t> inputBits, outputBits;
  bool numbered = false;
  std::size_t at = 0;
  while (at < descriptor.size()) {
    const std::uint8_t prefix = descriptor[at];
    // A long item is its prefix, a data size byte and a tag byte, followed by that many data
    // bytes; hence the 3.
    if (prefix == kLongItem) {
      if (at + 1 >= descriptor.size()) return std::nullopt;
      at += 3 + static_cast<std::size_t>(descriptor[at + 1]);
      if (at > descriptor.size()) return std::nullopt;
      continue;
    }
    // Size code 3 means four data bytes, so 0x75 (Report Size, one byte) reads one byte and 0x77
    // reads four.
    const std::size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
    if (at + 1 + size > descriptor.size()) return std::nullopt;
    std::uint32_t data = 0;
    // Item data is little-endian.
    for (std::size_t i = 0; i < size; ++i) data |= static_cast<std::uint32_t>(descriptor[at + 1 + i]) << (8 * i);
    at += 1 + size;
    // Masking with 0xFC drops only the size bits, so the type bits still tell main items from
    // global ones.
    switch (prefix & 0xFC) {
      case kGlobalReportSize: globals.reportSize = data; break;
      case kGlobalReportCount: globals.reportCount = data; break;
      case kGlobalReportId:
        globals.reportId = data;
        numbered = true;
        break;
      case kGlobalPush:
        // Pushes deeper than 16 make the descriptor count as malformed.
        if (stack.size() >= 16) return std::nullopt;
        stack.push_back(globals);
        break;
      case kGlobalPop:
        if (stack.empty()) return std::nullopt;
        globals = stack.back();
        stack.pop_back();
        break;
      case kMainInput:
      case kMainOutput: {
        // Bits are summed per report id, and main items before any Report ID item count toward id
        // 0.
        std::uint64_t& bits = ((prefix & 0xFC) == kMainInput ? inputBits : outputBits)[globals.reportId];
        // Each factor is capped before multiplying, so the product stays below 2^30, and the
        // running sum is capped as well: Report Size 8 with Report Count 8 adds 64 bits.
        const std::uint64_t add = std::min(globals.reportSize, kBitCeiling) * std::min(globals.reportCount, kBitCeiling);
        bits = std::min(bits + add, kBitCeiling);
        break;
      }
      default: break;
    }
  }
  auto longest = [](const std::map<std::uint32_t, std::uint64_t>& bits) {
    std::uint64_t most = 0;
    for (const auto& [id, n] : bits) most = std::max(most, n);
    return most;
  };
  const std::uint64_t in = longest(inputBits), out = longest(outputBits);
  // With no input report or no output report, nothing is declared.
  if (in == 0 || out == 0) return std::nullopt;
  // Each length is that of the longest report, and one Report ID item anywhere marks the device as
  // numbered.
  return ReportLengths{BytesWithId(in), BytesWithId(out), numbered};
}

ReportLengths ReportLengthsForProduct(std::uint16_t vendorId, std::uint16_t productId) {
  // This pair gets 8 data bytes plus the id byte; any other pair, recognised or not, gets 64 plus
  // the id byte.
  if (vendorId == 0x0BFE && productId == 0x1002) return {9, 9, false};
  return {65, 65, false};
}

ReportLengths ChooseReportLengths(std::optional<ReportLengths> fromDescriptor, std::uint16_t vendorId,
                                  std::uint16_t productId) {
  auto fits = [](std::size_t n) { return n >= kMinReportLength && n <= kMaxReportLength; };
  // A descriptor result that is too short to reach byte 7 or longer than a Report buffer is
  // ignored in favour of the fixed lengths.
  if (fromDescriptor && fits(fromDescriptor->input) && fits(fromDescriptor->output)) return *fromDescriptor;
  return ReportLengthsForProduct(vendorId, productId);
}

Report WriteReport(int port, int value, bool flag) {
  Report r{};
  // Byte 0 stays 0 as the report id. Without the flag only port bit 0 counts, giving code 1 or 2;
  // with it the low two bits give 0x10 to 0x13.
  r[1] = static_cast<std::uint8_t>(flag ? 0x10 + (port & 3) : 1 + (port & 1));
  r[kValueByte] = static_cast<std::uint8_t>(value & 0xFF);
  return r;
}

Report ReadRequest(int port, bool flag, std::uint8_t sequence) {
  Report r{};
  // The same masking, giving 3 or 4, or 0x14 to 0x17 with the flag.
  r[1] = static_cast<std::uint8_t>(flag ? 0x14 + (port & 3) : 3 + (port & 1));
  r[kSequenceByte] = sequence;
  return r;
}

std::optional<int> ReplyValue(std::span<const std::uint8_t> reply, std::uint8_t sequence) {
  // A reply of 7 bytes or fewer cannot reach the sequence byte and gives nothing; a match returns
  // byte 2, always within 0..255.
  if (reply.size() <= kSequenceByte || reply[kSequenceByte] != sequence) return std::nullopt;
  return reply[kValueByte];
}

}  // namespace quiverly::usbio
