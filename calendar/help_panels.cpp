// The help screen, the key legend and the credit panel.
#include "calendar/help_panels.h"

#include "calendar/calendar_panels.h"
#include "calendar/calendar_well.h"
#include "calendar/field_editor.h"
#include "calendar/screen_commands.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {

// The table is built on the first call and kept for the whole run. Each highlight's x is an
// absolute pixel position, counted in 8-pixel characters from kHelpTextX: in "The Calendar" the
// second word begins at column 4, so 90 + 4 * 8 = 122. When a line's text changes, the x of its
// highlights has to be worked out again.
std::span<const HelpLine> HelpLines() {
  static const std::vector<HelpLine> lines = {
      {30, "The Calendar will always start and hi-light the", 8, {{"Calendar", 122, 9}}},
      {40, "day that it is. If you change years or months, you", 8, {}},
      {50, "can always click on TODAY to return to today's date.", 8, {{"TODAY", 250, 14}}},
      {70, "You can go forward and backward years or months", 8, {}},
      {80,
       "by clicking on [ - Year ] for minus and [ + Year ] for",
       8,
       {{"- Year", 226, 14}, {"+ Year", 426, 14}}},
      {90, "plus. Same as above for months.", 8, {}},
      {110, "To go directly to a certain date, click on [ GOTO ] and", 8, {{"GOTO", 450, 14}}},
      {120, "enter the Month and the Year ONLY. Use the Hyphen!", 8, {}},
      {130, "Example: MM-YYYY  =  02-1994  = Feb, 1994", 8, {}},
      {150, "Search: Will search for any word or number.", 8, {{"Search", 90, 14}}},
      {170, "Reminders: With reminders, you can enter a note to", 8, {{"Reminders", 90, 14}}},
      {180, "yourself about Appointments, Birthdays, Anniversaries,", 8, {}},
      {190, "etc...  A reminder ICON will pop-up on the date that", 8, {}},
      {200, "you entered. Just click on the day that you want.", 8, {}},
      {220, "Quotes: Each day can start with a new quote! Just click", 8, {{"Quotes", 90, 14}}},
      {230, "on the word [ Quotes ] to enter a new one.", 8, {}},
      {250, "Notes: Enter a different Foot Note for each month.", 8, {{"Notes", 90, 14}}},
      {270, "In Alarm, & GOTO, use the ENTER key to move to next box.", 9, {}},
      {290, "To EXIT the Calendar, just click on [ Esc ] or press", 8, {{"Esc", 394, 14}}},
      {300, "[ Esc ].", 8, {{"Esc", 106, 14}}},
      {318, "Click ANY Mouse Button to EXIT", 15, {}},
  };
  // The span points into the static vector, so it stays valid after the return; a local vector
  // would leave it dangling.
  return lines;
}

// Saves the screen before painting, holds the program in WaitInput until a key or button comes,
// then puts the saved screen back. What was pressed, and where, is dropped.
void ShowHelp(DorvaneState& state) {
  PlanarDrawing& draw = state.draw;
  SaveShownScreen(state);
  WindowFrame(draw, 70, 10, 565, 329, 7);
  BevelPanel(draw, 500, 20, 550, 40, 15, 8, 0);
  draw.TextAt("Help", 511, 26, 2, 0);
  for (const HelpLine& line : HelpLines()) {
    draw.TextAt(line.text, kHelpTextX, line.y, line.colour, 7);
    for (const HelpHighlight& word : line.highlights) {
      draw.TextAt(word.word, word.x, line.y, word.colour, 7);
    }
  }
  std::string key;
  int code = 0, x = 0, y = 0;
  bool clicked = false;
  WaitInput(state, key, code, x, y, 0, clicked);
  state.mouse.MouseHide();
  RestoreShownScreen(state);
  state.mouse.MouseShow();
}

// Only paints: it neither saves the screen nor waits, so removing the panel is left to the caller,
// unlike with ShowHelp and ShowCredits.
void ShowKeys(DorvaneState& state) {
  PlanarDrawing& draw = state.draw;
  CalendarWell(state.draw, 90, 70, 225, 212, 7);
  BevelPanel(draw, 108, 88, 206, 104, 15, 8, 0);
  draw.TextAt("Keys to use", 115, 92, 7, 0);
  draw.TextAt("Space  \x1b \x1a", 118, 115, 14, 7);
  draw.TextAt("Home   End", 118, 130, 15, 7);
  draw.TextAt("Del    Ins", 118, 145, 8, 7);
  draw.TextAt("Enter  Esc", 118, 160, 2, 7);
  draw.TextAt("Alt-C   \x1b", 118, 175, 5, 7);
  // The corner piece stands one pixel higher and overlaps the end of the arrow just drawn, which
  // joins the two into an Enter-key sign.
  draw.TextAt("\xd9", 189, 174, 5, 7);
  draw.TextAt("Mouse", 138, 190, 9, 7);
}

// Ended by time, not by input: the panel stays for two seconds and the saved screen replaces it.
// The pointer is hidden here and not shown again, so that is up to the caller.
void ShowCredits(DorvaneState& state) {
  state.mouse.MouseHide();
  SaveShownScreen(state);
  CalendarWell(state.draw, 92, 50, 550, 100, 8);
  Font16(state.machine);
  state.draw.TextAt(kCreditNotice, 110, 67, 14, 8);
  state.machine.sleepSeconds(2);
  RestoreShownScreen(state);
}

}  // namespace zelvoria
