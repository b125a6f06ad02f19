#include "platform/input/bios_key_table.h"

#include <array>

namespace zelvoria {
namespace {

using K = HostKey;
using Kind = KeyKind;

// Codes as scan code << 8 | character; 0 = no key. Alt wins over Ctrl, Ctrl
// over Shift, as in the BIOS keyboard handler.
constexpr std::array kBiosKeys{
    // key, kind, then the codes plain, with Shift, with Ctrl, with Alt.
    BiosKey{K::kA, Kind::kText, 0x1E61, 0x1E41, 0x1E01, 0x1E00},
    BiosKey{K::kB, Kind::kText, 0x3062, 0x3042, 0x3002, 0x3000},
    BiosKey{K::kC, Kind::kText, 0x2E63, 0x2E43, 0x2E03, 0x2E00},
    BiosKey{K::kD, Kind::kText, 0x2064, 0x2044, 0x2004, 0x2000},
    BiosKey{K::kE, Kind::kText, 0x1265, 0x1245, 0x1205, 0x1200},
    BiosKey{K::kF, Kind::kText, 0x2166, 0x2146, 0x2106, 0x2100},
    BiosKey{K::kG, Kind::kText, 0x2267, 0x2247, 0x2207, 0x2200},
    BiosKey{K::kH, Kind::kText, 0x2368, 0x2348, 0x2308, 0x2300},
    BiosKey{K::kI, Kind::kText, 0x1769, 0x1749, 0x1709, 0x1700},
    BiosKey{K::kJ, Kind::kText, 0x246A, 0x244A, 0x240A, 0x2400},
    BiosKey{K::kK, Kind::kText, 0x256B, 0x254B, 0x250B, 0x2500},
    BiosKey{K::kL, Kind::kText, 0x266C, 0x264C, 0x260C, 0x2600},
    BiosKey{K::kM, Kind::kText, 0x326D, 0x324D, 0x320D, 0x3200},
    BiosKey{K::kN, Kind::kText, 0x316E, 0x314E, 0x310E, 0x3100},
    BiosKey{K::kO, Kind::kText, 0x186F, 0x184F, 0x180F, 0x1800},
    BiosKey{K::kP, Kind::kText, 0x1970, 0x1950, 0x1910, 0x1900},
    BiosKey{K::kQ, Kind::kText, 0x1071, 0x1051, 0x1011, 0x1000},
    BiosKey{K::kR, Kind::kText, 0x1372, 0x1352, 0x1312, 0x1300},
    BiosKey{K::kS, Kind::kText, 0x1F73, 0x1F53, 0x1F13, 0x1F00},
    BiosKey{K::kT, Kind::kText, 0x1474, 0x1454, 0x1414, 0x1400},
    BiosKey{K::kU, Kind::kText, 0x1675, 0x1655, 0x1615, 0x1600},
    BiosKey{K::kV, Kind::kText, 0x2F76, 0x2F56, 0x2F16, 0x2F00},
    BiosKey{K::kW, Kind::kText, 0x1177, 0x1157, 0x1117, 0x1100},
    BiosKey{K::kX, Kind::kText, 0x2D78, 0x2D58, 0x2D18, 0x2D00},
    BiosKey{K::kY, Kind::kText, 0x1579, 0x1559, 0x1519, 0x1500},
    BiosKey{K::kZ, Kind::kText, 0x2C7A, 0x2C5A, 0x2C1A, 0x2C00},
    // Digit row: Alt gives scan codes 78h-83h; Ctrl only on 2, 6 and minus.
    BiosKey{K::k1, Kind::kText, 0x0231, 0x0221, 0, 0x7800},
    BiosKey{K::k2, Kind::kText, 0x0332, 0x0340, 0x0300, 0x7900},
    BiosKey{K::k3, Kind::kText, 0x0433, 0x0423, 0, 0x7A00},
    BiosKey{K::k4, Kind::kText, 0x0534, 0x0524, 0, 0x7B00},
    BiosKey{K::k5, Kind::kText, 0x0635, 0x0625, 0, 0x7C00},
    BiosKey{K::k6, Kind::kText, 0x0736, 0x075E, 0x071E, 0x7D00},
    BiosKey{K::k7, Kind::kText, 0x0837, 0x0826, 0, 0x7E00},
    BiosKey{K::k8, Kind::kText, 0x0938, 0x092A, 0, 0x7F00},
    BiosKey{K::k9, Kind::kText, 0x0A39, 0x0A28, 0, 0x8000},
    BiosKey{K::k0, Kind::kText, 0x0B30, 0x0B29, 0, 0x8100},
    BiosKey{K::kMinus, Kind::kText, 0x0C2D, 0x0C5F, 0x0C1F, 0x8200},
    BiosKey{K::kEquals, Kind::kText, 0x0D3D, 0x0D2B, 0, 0x8300},
    BiosKey{K::kLeftBracket, Kind::kText, 0x1A5B, 0x1A7B, 0x1A1B, 0},
    BiosKey{K::kRightBracket, Kind::kText, 0x1B5D, 0x1B7D, 0x1B1D, 0},
    BiosKey{K::kBackslash, Kind::kText, 0x2B5C, 0x2B7C, 0x2B1C, 0},
    BiosKey{K::kSemicolon, Kind::kText, 0x273B, 0x273A, 0, 0},
    BiosKey{K::kApostrophe, Kind::kText, 0x2827, 0x2822, 0, 0},
    BiosKey{K::kGrave, Kind::kText, 0x2960, 0x297E, 0, 0},
    BiosKey{K::kComma, Kind::kText, 0x332C, 0x333C, 0, 0},
    BiosKey{K::kPeriod, Kind::kText, 0x342E, 0x343E, 0, 0},
    BiosKey{K::kSlash, Kind::kText, 0x352F, 0x353F, 0, 0},
    BiosKey{K::kSpace, Kind::kText, 0x3920, 0x3920, 0x3920, 0x3920},
    // Keys that give no printable text.
    BiosKey{K::kEnter, Kind::kControl, 0x1C0D, 0x1C0D, 0x1C0A, 0},
    BiosKey{K::kEscape, Kind::kControl, 0x011B, 0x011B, 0x011B, 0},
    BiosKey{K::kTab, Kind::kControl, 0x0F09, 0x0F00, 0, 0},
    // Alt+Backspace, Ctrl+Ins and Ctrl+Del give the codes of the enhanced
    // keyboard's BIOS, which editors use for undo, copy and clear.
    BiosKey{K::kBackspace, Kind::kControl, 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    BiosKey{K::kUp, Kind::kControl, 0x4800, 0x4800, 0, 0},
    BiosKey{K::kDown, Kind::kControl, 0x5000, 0x5000, 0, 0},
    BiosKey{K::kLeft, Kind::kControl, 0x4B00, 0x4B00, 0x7300, 0},
    BiosKey{K::kRight, Kind::kControl, 0x4D00, 0x4D00, 0x7400, 0},
    BiosKey{K::kHome, Kind::kControl, 0x4700, 0x4700, 0x7700, 0},
    BiosKey{K::kEnd, Kind::kControl, 0x4F00, 0x4F00, 0x7500, 0},
    BiosKey{K::kInsert, Kind::kControl, 0x5200, 0x5200, 0x9200, 0},
    BiosKey{K::kDelete, Kind::kControl, 0x5300, 0x5300, 0x9300, 0},
    BiosKey{K::kPageUp, Kind::kControl, 0x4900, 0x4900, 0x8400, 0},
    BiosKey{K::kPageDown, Kind::kControl, 0x5100, 0x5100, 0x7600, 0},
    BiosKey{K::kF1, Kind::kControl, 0x3B00, 0x5400, 0x5E00, 0x6800},
    BiosKey{K::kF2, Kind::kControl, 0x3C00, 0x5500, 0x5F00, 0x6900},
    BiosKey{K::kF3, Kind::kControl, 0x3D00, 0x5600, 0x6000, 0x6A00},
    BiosKey{K::kF4, Kind::kControl, 0x3E00, 0x5700, 0x6100, 0x6B00},
    BiosKey{K::kF5, Kind::kControl, 0x3F00, 0x5800, 0x6200, 0x6C00},
    BiosKey{K::kF6, Kind::kControl, 0x4000, 0x5900, 0x6300, 0x6D00},
    BiosKey{K::kF7, Kind::kControl, 0x4100, 0x5A00, 0x6400, 0x6E00},
    BiosKey{K::kF8, Kind::kControl, 0x4200, 0x5B00, 0x6500, 0x6F00},
    BiosKey{K::kF9, Kind::kControl, 0x4300, 0x5C00, 0x6600, 0x7000},
    BiosKey{K::kF10, Kind::kControl, 0x4400, 0x5D00, 0x6700, 0x7100},
    // Number pad: digit under Num Lock, else the cursor key beside it.
    BiosKey{K::kKp0, Kind::kKeypad, 0x5230, 0, 0, 0, K::kInsert},
    BiosKey{K::kKp1, Kind::kKeypad, 0x4F31, 0, 0, 0, K::kEnd},
    BiosKey{K::kKp2, Kind::kKeypad, 0x5032, 0, 0, 0, K::kDown},
    BiosKey{K::kKp3, Kind::kKeypad, 0x5133, 0, 0, 0, K::kPageDown},
    BiosKey{K::kKp4, Kind::kKeypad, 0x4B34, 0, 0, 0, K::kLeft},
    BiosKey{K::kKp5, Kind::kKeypad, 0x4C35, 0, 0, 0, K::kNone},
    BiosKey{K::kKp6, Kind::kKeypad, 0x4D36, 0, 0, 0, K::kRight},
    BiosKey{K::kKp7, Kind::kKeypad, 0x4737, 0, 0, 0, K::kHome},
    BiosKey{K::kKp8, Kind::kKeypad, 0x4838, 0, 0, 0, K::kUp},
    BiosKey{K::kKp9, Kind::kKeypad, 0x4939, 0, 0, 0, K::kPageUp},
    BiosKey{K::kKpPeriod, Kind::kKeypad, 0x532E, 0, 0, 0, K::kDelete},
    // Number-pad keys that Num Lock does not change (the newer keys read
    // through function 00h as their older twins: Enter and slash).
    BiosKey{K::kKpEnter, Kind::kControl, 0x1C0D, 0x1C0D, 0x1C0A, 0},
    BiosKey{K::kKpPlus, Kind::kControl, 0x4E2B, 0x4E2B, 0, 0},
    BiosKey{K::kKpMinus, Kind::kControl, 0x4A2D, 0x4A2D, 0, 0},
    BiosKey{K::kKpMultiply, Kind::kControl, 0x372A, 0x372A, 0, 0},
    BiosKey{K::kKpDivide, Kind::kControl, 0x352F, 0x352F, 0, 0},
};

}  // namespace

const BiosKey* findBiosKey(HostKey key) {
  for (const BiosKey& row : kBiosKeys) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

uint8_t scanCodeOfCharacter(uint8_t character) {
  for (const BiosKey& row : kBiosKeys) {
    if (row.kind != KeyKind::kText) continue;
    if (characterOf(row.plain) == character || characterOf(row.shift) == character) {
      return scanOf(row.plain);
    }
  }
  return 0;
}

}  // namespace zelvoria
