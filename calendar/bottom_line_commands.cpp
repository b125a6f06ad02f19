// Commands 11 and 12 of the bottom strip: a new quote or the shown month's
// foot-note, and the switch between quotes and foot-notes.
#include "calendar/bottom_line_records.h"
#include "calendar/calendar_files.h"
#include "calendar/calendar_panels.h"
#include "calendar/calendar_well.h"
#include "calendar/command_buttons.h"
#include "calendar/field_editor.h"
#include "calendar/month_view.h"
#include "calendar/screen_commands.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {
namespace {

enum class QuotePlace { kEndOfList, kOverwrite };

// The label names the mode in force, not the one a press would lead to, so it has to be drawn
// again after a switch.
std::string_view SwitchLabel(const DorvaneState& state) {
  return state.QuoteMode == 1 ? "Quotes" : "Notes";
}
// "Quotes" is 48 pixels wide and "Notes" 40. Starting the shorter one 5 pixels further right keeps
// both centred near 354 on the button.
int SwitchLabelX(const DorvaneState& state) {
  return state.QuoteMode == 1 ? 330 : 335;
}

// The typed text; empty when nothing was typed.
std::string AskText(DorvaneState& state, int max_length, int x, int y, int char_mode,
                    int cursor_row) {
  std::string text, key;
  int cursor = 0, mouse_x = 0, mouse_y = 0;
  EditField(state, text, max_length, x, y, char_mode, cursor, 0, 0, 0, cursor_row, key, mouse_x,
            mouse_y);
  state.mouse.MouseHide();
  // Trimming only decides whether anything was typed; the text returned keeps its spaces.
  return TrimRight(text).empty() ? std::string() : text;
}

// Takes the text panel off by bringing page 1 back, then waits for a click in one of the two
// boxes. Any key also ends the wait and leaves the choice at the end of the list. The pointer is
// confined to the panel meanwhile, and EditBottomLine sets the wider limits again.
QuotePlace AskQuotePlace(DorvaneState& state, int remembered_x, int remembered_y) {
  RestoreShownScreen(state);
  SaveShownScreen(state);
  CalendarWell(state.draw, 264, 260, 434, 325, 7);
  state.mouse.MouseLimits(264, 260, 434, 325);
  state.draw.TextAt("End of list", 284, 281, 8, 7);
  state.draw.TextAt("Overwrite", 284, 301, 8, 7);
  BevelFrame(state.draw, 392, 275, 414, 290, 8, 15);
  BevelFrame(state.draw, 392, 296, 414, 312, 8, 15);
  state.mouse.MouseMoveTo(remembered_x, remembered_y);
  state.mouse.MouseShow();
  QuotePlace place = QuotePlace::kEndOfList;
  for (;;) {
    const std::string key = state.machine.inkey();
    int buttons = 0, x = 0, y = 0;
    state.mouse.MouseRead(buttons, x, y);
    // The click areas have the same corners as the two frames drawn above; moving a frame means
    // changing its test too.
    if (buttons != 0 && x >= 392 && x <= 414 && y >= 275 && y <= 290) break;
    if (buttons != 0 && x >= 392 && x <= 414 && y >= 296 && y <= 312) {
      place = QuotePlace::kOverwrite;
      break;
    }
    if (!key.empty()) break;
  }
  // The choosing click must not reach the number entry or the loop as a
  // second press.
  for (int buttons = 1; buttons != 0;) {
    int x = 0, y = 0;
    state.mouse.MouseRead(buttons, x, y);
    if (buttons != 0) state.machine.idle(IdleReason::kInputPoll);
  }
  state.mouse.MouseHide();
  return place;
}

void StoreQuote(DorvaneState& state, const std::string& text, int remembered_x, int remembered_y) {
  if (AskQuotePlace(state, remembered_x, remembered_y) == QuotePlace::kEndOfList) {
    if (AppendQuote(state, text) != 0) ShowNotKept(state, "The quote");
    return;
  }
  // The choice panel is removed before the smaller number panel is drawn, as it would otherwise
  // show around it.
  RestoreShownScreen(state);
  SaveShownScreen(state);
  CalendarWell(state.draw, 270, 258, 354, 312, 7);
  state.draw.TextAt("Enter #", 284, 272, 8, 7);
  const std::string number = AskText(state, 5, 293, 286, kDigitsMode, 295);
  // No number, or one before the first record: the quote is dropped.
  if (number.empty() || FieldNumber(number) <= 0) return;
  // FieldNumber stops at 32767, so a typed "99999" arrives as 32767. OverwriteQuote turns a number
  // above the quote count into an append, so no gap of unused records appears.
  if (OverwriteQuote(state, text, FieldNumber(number)) != 0) ShowNotKept(state, "The quote");
}

void ShowBottomLineText(DorvaneState& state) {
  state.draw.TextAt(state.QuoteMode == 1 ? state.QuoteText : state.FootNoteText, 194, 324, 7, 0);
  DrawNumberBoxText(state);
}

}  // namespace

