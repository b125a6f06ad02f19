#include "platform/sdl/sdl_input.h"

#include "platform/cp437_text.h"
#include "platform/sdl/integer_layout.h"

namespace zelvoria {
namespace {

bool isKeypadKey(HostKey key) {
  return key >= HostKey::kKp0 && key <= HostKey::kKpDivide;
}

// Keys that type a character; they are keys only while Ctrl or Alt is held.
bool isTypingKey(HostKey key) {
  return key >= HostKey::kA && key <= HostKey::kSpace;
}

bool isModifierKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
      return true;
    default:
      return false;
  }
}

uint8_t modifierBits(Uint16 mod, bool alt) {
  uint8_t bits = 0;
  if (mod & KMOD_SHIFT) bits |= kModShift;
  if (mod & KMOD_CTRL) bits |= kModCtrl;
  if (alt) bits |= kModAlt;
  return bits;
}

}  // namespace

HostKey hostKeyForScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<HostKey>(static_cast<int>(HostKey::kA) + (code - SDL_SCANCODE_A));
  }
  // SDL numbers the digit row 1, 2, ... 9, 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    return static_cast<HostKey>(static_cast<int>(HostKey::k1) + (code - SDL_SCANCODE_1));
  }
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) {
    return static_cast<HostKey>(static_cast<int>(HostKey::kF1) + (code - SDL_SCANCODE_F1));
  }
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) {
    return static_cast<HostKey>(static_cast<int>(HostKey::kKp1) + (code - SDL_SCANCODE_KP_1));
  }
  switch (code) {
    case SDL_SCANCODE_0:
      return HostKey::k0;
    case SDL_SCANCODE_MINUS:
      return HostKey::kMinus;
    case SDL_SCANCODE_EQUALS:
      return HostKey::kEquals;
    case SDL_SCANCODE_LEFTBRACKET:
      return HostKey::kLeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
      return HostKey::kRightBracket;
    case SDL_SCANCODE_BACKSLASH:
      return HostKey::kBackslash;
    case SDL_SCANCODE_SEMICOLON:
      return HostKey::kSemicolon;
    case SDL_SCANCODE_APOSTROPHE:
      return HostKey::kApostrophe;
    case SDL_SCANCODE_GRAVE:
      return HostKey::kGrave;
    case SDL_SCANCODE_COMMA:
      return HostKey::kComma;
    case SDL_SCANCODE_PERIOD:
      return HostKey::kPeriod;
    case SDL_SCANCODE_SLASH:
      return HostKey::kSlash;
    case SDL_SCANCODE_SPACE:
      return HostKey::kSpace;
    case SDL_SCANCODE_RETURN:
      return HostKey::kEnter;
    case SDL_SCANCODE_ESCAPE:
      return HostKey::kEscape;
    case SDL_SCANCODE_TAB:
      return HostKey::kTab;
    case SDL_SCANCODE_BACKSPACE:
      return HostKey::kBackspace;
    case SDL_SCANCODE_UP:
      return HostKey::kUp;
    case SDL_SCANCODE_DOWN:
      return HostKey::kDown;
    case SDL_SCANCODE_LEFT:
      return HostKey::kLeft;
    case SDL_SCANCODE_RIGHT:
      return HostKey::kRight;
    case SDL_SCANCODE_HOME:
      return HostKey::kHome;
    case SDL_SCANCODE_END:
      return HostKey::kEnd;
    case SDL_SCANCODE_INSERT:
      return HostKey::kInsert;
    case SDL_SCANCODE_DELETE:
      return HostKey::kDelete;
    case SDL_SCANCODE_PAGEUP:
      return HostKey::kPageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return HostKey::kPageDown;
    case SDL_SCANCODE_KP_0:
      return HostKey::kKp0;
    case SDL_SCANCODE_KP_PERIOD:
      return HostKey::kKpPeriod;
    case SDL_SCANCODE_KP_ENTER:
      return HostKey::kKpEnter;
    case SDL_SCANCODE_KP_PLUS:
      return HostKey::kKpPlus;
    case SDL_SCANCODE_KP_MINUS:
      return HostKey::kKpMinus;
    case SDL_SCANCODE_KP_MULTIPLY:
      return HostKey::kKpMultiply;
    case SDL_SCANCODE_KP_DIVIDE:
      return HostKey::kKpDivide;
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return HostKey::kNumLock;
    case SDL_SCANCODE_PAUSE:
      return HostKey::kPause;
    default:
      return HostKey::kNone;
  }
}

void SdlInputTranslator::setGeometry(int window_w, int window_h, int output_w, int output_h,
                                     bool integer_scaling) {
  window_w_ = std::max(window_w, 1);
  window_h_ = std::max(window_h, 1);
  layout_ = layoutPictureFor(integer_scaling, output_w, output_h);
  output_per_window_x_ = static_cast<double>(std::max(output_w, 1)) / window_w_;
  output_per_window_y_ = static_cast<double>(std::max(output_h, 1)) / window_h_;
}

