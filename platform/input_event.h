// Input as a host reports it, before the machine turns it into BIOS key
// codes and mouse-driver state.
#pragma once

#include <cstdint>

namespace zelvoria {

// Physical keys the machine knows, named by their place on a US keyboard.
enum class HostKey : uint8_t {
  kNone,
  // Letters and digits of the main block.
  kA,
  kB,
  kC,
  kD,
  kE,
  kF,
  kG,
  kH,
  kI,
  kJ,
  kK,
  kL,
  kM,
  kN,
  kO,
  kP,
  kQ,
  kR,
  kS,
  kT,
  kU,
  kV,
  kW,
  kX,
  kY,
  kZ,
  k0,
  k1,
  k2,
  k3,
  k4,
  k5,
  k6,
  k7,
  k8,
  k9,
  kMinus,
  kEquals,
  kLeftBracket,
  kRightBracket,
  kBackslash,
  kSemicolon,
  kApostrophe,
  kGrave,
  kComma,
  kPeriod,
  kSlash,
  kSpace,
  kEnter,
  kEscape,
  kTab,
  kBackspace,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kInsert,
  kDelete,
  kPageUp,
  kPageDown,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  // Number pad: digits while Num Lock is set, cursor keys while it is not.
  kKp0,
  kKp1,
  kKp2,
  kKp3,
  kKp4,
  kKp5,
  kKp6,
  kKp7,
  kKp8,
  kKp9,
  kKpPeriod,
  kKpEnter,
  kKpPlus,
  kKpMinus,
  kKpMultiply,
  kKpDivide,
  kNumLock,
  kPause,  // with Ctrl it is Break
};

// Modifier bits of a key event.
enum : uint8_t { kModShift = 1, kModCtrl = 2, kModAlt = 4 };

struct InputEvent {
  enum class Type : uint8_t {
    kKeyDown,      // key, mods: a control key or a key with Ctrl/Alt; key kNone:
                   // a key the machine has none for (or one the host keeps)
    kText,         // text: one character already in code page 437
    kMouseMove,    // x, y in screen pixels (0-639, 0-349)
    kMouseButton,  // button (1 left, 2 right, 4 middle), pressed
    kMouseWheel,   // y: wheel steps, positive toward the user (the text moves up)
    kModifiers,    // mods: the Shift, Ctrl and Alt keys held now, sent when one of
                   // them goes down or up
    kFocusLost,    // the keyboard went to another window: nothing is held now,
                   // and keys were pressed there that the machine did not get
  };
  Type type = Type::kKeyDown;
  HostKey key = HostKey::kNone;
  uint8_t mods = 0;
  uint8_t text = 0;
  int16_t x = 0;
  int16_t y = 0;
  uint8_t button = 0;
  bool pressed = false;
};

}  // namespace zelvoria
