// Font8, Font14, Font16: the BIOS state that TextAt reads after each, and
// nothing at all in a text mode.
#include <gtest/gtest.h>

#include <array>

#include "platform/low_memory.h"
#include "platform/video/video_bios.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit_test_support.h"

namespace zelvoria::toolkit_test {
namespace {

using FontSelect = void (*)(Machine&);

struct BiosFontState {
  int height = 0;
  int rows = 0;
  uint16_t vector_segment = 0;
  uint16_t vector_offset = 0;
  bool operator==(const BiosFontState&) const = default;
};

BiosFontState fontState(const Machine& machine) {
  auto word = [&machine](uint16_t segment, uint16_t at) {
    return static_cast<uint16_t>(machine.peek(segment, at) | (machine.peek(segment, at + 1) << 8));
  };
  return {machine.peek(0x40, 0x85), machine.peek(0x40, 0x84) + 1, word(0, 0x10E), word(0, 0x10C)};
}

TEST_F(ToolkitScreen, FontsSelectTheRomSetAndItsRowCountIn640x350) {
  struct Case {
    FontSelect select;
    BiosFontState state;
  };
  constexpr uint16_t kRom = VideoBios::kRomSegment;
  EXPECT_EQ(fontState(machine_), (BiosFontState{14, 25, kRom, VideoBios::kGlyphs8x14Offset}))
      << "after the mode set";
  for (const Case c : {Case{Font8, {8, 43, kRom, VideoBios::kGlyphs8x8Offset}},
                       Case{Font16, {16, 21, kRom, VideoBios::kGlyphs8x16Offset}},
                       Case{Font14, {14, 25, kRom, VideoBios::kGlyphs8x14Offset}},
                       Case{Font16, {16, 21, kRom, VideoBios::kGlyphs8x16Offset}},
                       Case{Font8, {8, 43, kRom, VideoBios::kGlyphs8x8Offset}}}) {
    c.select(machine_);
    EXPECT_EQ(fontState(machine_), c.state) << "height " << c.state.height;
  }
}

TEST_F(ToolkitScreen, FontsGiveEachGraphicsModeItsRowCount) {
  struct Case {
    uint8_t mode;
    std::array<int, 3> rows;  // 8x8, 8x14, 8x16
  };
  for (const Case c : {Case{0x0D, {25, 14, 12}}, Case{0x0E, {25, 14, 12}}, Case{0x0F, {43, 25, 21}},
                       Case{0x10, {43, 25, 21}}, Case{0x11, {60, 34, 30}}, Case{0x12, {60, 34, 30}},
                       Case{0x13, {25, 14, 12}}}) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.mode});
    setVideoMode(c.mode);
    Font8(machine_);
    EXPECT_EQ(fontState(machine_).rows, c.rows[0]);
    Font14(machine_);
    EXPECT_EQ(fontState(machine_).rows, c.rows[1]);
    Font16(machine_);
    EXPECT_EQ(fontState(machine_).rows, c.rows[2]);
  }
}

TEST_F(ToolkitScreen, FontsChangeNothingInATextMode) {
  for (const uint8_t mode : {0x03, 0x07, 0x0C}) {
    SCOPED_TRACE(testing::Message() << "mode " << int{mode});
    setVideoMode(mode);
    std::array<uint8_t, 0x500> before{};
    for (uint16_t a = 0; a < 0x500; ++a) before[a] = machine_.peek(0, a);
    for (const FontSelect select : {Font8, Font16, Font14}) {
      select(machine_);
      for (uint16_t a = 0; a < 0x500; ++a)
        ASSERT_EQ(machine_.peek(0, a), before[a]) << "byte " << a;
    }
  }
}

}  // namespace
}  // namespace zelvoria::toolkit_test
