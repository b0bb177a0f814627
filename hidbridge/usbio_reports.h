#pragma once
// The USB-IO boards' reports, kept apart from any device access so the driver, the tests and the
// fuzzer share one definition. Reports are laid out with byte 0 the report id (always 0).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace quiverly::usbio {

struct DeviceId {
  std::uint16_t vendorId;
  std::uint16_t productId;
};

// The boards the library opens; every other HID device is left alone.
inline constexpr std::array<DeviceId, 4> kUsbIoDevices{{
    {0x0BFE, 0x1002},
    {0x0BFE, 0x1003},
    {0x12ED, 0x1003},
    {0x1352, 0x0100},
}};
bool IsUsbIoDevice(std::uint16_t vendorId, std::uint16_t productId);

// A report is never longer than this, and must reach the sequence number in byte 7.
inline constexpr std::size_t kMaxReportLength = 128;
inline constexpr std::size_t kMinReportLength = 8;
inline constexpr std::size_t kSequenceByte = 7;
inline constexpr std::size_t kValueByte = 2;

using Report = std::array<std::uint8_t, kMaxReportLength>;

// Lengths with the report id byte, as the reports are written and read.
struct ReportLengths {
  std::size_t input = 0;
  std::size_t output = 0;
  bool numbered = false;  // the device numbers its reports: hidapi hands the id in front of a read
  bool operator==(const ReportLengths&) const = default;
};

// The lengths the descriptor declares for its reports (the longest input and output report).
// Nothing for a descriptor that is malformed or declares no input or no output report.
std::optional<ReportLengths> ReportLengthsFromDescriptor(std::span<const std::uint8_t> descriptor);
// The lengths of a board whose descriptor is not at hand: the first board has 8-byte reports,
// the later ones 64-byte reports.
ReportLengths ReportLengthsForProduct(std::uint16_t vendorId, std::uint16_t productId);
// What the library uses: the descriptor's lengths when they fit a USB-IO report, else the product's.
ReportLengths ChooseReportLengths(std::optional<ReportLengths> fromDescriptor, std::uint16_t vendorId,
                                  std::uint16_t productId);

// Port 0 or 1 (only its lowest bit counts); with the flag, the alternative command codes.
Report WriteReport(int port, int value, bool flag);
Report ReadRequest(int port, bool flag, std::uint8_t sequence);
// The port value of a reply to the request with this sequence number; nothing for a reply to
// another request or a report too short to carry one.
std::optional<int> ReplyValue(std::span<const std::uint8_t> reply, std::uint8_t sequence);

}  // namespace quiverly::usbio
