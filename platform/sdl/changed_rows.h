// Which rows of the picture changed since it was last shown, so that only
// those are converted, uploaded and enlarged again.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/frame.h"

namespace zelvoria {

using ScreenPixels = std::array<uint8_t, kScreenWidth * kScreenHeight>;

// Rows first (included) to end (excluded); empty when first >= end.
struct RowSpan {
  int first = 0;
  int end = 0;
  bool empty() const { return first >= end; }
};

inline constexpr RowSpan kAllRows{0, kScreenHeight};

// The smallest span of rows that holds every row where `before` and `after`
// differ.
inline RowSpan changedRows(const ScreenPixels& before, const ScreenPixels& after) {
  auto same = [&](int y) {
    const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
    return std::memcmp(before.data() + at, after.data() + at, kScreenWidth) == 0;
  };
  int first = 0;
  while (first < kScreenHeight && same(first)) ++first;
  if (first == kScreenHeight) return RowSpan{};
  int end = kScreenHeight;
  while (end > first && same(end - 1)) --end;
  return RowSpan{first, end};
}

// The span that covers both.
inline RowSpan uniteRows(RowSpan a, RowSpan b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return RowSpan{std::min(a.first, b.first), std::max(a.end, b.end)};
}

}  // namespace zelvoria
