// The key names a headless script uses, turned into the events a person at
// the keyboard would cause.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_event.h"

namespace zelvoria {

// `name` is one printable character (UTF-8, in code page 437), which gives a
// kText event, or a key name (case ignored): Enter, Esc, Tab, Backspace,
// Space, Up, Down, Left, Right, Home, End, Ins, Del, PgUp, PgDn, F1-F10,
// KP0-KP9, each with any of the prefixes Shift+, Ctrl+ and Alt+ (as
// "Ctrl+Shift+Right"), and Ctrl+X, Alt+X (X a letter). Named keys give
// kKeyDown events, except Space, which types a space; WheelUp and WheelDown
// give one step of the mouse wheel. Nothing for an unknown name.
std::optional<InputEvent> keyEventForName(std::string_view name);

// One press of the key `name` as a person makes it, one event per step: a
// key named with Shift+, Ctrl+ or Alt+ has those go down before it and up
// after it; Alt, Shift and Ctrl on their own are a press and release of that
// key (kModifiers events). Empty for an unknown name.
std::vector<InputEvent> keyPressForName(std::string_view name);

// The names above as a few lines of text for the runner's --help.
std::string keyNamesHelp();

}  // namespace zelvoria
