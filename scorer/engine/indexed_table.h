#pragma once
// A table indexed the way the rules count: players 1..4 and darts 1..3 (slot 0 unused), so a rule
// reads iScore[player] += 60. Debug builds check every index.
#include <array>
#include <cassert>
#include <cstddef>

namespace quiverly {

template <typename T, std::size_t N>
struct IndexedTable {
  std::array<T, N> items{};

  constexpr T& operator[](int i) {
    assert(i >= 0 && static_cast<std::size_t>(i) < N);
    return items[static_cast<std::size_t>(i)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= 0 && static_cast<std::size_t>(i) < N);
    return items[static_cast<std::size_t>(i)];
  }
  constexpr void fill(const T& value) { items.fill(value); }
  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
  static constexpr std::size_t size() { return N; }
  friend constexpr bool operator==(const IndexedTable&, const IndexedTable&) = default;
};

// By player 1..4.
template <typename T>
using PerPlayer = IndexedTable<T, 5>;
// By dart 1..3 of a turn.
template <typename T>
using PerDart = IndexedTable<T, 4>;

}  // namespace quiverly
