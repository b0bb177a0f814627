// Any bytes as the three fields of the pad's typed entry: every field normalises to a code, "OUT"
// or nothing, normalising again changes nothing, and a send plans only keys of the pad.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/key_codes.h"
#include "pad/typed_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The fields are split at line breaks; a field holds what its box would (any length is tried).
  std::array<std::string, quiverly::kTypedFieldCount> raw, fields;
  std::size_t at = 0;
  for (std::size_t i = 0; i < raw.size() && at <= bytes.size(); ++i) {
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    raw[i] = bytes.substr(at, end - at);
    at = end + 1;
  }
  for (std::size_t i = 0; i < raw.size(); ++i) {
    fields[i] = quiverly::NormaliseTypedDart(raw[i]);
    const std::string& f = fields[i];
    if (!f.empty() && f != "OUT") {
      const int index = quiverly::IndexOfSegment(f);
      if (index < 0 || index > quiverly::kIdxSBL) std::abort();
    }
    if (quiverly::NormaliseTypedDart(f) != f) std::abort();
  }
  for (const auto& set : {raw, fields}) {
    const auto plan = quiverly::PlanTypedSend(set);
    if (!plan) continue;
    for (int index : *plan)
      if (index < -1 || index > quiverly::kIdxSBL) std::abort();
  }
  // Normalised fields are always sendable unless the first dart is missing.
  if (!fields[0].empty() && !quiverly::PlanTypedSend(fields)) std::abort();
  return 0;
}