void SdlInputTranslator::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_KEYDOWN:
      keyDown(event.key, out);
      break;
    case SDL_KEYUP:
      if (isModifierKey(event.key.keysym.scancode)) modifiersHeld(event.key, out);
      break;
    case SDL_WINDOWEVENT:
      // Losing the keyboard, SDL lets the held keys go up first; the program
      // learns that keys go elsewhere now (Alt+Tab is no lone Alt). Coming
      // back, SDL may report the keys still held as going down: they were
      // pressed elsewhere, which a press of no key tells the program.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        InputEvent lost;
        lost.type = InputEvent::Type::kFocusLost;
        out.push_back(lost);
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        InputEvent back;
        back.type = InputEvent::Type::kKeyDown;
        out.push_back(back);
      }
      break;
    case SDL_TEXTINPUT:
      text(event.text.text, out);
      break;
    case SDL_MOUSEMOTION:
      pointerAt(event.motion.x, event.motion.y, out);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      uint8_t button = 0;
      if (event.button.button == SDL_BUTTON_LEFT) button = 1;
      if (event.button.button == SDL_BUTTON_RIGHT) button = 2;
      if (event.button.button == SDL_BUTTON_MIDDLE) button = 4;
      if (button == 0) break;
      pointerAt(event.button.x, event.button.y, out);
      InputEvent change;
      change.type = InputEvent::Type::kMouseButton;
      change.button = button;
      change.pressed = event.type == SDL_MOUSEBUTTONDOWN;
      out.push_back(change);
      break;
    }
    case SDL_MOUSEWHEEL: {
      // SDL counts away from the user; the machine counts toward.
      const Sint32 steps =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? event.wheel.y : -event.wheel.y;
      if (steps == 0) break;
      InputEvent wheel;
      wheel.type = InputEvent::Type::kMouseWheel;
      wheel.y = static_cast<int16_t>(std::clamp(steps, -127, 127));
      out.push_back(wheel);
      break;
    }
    default:
      break;
  }
}

void SdlInputTranslator::keyDown(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
  if (isModifierKey(key.keysym.scancode)) {
    if (key.repeat == 0) modifiersHeld(key, out);
    return;
  }
  drop_text_ = false;
  const HostKey host_key = hostKeyForScancode(key.keysym.scancode);
  const Uint16 mod = key.keysym.mod;
  InputEvent event;
  event.type = InputEvent::Type::kKeyDown;
  event.key = host_key;
  if (host_key == HostKey::kNone) {
    // A key the machine lacks (F12, the Windows key) is still a press.
    event.mods = modifierBits(mod, (mod & KMOD_ALT) != 0);
    out.push_back(event);
    return;
  }
  if (isTypingKey(host_key)) {
    // Right Alt is AltGr on most layouts (and AltGr is Ctrl+Alt on some
    // systems): it types characters, so a chord needs the left Alt or Ctrl
    // without it.
    const bool alt = (mod & KMOD_LALT) != 0;
    const bool altgr = (mod & KMOD_RALT) != 0;
    if (altgr || !(alt || (mod & KMOD_CTRL))) return;  // the character comes as text
    event.mods = modifierBits(mod, alt);
    drop_text_ = true;
  } else {
    event.mods = modifierBits(mod, (mod & KMOD_ALT) != 0);
    drop_text_ = isKeypadKey(host_key);
  }
  out.push_back(event);
}

// SDL gives the modifiers as they are after the key went down or up.
void SdlInputTranslator::modifiersHeld(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
  InputEvent event;
  event.type = InputEvent::Type::kModifiers;
  event.mods = modifierBits(key.keysym.mod, (key.keysym.mod & KMOD_ALT) != 0);
  out.push_back(event);
}

void SdlInputTranslator::text(const char* utf8, std::vector<InputEvent>& out) {
  if (drop_text_) {
    drop_text_ = false;
    return;
  }
  for (unsigned char character : utf8ToCp437(utf8)) {
    InputEvent event;
    event.type = InputEvent::Type::kText;
    event.text = character;
    out.push_back(event);
  }
}

void SdlInputTranslator::pointerAt(int window_x, int window_y, std::vector<InputEvent>& out) {
  // The centre of the window unit under the pointer, in output pixels.
  const double out_x = (window_x + 0.5) * output_per_window_x_;
  const double out_y = (window_y + 0.5) * output_per_window_y_;
  const ScreenPoint point = outputToScreen(out_x, out_y, layout_.target);
  if (point.x == last_x_ && point.y == last_y_) return;
  last_x_ = point.x;
  last_y_ = point.y;
  InputEvent event;
  event.type = InputEvent::Type::kMouseMove;
  event.x = static_cast<int16_t>(point.x);
  event.y = static_cast<int16_t>(point.y);
  out.push_back(event);
}

}  // namespace zelvoria
