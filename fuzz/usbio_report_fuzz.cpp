// Any bytes as a USB-IO reply and as a HID report descriptor: a reply gives a port value only when
// it is long enough and carries the sequence number, and the lengths the library would use always
// fit the buffer it prepares and reach the sequence number.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "hidbridge/usbio_reports.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quiverly::usbio;
  if (size == 0) return 0;
  const std::uint8_t sequence = data[0];
  const std::span<const std::uint8_t> reply(data + 1, size - 1);
  const std::optional<int> value = ReplyValue(reply, sequence);
  const bool carries = reply.size() > kSequenceByte && reply[kSequenceByte] == sequence;
  if (value.has_value() != carries) std::abort();
  if (value && (*value < 0 || *value > 255 || *value != reply[kValueByte])) std::abort();

  const std::span<const std::uint8_t> descriptor(data, size);
  const std::optional<ReportLengths> declared = ReportLengthsFromDescriptor(descriptor);
  if (declared && (declared->input < 2 || declared->output < 2)) std::abort();
  for (const DeviceId& d : kUsbIoDevices) {
    const ReportLengths used = ChooseReportLengths(declared, d.vendorId, d.productId);
    for (std::size_t n : {used.input, used.output})
      if (n < kMinReportLength || n > kMaxReportLength) std::abort();
  }
  return 0;
}