// Shows the button pressed, saves the screen, asks for the text and passes it to the quote or
// foot-note store. The screen and mouse are restored on every path, including when nothing was
// typed or the write was refused.
void EditBottomLine(DorvaneState& state) {
  PlanarDrawing& draw = state.draw;
  SaveShownScreen(state);
  int buttons = 0, remembered_x = 0, remembered_y = 0;
  state.mouse.MouseRead(buttons, remembered_x, remembered_y);
  BevelFrame(draw, 320, 296, 386, 313, 15, 8);
  draw.TextAt(SwitchLabel(state), SwitchLabelX(state), 301, 15, 7);
  ShortPause(state);
  BevelFrame(draw, 320, 296, 386, 313, 8, 15);

  ShowKeys(state);
  CalendarWell(state.draw, 181, 267, 510, 335, 7);
  const bool quotes = state.QuoteMode == 1;
  // This is the number the quote gets if it is added at the end of the list; the choice of place
  // comes only after the text.
  draw.TextAt(quotes ? "Enter Quote #" + std::string(" ") + std::to_string(state.quote_count + 1)
                     : "Enter Note # " + std::to_string(state.ShownMonth),
              284, 281, 8, 7);
  const std::string text = AskText(state, kQuoteRecordLength, 194, 297, 0, 306);
  if (!text.empty()) {
    if (quotes) {
      StoreQuote(state, text, remembered_x, remembered_y);
    } else if (StoreFootNote(state, state.ShownMonth, text) != 0) {
      ShowNotKept(state, "The foot-note");
    }
  }

  // Page 1 still holds the old bottom line. The strip is therefore cleared after the restore and
  // drawn from state, which the store functions have updated if the write succeeded.
  RestoreShownScreen(state);
  BevelPanel(draw, 184, 319, 510, 335, 15, 8, 0);
  ShowBottomLineText(state);
  state.mouse.MouseReset();
  state.mouse.MouseLimits(43, 2, 594, 338);
  state.mouse.MouseMoveTo(remembered_x, remembered_y);
}

// Stores the opposite mode first and changes the state only if that worked, then redraws label and
// text from the state. A refused switch thus goes through the same drawing and shows the old mode
// again.
void SwitchBottomLine(DorvaneState& state) {
  PlanarDrawing& draw = state.draw;
  Font14(state.machine);
  BevelPanel(draw, 389, 296, 411, 313, 15, 8, 7);
  draw.TextAt("\xEC", 396, 298, 15, 7);
  ShortPause(state);
  BevelPanel(draw, 389, 296, 411, 313, 8, 15, 7);
  draw.TextAt("\xEC", 396, 298, 8, 7);
  Font8(state.machine);

  // Every mode other than 1 counts as foot-notes here, so the switch leads from it to quotes.
  const int mode = state.QuoteMode == 1 ? 0 : 1;
  // A switch the drive refuses is not made: the file keeps the old mode.
  if (StoreQuoteMode(state, mode) != 0) {
    ShowNotKept(state, "The quote/note switch");
  } else {
    state.QuoteMode = mode;
  }
  BevelPanel(draw, 320, 296, 386, 313, 8, 15, 7);
  draw.TextAt(SwitchLabel(state), SwitchLabelX(state), 301, 8, 7);
  BevelPanel(draw, 184, 319, 510, 335, 15, 8, 0);
  BevelPanel(draw, 417, 298, 463, 311, 15, 8, 0);
  if (state.QuoteMode == 1) {
    // Records are numbered from 1, so 0 stands for no quote chosen yet and the first one is taken.
    if (state.QuoteNumber == 0) state.QuoteNumber = 1;
    state.QuoteText =
        ReadRecordOr(state, state.quote_handle, state.QuoteNumber, kQuoteRecordLength);
  } else {
    // The last two characters of the record belong to the mode field and are cut off before the
    // note is shown.
    state.FootNoteText =
        ReadRecordOr(state, state.footnote_handle, state.ShownMonth, kFootNoteRecordLength)
            .substr(0, kFootNoteWidth);
  }
  ShowBottomLineText(state);
  state.mouse.MouseShow();
}

}  // namespace zelvoria
