// Any bytes as a datagram on a program's socket: what decodes must encode back to the same
// message, and nothing else may be taken for one.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "common/window_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quiverly;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<WindowMessage> msg = DecodeMessage(bytes);
  if (!msg) return 0;
  const std::optional<WindowMessage> again = DecodeMessage(EncodeMessage(*msg));
  if (!again || !(*again == *msg)) std::abort();
  return 0;
}
