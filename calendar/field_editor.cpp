/*
 * Lets the user edit one line of text in place, by keyboard and mouse. EditField draws the text,
 * its filler and a cursor mark, waits in WaitInput, applies the key and starts over until a key
 * ends the entry. WaitInput reports one-character keys and ordinary clicks through key with code
 * 0, and extended keys through code. On return, key tells the caller how the entry ended, while
 * text and cursor hold the result.
 */
#include "calendar/field_editor.h"

#include <string_view>

#include "toolkit/fonts_and_speed.h"
#include "toolkit/sound_effects.h"

namespace zelvoria {

namespace {

// Hyphen and colon are included so that dates such as "MM-DD-YYYY" and times such as "HH:MM" can
// be typed.
constexpr std::string_view kDigitCharacters = "-0123456789:";
constexpr char kCursorMark = 24;  // an upward arrow

struct FieldLook {
  int text_colour, text_background, mark_colour;
};

FieldLook LookOf(int screen_kind, bool boxed) {
  const bool reminder = screen_kind == kReminderScreen;
  if (boxed) return {15, 3, reminder ? 8 : 12};
  return {reminder ? 8 : 4, 7, reminder ? 8 : 12};
}

// The reminder screen's button row: Esc, Alarm, Remind, Del.
void ButtonRowClick(int x, int y, std::string& key, int& code) {
  if (y < 7 || y > 25) return;
  if (x >= 53 && x <= 87) {
    key = kEscKey;
  } else if (x >= 93 && x <= 145) {
    code = 99;
  } else if (x >= 151 && x <= 209) {
    code = 97;
  } else if (x >= 215 && x <= 249) {
    code = 98;
  }
}

}  // namespace

// Blocks until a key or a fresh click arrives. A click replaces any key read in the same pass:
// button 1 acts as Enter, button 2 as Esc, and button 4 returns code 19.
void WaitInput(DorvaneState& state, std::string& key, int& code, int& mouse_x, int& mouse_y,
               int screen_kind, bool& clicked) {
  MouseServices& mouse = state.mouse;
  key.clear();
  code = 0;
  clicked = false;
  int buttons = 0;
  if (screen_kind != kReminderScreen) {
    state.machine.busyWait(state.DelayCount / 4);
    mouse.MouseRead(buttons, mouse_x, mouse_y);
  } else {
    // On the reminder screen the pointer is held inside the button row while waiting; the wider
    // limits return at the end.
    mouse.MouseLimits(53, 7, 249, 25);
    mouse.MouseMoveTo(53, 7);
  }
  mouse.MouseRead(buttons, mouse_x, mouse_y);
  if (buttons == 0) state.mouse_press_used = false;
  for (;;) {
    key = state.machine.inkey();
    mouse.MouseShow();
    mouse.MouseRead(buttons, mouse_x, mouse_y);
    // A button still held from the click that led here (a command button,
    // the box before) is not a new click.
    if (buttons == 0) state.mouse_press_used = false;
    // Treating a used button as not pressed makes one click count once, however long it is held.
    // The flag clears when a reading shows no button.
    if (state.mouse_press_used) buttons = 0;
    if (buttons != 0) state.mouse_press_used = true;
    if (buttons != 0) clicked = true;
    if (buttons == 1) key = kEnterKey;
    if (buttons == 2) key = kEscKey;
    if (buttons == 4) {
      code = 19;
      break;
    }
    if (key.size() == 1) break;
    if (key.size() == 2) {
      code = static_cast<uint8_t>(key[1]);
      if (code != 19) break;
      // Without a mouse the reminder screen underlines the R of "Remind":
      // Alt-R is then that button, the only way to it from the keyboard.
      if (screen_kind == kReminderScreen && !state.MouseAvailable) break;
      // Alt-R puts a lost mouse driver right and keeps waiting.
      mouse.MouseInit();
      // Left at 19, the code would go out with the next one-character key, and EditField would
      // take that key for Remind.
      code = 0;
    }
  }
  if (screen_kind == kReminderScreen) {
    mouse.MouseHide();
    mouse.MouseLimits(43, 3, 602, 340);
  }
}

// Needs a max_length of at least 1. The cursor is a character index, brought into the text on
// entry and handed back on return. Each exit selects Font8 again.
void EditField(DorvaneState& state, std::string& text, int max_length, int x, int y, int char_mode,
               int& cursor, int screen_kind, int /*unused*/, int boxed, int cursor_row,
               std::string& key, int& mouse_x, int& mouse_y) {
  PlanarDrawing& draw = state.draw;
  const bool is_boxed = boxed == 1;
  const bool reminder = screen_kind == kReminderScreen;
  const FieldLook look = LookOf(screen_kind, is_boxed);
  const std::string blank_line(static_cast<std::size_t>(max_length), ' ');
  const char filler = (char_mode == kBlankFillerMode || is_boxed) ? ' ' : '_';
  const std::string fillers(static_cast<std::size_t>(max_length), filler);
  const auto length = [&text] { return static_cast<int>(text.size()); };
  if (cursor < 0) cursor = 0;
  if (cursor > length()) cursor = length();
  // Kept so that the two undo keys, code 22 and character 21, can bring back the text as it was on
  // entry.
  const std::string start_text = text;
  bool insert = false;
  state.mouse.MouseHide();

  const auto draw_mark = [&] {
    // Characters are 8 pixels wide, so these ten blanks also clear four places to the left of the
    // field.
    if (is_boxed) draw.TextAt("          ", x - 32, cursor_row, look.mark_colour, 7);
    draw.TextAt(blank_line, x, cursor_row, look.mark_colour, 7);
    draw.TextAt(std::string_view(&kCursorMark, 1), x + 8 * cursor, cursor_row, 15, 7);
  };

  for (;;) {
    // Typing the last place of a full field lands here: with max_length 5 the cursor reaches 5,
    // the sound plays and the cursor goes back to 4, where the next character overwrites the last
    // one.
    if (cursor >= max_length) {
      PlayEffect(state.machine, state.sound, 2);
      cursor = max_length - 1;
    }
    // The text, then the filler up to the field's width.
    draw.TextAt((text + fillers).substr(0, static_cast<std::size_t>(max_length)), x, y,
                look.text_colour, look.text_background);
    draw_mark();

    int code = 0;
    // Repeats only for extended keys without a meaning here; a handled one leaves this loop so
    // that the field is redrawn.
    for (;;) {
      if (reminder) state.mouse.MouseShow();
      bool clicked = false;
      WaitInput(state, key, code, mouse_x, mouse_y, screen_kind, clicked);
      if (reminder && clicked) ButtonRowClick(mouse_x, mouse_y, key, code);
      if (code == 0) break;
      // Codes that end the entry or change the field leave this wait.
      switch (code) {
        // 99, 97 and 98 come from ButtonRowClick, while 30, 19 and 32 come from WaitInput; each
        // pair ends the entry with the same key.
        case 99:
        case 30:
          key = kAlarmKey;
          return Font8(state.machine);
        case 97:
        case 19:
          key = kRemindKey;
          return Font8(state.machine);
        case 98:
        case 32:
          key = kEraseKey;
          return Font8(state.machine);
        case 72:
          key = kUpKey;
          return Font8(state.machine);
        case 80:
          key = kDownKey;
          return Font8(state.machine);
        case 75:
          // In a boxed field, Left at the first place ends the entry with a key of its own;
          // elsewhere the cursor just stays at 0.
          if (is_boxed && cursor <= 0) {
            key = kBackUpKey;
            return Font8(state.machine);
          }
          if (cursor > 0) --cursor;
          break;
        case 77:
          // Stops right behind the last character, so moving the cursor cannot open a gap in the
          // text.
          if (cursor < length()) ++cursor;
          break;
        case 71:
        case 115:
          cursor = 0;
          break;
        case 79:
        case 116:
          cursor = length();
          break;
        case 46:
          text.clear();
          cursor = 0;
          break;
        case 22:
          text = start_text;
          cursor = length();
          break;
        case 82:
          insert = !insert;
          break;
        case 83:
          if (cursor < length()) text.erase(static_cast<std::size_t>(cursor), 1);
          break;
        default:
          continue;  // any other extended key: wait again
      }
      break;
    }

    if (code == 0) {
      const char c = key.empty() ? '\0' : key[0];
      if (c == 8) {
        if (cursor > 0) {
          text.erase(static_cast<std::size_t>(cursor - 1), 1);
          --cursor;
        }
      } else if (c == 9) {
        if (is_boxed) {
          key = kEnterKey;
          return Font8(state.machine);
        }
      } else if (c == 13 || c == 27) {
        // Key stays as it was read, and Esc does not bring back the old text; the caller has to
        // tell the two apart by key.
        return Font8(state.machine);
      } else if (c == 21) {
        text = start_text;
        cursor = length();
      } else if (c == 25) {
        text.clear();
        cursor = 0;
      } else if (c == 11 || c == 12) {
        // Ctrl+K and Ctrl+L do nothing here.
      } else if (char_mode == kDigitsMode && kDigitCharacters.find(c) == std::string_view::npos) {
        PlayEffect(state.machine, state.sound, 2);
      } else if (!insert || length() < max_length) {
        if (insert) {
          text.insert(static_cast<std::size_t>(cursor), 1, c);
        } else if (cursor < length()) {
          text[static_cast<std::size_t>(cursor)] = c;
        } else {
          text.push_back(c);
        }
        ++cursor;
      }
    }
    if (cursor < 0) cursor = 0;
    if (length() < cursor) text.resize(static_cast<std::size_t>(cursor), ' ');
  }
}

}  // namespace zelvoria
