/*
 * Checks the typed-dart entry helpers. NormaliseTypedDart turns free text such as "t20" or "/5."
 * into a three-character code (T20, S05, SBL, DBL), gives an empty string for blank input, and
 * gives OUT for anything else. PlanTypedSend turns three already-normalised fields into one key
 * index per field, or refuses the send. ClassifyFieldKey decides which key codes move focus
 * between fields. Normalising is also pinned as idempotent, so a field can be normalised again
 * after it is edited.
 */
#include "pad/typed_entry.h"

#include <gtest/gtest.h>

#include "common/key_codes.h"

namespace quiverly {
namespace {

// The cases spell out the rules. A leading s, d or t in either case, or a leading /, * or -, is
// the multiplier. A leading digit 1, 2 or 3 is the multiplier only before two more digits, so
// "220" is D20 while "12" and "5" are OUT. A number 25 becomes SBL or DBL, but T25 and 325 are
// OUT. One trailing period or comma is dropped. Inner blanks, fractions, 0 and 00 give OUT.
TEST(TypedEntry, NormalisesWhatPlayersType) {
  const struct {
    const char* typed;
    const char* becomes;
  } cases[] = {
      {"t20", "T20"},   {" d05 ", "D05"}, {"s1", "S01"},   {"T9", "T09"},   {"s1.", "S01"},  {"d7,", "D07"},
      {"/5.", "S05"},   {"*3,", "D03"},   {"-8.", "T08"},  {"125", "SBL"},  {"225", "DBL"},  {"s25", "SBL"},
      {"*20", "D20"},   {"320", "T20"},   {"/01", "S01"},  {"-19", "T19"},  {"220", "D20"},  {"sbl", "SBL"},
      {"dbl", "DBL"},   {"", ""},         {"   ", ""},     {"X5", "OUT"},   {"T21", "OUT"},  {"325", "OUT"},
      {"T25", "OUT"},   {"S0", "OUT"},    {"S00", "OUT"},  {"420", "OUT"},  {"---", "OUT"},  {"out", "OUT"},
      {"5", "OUT"},     {"S1.5", "OUT"},  {"s 1", "OUT"},  {"T2.", "T02"},  {"12", "OUT"},
  };
  // The input is quoted in the failure message, so blank and space-only cases stay visible.
  for (const auto& c : cases) EXPECT_EQ(NormaliseTypedDart(c.typed), c.becomes) << '"' << c.typed << '"';
}

// Every output, OUT and the empty string included, must be valid input that comes back unchanged.
TEST(TypedEntry, NormalisingTwiceChangesNothing) {
  for (const char* typed : {"t20", "s1.", "125", "*20", "320", "X5", "", "sbl", "d7,"}) {
    const std::string once = NormaliseTypedDart(typed);
    EXPECT_EQ(NormaliseTypedDart(once), once) << typed;
  }
}

// A plan is nullopt when nothing may be sent. Otherwise it holds one key index per field, with -1
// for a field that sends no key. Only fields holding codes are accepted: a lower-case "t20" is
// refused, while OUT and "---" count as a miss. The cases show T20, D20 and S20 as 0, 1 and 2, and
// S01 as 59.
TEST(TypedEntry, SendPlansTheFieldsThatHoldDarts) {
  const int none = -1;
  const struct {
    std::array<std::string, 3> fields;
    std::optional<std::array<int, 3>> plan;
  } cases[] = {
      {{"T20", "D20", "S20"}, std::array{0, 1, 2}},
      {{"T20", "", ""}, std::array{0, none, none}},         // one dart, one key
      {{"DBL", "OUT", "SBL"}, std::array{kIdxDBL, none, kIdxSBL}},  // a miss gives no key
      {{"S01", "---", ""}, std::array{59, none, none}},
      {{"", "T20", "T20"}, std::nullopt},                   // nothing without the first dart
      {{"T20", "X5", ""}, std::nullopt},                    // text that is no code stops the send
      {{"t20", "", ""}, std::nullopt},                      // not normalised yet
      {{"OUT", "", ""}, std::array{none, none, none}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlanTypedSend(c.fields), c.plan) << c.fields[0] << "," << c.fields[1] << "," << c.fields[2];
}

// Space, Enter, comma and keypad decimal end a field, and key code 107 clears all fields. Letters
// and the main period are left for the field to take as typed text.
TEST(TypedEntry, KeysThatMoveBetweenFields) {
  EXPECT_EQ(ClassifyFieldKey(32), FieldKey::kNext);   // Space
  EXPECT_EQ(ClassifyFieldKey(13), FieldKey::kNext);   // Enter
  EXPECT_EQ(ClassifyFieldKey(188), FieldKey::kNext);  // comma
  EXPECT_EQ(ClassifyFieldKey(110), FieldKey::kNext);  // keypad decimal
  EXPECT_EQ(ClassifyFieldKey(107), FieldKey::kClearAll);
  EXPECT_EQ(ClassifyFieldKey(190), FieldKey::kNone);  // the period stays in the field ("s1.")
  EXPECT_EQ(ClassifyFieldKey('T'), FieldKey::kNone);
}

}  // namespace
}  // namespace quiverly
