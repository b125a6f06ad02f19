// Font8, Font14, Font16: the adapter BIOS loads one of its ROM sets for
// graphics text, with the text row count that fits the current mode.
#include <array>

#include "toolkit/fonts_and_speed.h"

namespace zelvoria {

namespace {

constexpr uint8_t kVideoInterrupt = 0x10;
constexpr uint8_t kGetVideoMode = 0x0F;
constexpr uint8_t kCharacterGenerator = 0x11;
constexpr uint8_t kFirstGraphicsMode = 0x0D;
constexpr uint8_t kLastGraphicsMode = 0x13;

enum class RomFont { k8x8, k8x14, k8x16 };

constexpr uint8_t subfunctionOf(RomFont font) {
  switch (font) {
    case RomFont::k8x8:
      return 0x23;
    case RomFont::k8x14:
      return 0x22;
    default:
      return 0x24;
  }
}

// Text rows of each set in modes 0Dh-13h.
constexpr std::array<uint8_t, 7> kRows8x8 = {25, 25, 43, 43, 60, 60, 25};
constexpr std::array<uint8_t, 7> kRows8x14 = {14, 14, 25, 25, 34, 34, 14};
constexpr std::array<uint8_t, 7> kRows8x16 = {12, 12, 21, 21, 30, 30, 12};

uint8_t rowsOf(RomFont font, uint8_t mode) {
  const std::size_t column = mode - kFirstGraphicsMode;
  switch (font) {
    case RomFont::k8x8:
      return kRows8x8[column];
    case RomFont::k8x14:
      return kRows8x14[column];
    default:
      return kRows8x16[column];
  }
}

void selectFont(Machine& machine, RomFont font) {
  Registers mode_query;
  mode_query.setAh(kGetVideoMode);
  machine.interrupt(kVideoInterrupt, mode_query);
  const auto mode = static_cast<uint8_t>(mode_query.al() & 0x7F);
  // Text modes keep their own character generator; modes past the table
  // have no row count to give.
  if (mode < kFirstGraphicsMode || mode > kLastGraphicsMode) return;

  Registers load;
  load.setAh(kCharacterGenerator);
  load.setAl(subfunctionOf(font));
  load.bx = 0;  // BL 0: the row count is in DL
  load.dx = rowsOf(font, mode);
  machine.interrupt(kVideoInterrupt, load);
}

}  // namespace

void Font8(Machine& machine) {
  selectFont(machine, RomFont::k8x8);
}
void Font14(Machine& machine) {
  selectFont(machine, RomFont::k8x14);
}
void Font16(Machine& machine) {
  selectFont(machine, RomFont::k8x16);
}

}  // namespace zelvoria
