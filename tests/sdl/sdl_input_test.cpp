/*
 * Checks how SDL keyboard, text, mouse and window events become the machine's input events. Small
 * builders make zeroed SDL events with just the fields a case needs, and a translator appends what
 * it makes of them to a vector that is compared in order. The translator keeps state between
 * calls, such as the last mouse position and the text a key press has claimed, so the order of
 * events within a case matters and each case or mouse test starts with a new one. Mouse tests set
 * the geometry before sending any motion.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/sdl_input.h"

namespace zelvoria {
namespace {

using Type = InputEvent::Type;

SDL_Event keyDown(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = code;
  event.key.keysym.mod = mod;
  return event;
}

SDL_Event textInput(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // Copies at most one byte less than SDL's fixed array holds; the zeroed event supplies the
  // terminator even when the text is cut.
  std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
  return event;
}

SDL_Event motion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event button(Uint8 which, bool down, int x, int y) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

TEST(SdlKeys, ScancodesOfTheMainBlockAndSpecialKeys) {
  for (int i = 0; i < 26; ++i) {
    // Adding i on both sides relies on SDL's letter scancodes and HostKey's letters each being
    // consecutive from A to Z, so inserting a value among HostKey's letters breaks this loop.
    EXPECT_EQ(hostKeyForScancode(static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)),
              static_cast<HostKey>(static_cast<int>(HostKey::kA) + i));
  }
  // Digits are tested at both ends because 0 comes after 9 in SDL's scancodes, not before 1. F11
  // and the left GUI key stand for keys without a counterpart, which must give kNone.
  const std::vector<std::pair<SDL_Scancode, HostKey>> cases = {
      {SDL_SCANCODE_1, HostKey::k1},
      {SDL_SCANCODE_9, HostKey::k9},
      {SDL_SCANCODE_0, HostKey::k0},
      {SDL_SCANCODE_F1, HostKey::kF1},
      {SDL_SCANCODE_F10, HostKey::kF10},
      {SDL_SCANCODE_F11, HostKey::kNone},
      {SDL_SCANCODE_KP_0, HostKey::kKp0},
      {SDL_SCANCODE_KP_1, HostKey::kKp1},
      {SDL_SCANCODE_KP_9, HostKey::kKp9},
      {SDL_SCANCODE_KP_ENTER, HostKey::kKpEnter},
      {SDL_SCANCODE_KP_PERIOD, HostKey::kKpPeriod},
      {SDL_SCANCODE_NUMLOCKCLEAR, HostKey::kNumLock},
      {SDL_SCANCODE_RETURN, HostKey::kEnter},
      {SDL_SCANCODE_ESCAPE, HostKey::kEscape},
      {SDL_SCANCODE_PAGEDOWN, HostKey::kPageDown},
      {SDL_SCANCODE_INSERT, HostKey::kInsert},
      {SDL_SCANCODE_GRAVE, HostKey::kGrave},
      {SDL_SCANCODE_LGUI, HostKey::kNone},
  };
  for (const auto& [code, key] : cases) EXPECT_EQ(hostKeyForScancode(code), key) << code;
}

struct KeyCase {
  const char* name;
  std::vector<SDL_Event> sdl;
  std::vector<InputEvent> expected;
};

// Fields not set here keep InputEvent's defaults, and the comparison includes text, so a
// translated key press must leave its text at the default too.
InputEvent keyEvent(HostKey key, uint8_t mods = 0) {
  InputEvent event;
  event.type = Type::kKeyDown;
  event.key = key;
  event.mods = mods;
  return event;
}

// The character is one byte of the machine's code page, not UTF-8: the two bytes C3 A9 of an
// accented e are expected as the single byte 0x82.
InputEvent textEvent(uint8_t character) {
  InputEvent event;
  event.type = Type::kText;
  event.text = character;
  return event;
}

// Each case's SDL events through a fresh translator give its machine events.
void ExpectTranslations(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    SdlInputTranslator translator;
    std::vector<InputEvent> out;
    for (const SDL_Event& event : c.sdl) translator.translate(event, out);
    // Stops before the loop below could index past the shorter list. It leaves the whole function,
    // so the cases after a wrong count don't run.
    ASSERT_EQ(out.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].type, c.expected[i].type) << c.name;
      EXPECT_EQ(out[i].key, c.expected[i].key) << c.name;
      EXPECT_EQ(out[i].mods, c.expected[i].mods) << c.name;
      EXPECT_EQ(out[i].text, c.expected[i].text) << c.name;
    }
  }
}

TEST(SdlKeys, TextFromTextInputKeysFromScancodes) {
  // A key that types gives nothing on its press; its character comes with the text event, which is
  // why scancode Y with text "z" yields z. With Ctrl or Alt the press itself is the event and
  // Alt's text is dropped, but right Alt, alone or with Ctrl, still types. Keypad presses are keys
  // and swallow the text that follows. That claim must end at the next press: after a keypad 1
  // without text, the b typed next has to get through.
  const std::vector<KeyCase> cases = {
      {"plain letter", {keyDown(SDL_SCANCODE_A), textInput("a")}, {textEvent('a')}},
      {"shifted letter", {keyDown(SDL_SCANCODE_A, KMOD_LSHIFT), textInput("A")}, {textEvent('A')}},
      {"other layout", {keyDown(SDL_SCANCODE_Y), textInput("z")}, {textEvent('z')}},
      {"accented", {keyDown(SDL_SCANCODE_2), textInput("\xC3\xA9")}, {textEvent(0x82)}},
      {"not in the code page", {keyDown(SDL_SCANCODE_E), textInput("\xE2\x82\xAC")}, {}},
      {"Ctrl+C", {keyDown(SDL_SCANCODE_C, KMOD_LCTRL)}, {keyEvent(HostKey::kC, kModCtrl)}},
      {"Alt+X drops its text",
       {keyDown(SDL_SCANCODE_X, KMOD_LALT), textInput("x")},
       {keyEvent(HostKey::kX, kModAlt)}},
      {"AltGr types", {keyDown(SDL_SCANCODE_Q, KMOD_RALT), textInput("@")}, {textEvent('@')}},
      {"AltGr as Ctrl+Alt types",
       {keyDown(SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_RALT), textInput("@")},
       {textEvent('@')}},
      {"keypad digit never text",
       {keyDown(SDL_SCANCODE_KP_5), textInput("5")},
       {keyEvent(HostKey::kKp5)}},
      {"keypad repeat",
       {keyDown(SDL_SCANCODE_KP_8), textInput("8"), keyDown(SDL_SCANCODE_KP_8), textInput("8")},
       {keyEvent(HostKey::kKp8), keyEvent(HostKey::kKp8)}},
      {"keypad without text, then a letter",
       {keyDown(SDL_SCANCODE_KP_1), keyDown(SDL_SCANCODE_B), textInput("b")},
       {keyEvent(HostKey::kKp1), textEvent('b')}},
      {"Enter", {keyDown(SDL_SCANCODE_RETURN)}, {keyEvent(HostKey::kEnter)}},
      {"Shift+Tab", {keyDown(SDL_SCANCODE_TAB, KMOD_LSHIFT)}, {keyEvent(HostKey::kTab, kModShift)}},
      {"Ctrl+Left", {keyDown(SDL_SCANCODE_LEFT, KMOD_RCTRL)}, {keyEvent(HostKey::kLeft, kModCtrl)}},
      {"Alt+F4", {keyDown(SDL_SCANCODE_F4, KMOD_RALT)}, {keyEvent(HostKey::kF4, kModAlt)}},
      {"Num Lock", {keyDown(SDL_SCANCODE_NUMLOCKCLEAR)}, {keyEvent(HostKey::kNumLock)}},
      {"unknown key is a press of none", {keyDown(SDL_SCANCODE_F12)}, {keyEvent(HostKey::kNone)}},
      {"space is text", {keyDown(SDL_SCANCODE_SPACE), textInput(" ")}, {textEvent(' ')}},
      {"composed text", {textInput("ab")}, {textEvent('a'), textEvent('b')}},
  };
  ExpectTranslations(cases);
}

// The default of no modifiers suits letting go of the last one held; a case that still holds
// another must pass it.
SDL_Event keyUp(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
  SDL_Event event = keyDown(code, mod);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  return event;
}

// The mods are the full set still down, not the key that changed, so letting go of the last
// modifier is expected as held(0).
InputEvent held(uint8_t mods) {
  InputEvent event;
  event.type = Type::kModifiers;
  event.mods = mods;
  return event;
}

// SDL's mod field is the state after the key went down or up.
TEST(SdlKeys, ModifierKeysReportWhatIsHeld) {
  // SDL marks auto-repeat with a nonzero repeat field. The modifiers are unchanged by it, so a
  // second report would be a duplicate.
  SDL_Event repeat = keyDown(SDL_SCANCODE_LALT, KMOD_LALT);
  repeat.key.repeat = 1;
  SDL_Event focus_lost{};
  focus_lost.type = SDL_WINDOWEVENT;
  focus_lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  InputEvent lost;
  lost.type = Type::kFocusLost;
  SDL_Event focus_gained = focus_lost;
  focus_gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  // Left and right keys share one bit. Unlike in the text cases, Ctrl with right Alt is reported
  // here as both modifiers. Gaining the focus gives a press of kNone ahead of the Alt report,
  // while losing it gives kFocusLost after Alt has been released.
  const std::vector<KeyCase> cases = {
      {"left Alt down, up",
       {keyDown(SDL_SCANCODE_LALT, KMOD_LALT), keyUp(SDL_SCANCODE_LALT)},
       {held(kModAlt), held(0)}},
      {"right Alt", {keyDown(SDL_SCANCODE_RALT, KMOD_RALT)}, {held(kModAlt)}},
      {"held Alt repeats nothing",
       {keyDown(SDL_SCANCODE_LALT, KMOD_LALT), repeat},
       {held(kModAlt)}},
      {"Shift, then Ctrl with it",
       {keyDown(SDL_SCANCODE_RSHIFT, KMOD_RSHIFT),
        keyDown(SDL_SCANCODE_LCTRL, KMOD_RSHIFT | KMOD_LCTRL),
        keyUp(SDL_SCANCODE_RSHIFT, KMOD_LCTRL)},
       {held(kModShift), held(kModShift | kModCtrl), held(kModCtrl)}},
      {"AltGr as Ctrl and right Alt",
       {keyDown(SDL_SCANCODE_LCTRL, KMOD_LCTRL),
        keyDown(SDL_SCANCODE_RALT, KMOD_LCTRL | KMOD_RALT)},
       {held(kModCtrl), held(kModCtrl | kModAlt)}},
      {"Alt+Tab away: SDL lets Alt go, then the focus",
       {keyDown(SDL_SCANCODE_LALT, KMOD_LALT), keyUp(SDL_SCANCODE_LALT), focus_lost},
       {held(kModAlt), held(0), lost}},
      {"Alt+Tab back: Alt held comes with a press of no key",
       {focus_gained, keyDown(SDL_SCANCODE_LALT, KMOD_LALT)},
       {keyEvent(HostKey::kNone), held(kModAlt)}},
      {"other keys go up unseen", {keyUp(SDL_SCANCODE_A), keyUp(SDL_SCANCODE_RETURN)}, {}},
  };
  ExpectTranslations(cases);
}

TEST(SdlMouse, HiDpiWindowMapsOntoTheScreen) {
  SdlInputTranslator translator;
  // The window size comes first, then the output size in pixels; mouse positions arrive in window
  // units and must be scaled by the ratio of the two.
  translator.setGeometry(960, 720, 1920, 1440);  // two output pixels per window unit
  std::vector<InputEvent> out;
  // Window (480, 360) is output (960, 720). The 1920x1440 picture shows 640x350 pixels, so x is
  // 960 / 3 = 320 and y is 720 * 350 / 1440 = 175.
  translator.translate(motion(480, 360), out);
  translator.translate(motion(0, 0), out);
  // The last window unit must stay on the last screen pixel, 639 and 349, and not step to 640 or
  // 350.
  translator.translate(motion(959, 719), out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].type, Type::kMouseMove);
  EXPECT_EQ(out[0].x, 320);
  EXPECT_EQ(out[0].y, 175);
  EXPECT_EQ(out[1].x, 0);
  EXPECT_EQ(out[1].y, 0);
  EXPECT_EQ(out[2].x, 639);
  EXPECT_EQ(out[2].y, 349);
}

TEST(SdlMouse, LetterboxRemovedAndClamped) {
  SdlInputTranslator translator;
  // A 4:3 picture 720 high is 960 wide, which leaves (1200 - 960) / 2 = 120 on either side.
  translator.setGeometry(1200, 720, 1200, 720);  // picture at x 120..1079
  std::vector<InputEvent> out;
  // Left of the picture, so x clamps to 0. Row 10 gives 10 * 350 / 720 = 4.86 and is expected as
  // 5, so plain truncation would fail here.
  translator.translate(motion(50, 10), out);
  translator.translate(motion(1150, 700), out);
  translator.translate(motion(120, 0), out);
  translator.translate(motion(120, 1), out);  // same screen pixel: nothing new
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].x, 0);
  EXPECT_EQ(out[0].y, 5);
  EXPECT_EQ(out[1].x, 639);
  EXPECT_EQ(out[1].y, 340);
  EXPECT_EQ(out[2].x, 0);
  EXPECT_EQ(out[2].y, 0);
}

TEST(SdlMouse, ButtonsCarryTheirPosition) {
  SdlInputTranslator translator;
  // The picture fills this window: x maps one to one, while y shrinks by 350 / 480, taking 100 to
  // 73.
  translator.setGeometry(640, 480, 640, 480);
  std::vector<InputEvent> out;
  translator.translate(motion(100, 100), out);
  // The pointer is already here, so the press adds no move of its own.
  translator.translate(button(SDL_BUTTON_LEFT, true, 100, 100), out);
  translator.translate(button(SDL_BUTTON_RIGHT, true, 200, 100), out);
  translator.translate(button(SDL_BUTTON_MIDDLE, false, 200, 100), out);
  // Extra buttons are ignored along with their position: there is no move to (300, 300), and the
  // count stays at five.
  translator.translate(button(SDL_BUTTON_X1, true, 300, 300), out);
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[1].type, Type::kMouseButton);
  EXPECT_EQ(out[1].button, 1);
  EXPECT_TRUE(out[1].pressed);
  EXPECT_EQ(out[2].type, Type::kMouseMove);  // moved before the right press
  EXPECT_EQ(out[2].x, 200);
  EXPECT_EQ(out[2].y, 73);
  EXPECT_EQ(out[3].button, 2);
  // Buttons are bit values, 1 left, 2 right and 4 middle, unlike SDL's own numbering, where middle
  // is 2 and right is 3.
  EXPECT_EQ(out[4].button, 4);
  EXPECT_FALSE(out[4].pressed);
}

}  // namespace
}  // namespace zelvoria
