#pragma once
// The typed-entry layout's rules: what a field's text becomes when it loses the focus, which keys
// move between the fields, and which keys a send posts.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quiverly {

inline constexpr int kTypedFieldCount = 3;
inline constexpr std::size_t kTypedFieldMaxLength = 3;

// Upper-cased and trimmed, shorthands expanded ("t20" "T20", "s1." "S01", "*20" "D20", "320" "T20",
// "125" "SBL"); anything that is then no segment code becomes "OUT"; an empty field stays empty.
std::string NormaliseTypedDart(std::string_view text);

enum class FieldKey { kNone, kNext, kClearAll };
// A released key (virtual-key code) in a field: Space, Enter, comma and the keypad's decimal key
// move on; the keypad's "+" empties all three fields.
FieldKey ClassifyFieldKey(int virtualKey);

// The key table index of each field's dart (-1: no dart for an empty, "---" or "OUT" field).
// Nothing is sent when field 1 is empty or a field holds text that is no code.
std::optional<std::array<int, kTypedFieldCount>> PlanTypedSend(const std::array<std::string, kTypedFieldCount>& fields);

}  // namespace quiverly
