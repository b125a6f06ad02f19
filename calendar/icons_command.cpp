// The Icons command: a panel with every icon design, the design number for
// all icons, and 19 for the decorative border switch.
#include "calendar/calendar_files.h"
#include "calendar/calendar_panels.h"
#include "calendar/calendar_well.h"
#include "calendar/calendar_startup.h"
#include "calendar/command_buttons.h"
#include "calendar/field_editor.h"
#include "calendar/icon_keys.h"
#include "calendar/month_view.h"
#include "calendar/screen_commands.h"
#include "platform/video/display.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {
namespace {

// Also the highest number AskDesign accepts; the icon designs themselves are 1 to 18.
constexpr int kBorderSwitch = 19;

struct CharacterSample {
  const char* text;
  int x, y, colour;
};

void DrawIconPanel(DorvaneState& state) {
  PlanarDrawing& draw = state.draw;
  CalendarWell(state.draw, 260, 50, 435, 310, 7);
  BevelPanel(draw, 284, 73, 409, 94, 15, 8, 0);
  draw.TextAt("Reminder Icons", 292, 81, 7, 0);
  for (int n = 1; n <= 9; ++n) {
    // Rows are 15 pixels apart: numbers 1 and 10 stand at y 110, numbers 9 and 18 at y 230.
    const int y = 110 + 15 * (n - 1);
    draw.TextAt(std::to_string(n) + ".", 302, y, 14, 7);
    draw.TextAt(std::to_string(n + 9) + ".", 354, y, 14, 7);
  }
  for (int k = 0; k < 3; ++k) {
    const int y = 108 + 16 * k;
    DrawReminderIcon(state, 320, y, 330, y + 10, 1 + k);
    DrawReminderIcon(state, 380, y, 390, y + 10, 10 + k);
  }
  // DrawReminderIcon ends with the 16-line font selected, so the 8x8 font is chosen again before
  // any text is drawn.
  Font8(state.machine);
  // Designs 4-9 and 13-17 are single characters, listed here apart from the table in
  // DrawReminderIcon; a changed character has to be changed in both.
  static constexpr CharacterSample kSamples[] = {
      {"\x01", 323, 155, 8}, {"\x03", 323, 170, 4}, {"r", 323, 186, 8},    {"\x04", 323, 200, 15},
      {"\x05", 323, 214, 2}, {"\x06", 323, 229, 0}, {"x", 383, 155, 8},    {"\xfb", 383, 170, 14},
      {"R", 383, 186, 8},    {"\x0f", 383, 200, 5}, {"\x0d", 383, 214, 4},
  };
  for (const CharacterSample& sample : kSamples) {
    draw.TextAt(sample.text, sample.x, sample.y, sample.colour, 7);
  }
  DrawReminderIcon(state, 380, 229, 390, 239, 18);
  Font8(state.machine);
  draw.TextAt("19.", 294, 244, 14, 7);
  draw.TextAt("Borders", 322, 244, 9, 7);
  draw.TextAt("Select (1-19)", 297, 276, 15, 7);
}

// The typed number, or -1 for an empty entry.
int AskDesign(DorvaneState& state) {
  for (;;) {
    std::string text;
    std::string key;
    int cursor = 0, mouse_x = 0, mouse_y = 0;
    EditField(state, text, 2, 338, 256, kDigitsMode, cursor, 0, 0, 0, 265, key, mouse_x, mouse_y);
    state.mouse.MouseHide();
    if (TrimRight(text).empty()) return -1;
    const int design = FieldNumber(text);
    // A number above 19 starts a new, empty entry: 25 is asked for again, 12 is returned.
    if (design <= kBorderSwitch) return design;
  }
}

}  // namespace

void IconsCommand(DorvaneState& state) {
  // Saved before PressButton draws, so the restored screen shows the button unpressed.
  SaveShownScreen(state);
  int buttons = 0, remembered_x = 0, remembered_y = 0;
  state.mouse.MouseRead(buttons, remembered_x, remembered_y);
  PressButton(state, *ButtonOf(kIconsCommand));
  DrawIconPanel(state);
  const int design = AskDesign(state);
  bool redrawn = false;
  if (design == kBorderSwitch) {
    // On a DOS error the message is shown and `redrawn` stays false, so the saved screen still
    // comes back.
    if (SwitchBorders(state) != 0) {
      ShowNotKept(state, "The border switch");
    } else {
      // No time of day reads 25:00, so the remembered text cannot equal the current time once the
      // screen has been cleared.
      state.last_clock_minutes = "25:00";
      state.machine.display().clear();
      RedrawAll(state);
      redrawn = true;
    }
  } else if (design >= 0) {
    if (StoreIconStyle(state, design) != 0) ShowNotKept(state, "The icon design");
  }
  // After the full redraw the saved screen is out of date.
  if (!redrawn) RestoreShownScreen(state);
  // The position read on entry is set after the reset, so the reset cannot undo it.
  state.mouse.MouseReset();
  state.mouse.MouseMoveTo(remembered_x, remembered_y);
  Font16(state.machine);
}

}  // namespace zelvoria
