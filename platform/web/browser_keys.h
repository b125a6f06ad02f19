// Turns the page's keyboard events into the machine's input events, as the
// window host does with its own: typed characters come from the event's key
// (so every keyboard layout types what its keys show), control keys, Ctrl
// and Alt chords and the number pad from the physical key code.
#pragma once

#include <string_view>
#include <vector>

#include "platform/input_event.h"

namespace zelvoria {

// One keydown (or keyup) of the page: KeyboardEvent.code ("KeyA",
// "ArrowUp"), .key ("a", "A", "Enter", "Dead") and the modifier states.
struct BrowserKeyDown {
  std::string_view code;
  std::string_view key;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool alt_graph = false;  // AltGr held: the key types a character
};

// The machine's key at a KeyboardEvent.code; kNone for codes it does not know.
HostKey hostKeyForBrowserCode(std::string_view code);

// Appends the machine events of one keydown; returns true when the key
// belongs to the program (the page then keeps the browser's own action off).
// A key the machine lacks is still a press of no key: it ends a lone Alt.
bool translateBrowserKey(const BrowserKeyDown& key, std::vector<InputEvent>& out);

// True for the codes of Shift, Ctrl and Alt ("ShiftLeft", "AltRight", ...).
bool isBrowserModifierCode(std::string_view code);
// The modifiers held after a keydown or keyup of one of those, from the
// event's states; AltGr counts as neither Ctrl nor Alt.
InputEvent browserModifiersHeld(const BrowserKeyDown& key);

}  // namespace zelvoria
