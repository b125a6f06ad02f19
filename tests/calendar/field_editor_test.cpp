// The calendar's one-line entry: a table of keys and clicks with what they
// leave in the text, the cursor and the ending key, and the field as drawn.
#include <gtest/gtest.h>

#include <string>

#include "calendar/field_editor.h"
#include "tests/calendar/dorvane_run.h"
#include "tests/calendar/screen_text.h"

namespace zelvoria {
namespace {

using testing::DorvaneRun;
using testing::TextMismatch;

// What one EditField call is given. The tests fill it by position, so the order of the members
// matters: {"12", 4, 2, 0, 0, 1} is the text "12", at most 4 characters, character mode 2, cursor
// 0, screen kind 0, boxed. Members left out keep their defaults.
struct Entry {
  std::string text;
  int max_length = 8;
  int char_mode = 0;
  int cursor = 0;
  int screen_kind = 0;
  int boxed = 0;
};

// What the entry left behind. If the machine stops before EditField comes back, returned stays
// false and the other members do not describe a finished entry, so check it first.
struct Edited {
  std::string text;
  // Either a single character such as "\r" or a word such as "BackUp"; comparisons are exact,
  // including the case of the letters.
  std::string key;
  int cursor = 0;
  int error_sounds = 0;
  bool returned = false;
};

// Starts the calendar, then edits `entry` at (100,100), cursor row 110,
// with the script's input (`early_polls` polls of the keyboard first, so
// that the script's first lines happen before the entry begins).
Edited Edit(const Entry& entry, const std::string& script, DorvaneRun* keep = nullptr,
            int early_polls = 0, bool press_used = false) {
  // With `keep` the caller's run is used, so that its screen can be examined afterwards. That run
  // plays the script it was built with, and the `script` argument then only feeds the idle local
  // run, which is why such callers pass "".
  DorvaneRun local(testing::Playing(script));
  DorvaneRun& run = keep != nullptr ? *keep : local;
  run.Start();
  // Counted after start-up, so that only error sounds made during the entry are reported.
  const int sounds_before = run.ErrorSounds();
  Edited out;
  // EditField changes the text and the cursor in place, so the results start out as copies of the
  // entry's values.
  out.text = entry.text;
  out.cursor = entry.cursor;
  int mouse_x = 0;
  int mouse_y = 0;
  // RunBody catches the stop raised when the script runs out, so an entry that never ends shows up
  // as returned == false and not as an exception in the test.
  run.RunBody([&] {
    for (int i = 0; i < early_polls; ++i) run.machine().inkey();
    // Set after start-up and the early polls, just before the entry, so that it describes the
    // press already held at that moment.
    if (press_used) run.state().mouse_press_used = true;
    EditField(run.state(), out.text, entry.max_length, 100, 100, entry.char_mode, out.cursor,
              entry.screen_kind, 0, entry.boxed, 110, out.key, mouse_x, mouse_y);
    // Reached only when EditField returns by itself.
    out.returned = true;
  });
  out.error_sounds = run.ErrorSounds() - sounds_before;
  return out;
}

TEST(EditField, KeysTable) {
  // One row of the table: the entry, the input played to it, and the state expected when it ends.
  struct Case {
    const char* name;
    Entry entry;
    const char* script;
    const char* text;
    const char* key;
    // The cursor expected at the end, as a 0-based place in the text; it equals the text's length
    // when it stands behind the last character.
    int cursor;
    int error_sounds;
  };
  // Typing overwrites until Ins is pressed. In the first row "ab" has a limit of 2 and the cursor
  // on "b": "x" gives "ax", the cursor goes back from 2 to 1 and the error effect sounds once.
  // "xyz" does this three times and leaves "az". An insertion into a full field changes nothing
  // and makes no sound. Restoring puts the cursor at the end: "abc" becomes "xyc", ctrl+u brings
  // back "abc" with cursor 3, and "d" makes "abcd". On screen kind 9 a left click on a button
  // gives that button's key, while one between buttons still ends like Enter.
  const Case cases[] = {
      {"overwrite at the last place pulls the cursor back",
       {"ab", 2, 0, 1},
       "type x\nkey enter",
       "ax",
       "\r",
       1,
       1},
      {"overwrite keeps replacing the last character",
       {"ab", 2, 0, 1},
       "type xyz\nkey enter",
       "az",
       "\r",
       1,
       3},
      {"insert into a full field drops silently",
       {"ab", 2, 0, 0},
       "key ins\ntype x\nkey enter",
       "ab",
       "\r",
       0,
       0},
      {"insert in the middle", {"ac", 5, 0, 1}, "key ins\ntype b\nkey enter", "abc", "\r", 2, 0},
      {"right stops at the end of the text",
       {"ab", 5, 0, 0},
       "key right\nkey right\nkey right\ntype c\nkey enter",
       "abc",
       "\r",
       3,
       0},
      {"home then typing overwrites from the start",
       {"hello", 8, 0, 5},
       "key home\ntype J\nkey enter",
       "Jello",
       "\r",
       1,
       0},
      {"ctrl+left is home and ctrl+right end",
       {"abc", 8, 0, 3},
       "key ctrl+left\ntype X\nkey ctrl+right\ntype d\nkey enter",
       "Xbcd",
       "\r",
       4,
       0},
      {"end", {"abc", 8, 0, 0}, "key end\ntype d\nkey enter", "abcd", "\r", 4, 0},
      {"digits mode refuses letters and takes - and :",
       {"", 5, 2, 0},
       "type 1a-:\nkey enter",
       "1-:",
       "\r",
       3,
       1},
      {"ctrl+u restores the text on entry",
       {"abc", 8, 0, 0},
       "type xy\nkey ctrl+u\ntype d\nkey enter",
       "abcd",
       "\r",
       4,
       0},
      {"alt+u restores too", {"abc", 8, 0, 0}, "type xy\nkey alt+u\nkey enter", "abc", "\r", 3, 0},
      {"ctrl+y clears", {"abc", 8, 0, 2}, "key ctrl+y\ntype q\nkey enter", "q", "\r", 1, 0},
      {"alt+c clears", {"abc", 8, 0, 2}, "key alt+c\nkey enter", "", "\r", 0, 0},
      {"ctrl+k and ctrl+l do nothing",
       {"abc", 8, 0, 1},
       "key ctrl+k\nkey ctrl+l\nkey enter",
       "abc",
       "\r",
       1,
       0},
      {"backspace", {"abc", 8, 0, 3}, "key backspace\nkey enter", "ab", "\r", 2, 0},
      {"backspace at the start", {"abc", 8, 0, 0}, "key backspace\nkey enter", "abc", "\r", 0, 0},
      {"del", {"abc", 8, 0, 0}, "key del\nkey enter", "bc", "\r", 0, 0},
      {"del at the end", {"abc", 8, 0, 3}, "key del\nkey enter", "abc", "\r", 3, 0},
      {"cursor beyond the text starts at its end",
       {"ab", 5, 0, 9},
       "type c\nkey enter",
       "abc",
       "\r",
       3,
       0},
      {"negative cursor starts at 0", {"ab", 5, 0, -4}, "type c\nkey enter", "cb", "\r", 1, 0},
      {"left in an ordinary field at 0 stays",
       {"ab", 5, 0, 0},
       "key left\nkey enter",
       "ab",
       "\r",
       0,
       0},
      {"left moves back", {"ab", 5, 0, 2}, "key left\ntype x\nkey enter", "ax", "\r", 2, 0},
      {"left at the start of a box backs up",
       {"12", 4, 2, 0, 0, 1},
       "key left",
       "12",
       "BackUp",
       0,
       0},
      {"tab ends a box like enter", {"", 2, 2, 0, 0, 1}, "type 7\nkey tab", "7", "\r", 1, 0},
      {"tab in an ordinary field is ignored",
       {"", 4, 0, 0},
       "type a\nkey tab\ntype b\nkey enter",
       "ab",
       "\r",
       2,
       0},
      {"esc keeps the text", {"", 4, 0, 0}, "type ab\nkey esc", "ab", "\x1b", 2, 0},
      {"up", {"a", 4}, "key up", "a", "UP", 0, 0},
      {"down", {"a", 4}, "key down", "a", "DowN", 0, 0},
      {"alt+a", {"a", 4}, "key alt+a", "a", "Alarm", 0, 0},
      {"alt+d", {"a", 4}, "key alt+d", "a", "Erase", 0, 0},
      {"other extended keys wait on", {"a", 4}, "key f5\nkey pgup\nkey enter", "a", "\r", 0, 0},
      {"alt+r resets the mouse and waits on", {"a", 4}, "key alt+r\nkey enter", "a", "\r", 0, 0},
      {"left click ends like enter", {"a", 4}, "wait 0.1\nclick 300 200", "a", "\r", 0, 0},
      {"right click ends like esc", {"a", 4}, "wait 0.1\nclick 300 200 right", "a", "\x1b", 0, 0},
      {"middle click is remind", {"a", 4}, "wait 0.1\nclick 300 200 middle", "a", "Remind", 0, 0},
      {"reminder screen: the Del button",
       {"a", 4, 0, 0, 9},
       "wait 0.1\nclick 230 15",
       "a",
       "Erase",
       0,
       0},
      {"reminder screen: the Alarm button",
       {"a", 4, 0, 0, 9},
       "wait 0.1\nclick 100 15",
       "a",
       "Alarm",
       0,
       0},
      {"reminder screen: the Remind button",
       {"a", 4, 0, 0, 9},
       "wait 0.1\nclick 180 15",
       "a",
       "Remind",
       0,
       0},
      {"reminder screen: the Esc button",
       {"a", 4, 0, 0, 9},
       "wait 0.1\nclick 60 15",
       "a",
       "\x1b",
       0,
       0},
      {"reminder screen: between two buttons",
       {"a", 4, 0, 0, 9},
       "wait 0.1\nclick 90 15",
       "a",
       "\r",
       0,
       0},
  };
  for (const Case& c : cases) {
    // Each row starts a calendar of its own, so no text, insert mode or mouse state carries over
    // to the next.
    const Edited edited = Edit(c.entry, c.script);
    // An entry that did not return ends the whole test here and the remaining rows are not tried;
    // the checks below only record a failure and go on.
    ASSERT_TRUE(edited.returned) << c.name << " text " << edited.text << " cursor "
                                 << edited.cursor;
    EXPECT_EQ(edited.text, c.text) << c.name;
    EXPECT_EQ(edited.key, c.key) << c.name;
    EXPECT_EQ(edited.cursor, c.cursor) << c.name;
    EXPECT_EQ(edited.error_sounds, c.error_sounds) << c.name;
  }
}

// A button held down when the entry starts, whose click has already acted
// (the command button, the box before), does not end this entry; the next
// click does. A press that nothing has taken yet ends it.
TEST(EditField, AUsedPressCountsOnlyAfterItsRelease) {
  // The left button goes down and stays down while "b" is typed; only after its release does the
  // right click follow. The two ways to end the entry therefore give different keys.
  const std::string script =
      "move 300 200\npress\nwait 0.5\ntype b\nrelease\nwait 0.2\nclick 300 200 right";
  // Three polls let the press happen before the entry begins. Marked as used, it is passed over:
  // "b" overwrites "a" at cursor 0, and the later right click ends with Esc.
  const Edited used = Edit({"a", 4}, script, nullptr, 3, true);
  ASSERT_TRUE(used.returned);
  EXPECT_EQ(used.text, "b");
  EXPECT_EQ(used.key, "\x1b");

  // The same input with the press not yet taken: it ends the entry like Enter before "b" is read,
  // so the text is still "a".
  const Edited fresh = Edit({"a", 4}, script, nullptr, 3, false);
  ASSERT_TRUE(fresh.returned);
  EXPECT_EQ(fresh.text, "a");
  EXPECT_EQ(fresh.key, "\r");
}

TEST(EditField, OrdinaryFieldAsDrawn) {
  DorvaneRun run(testing::Playing("type Z\nkey left\nkey enter"));
  // "Z" replaces "b" and moves the cursor to 2, then Left brings it back to 1.
  Edit({"ab", 4, 0, 1}, "", &run);
  // Red text on grey with underscores, the white arrow under the cursor.
  EXPECT_EQ(TextMismatch(run, "aZ__", 100, 100, 4, 7, 8), "");
  // The cursor at place 1 puts the arrow at x = 100 + 8 = 108. The blanks after it show that the
  // arrow drawn under place 2, at x 116, was erased.
  EXPECT_EQ(TextMismatch(run, "\x18  ", 108, 110, 15, 7, 8), "");
}

TEST(EditField, BoxedAndReminderFieldsAsDrawn) {
  DorvaneRun boxed(testing::Playing("type 12\nkey enter"));
  Edit({"", 4, 2, 0, 0, 1}, "", &boxed);
  // In a box the unused places are blanks on colour 3, not underscores.
  EXPECT_EQ(TextMismatch(boxed, "12  ", 100, 100, 15, 3, 8), "");
  // Boxed: ten blanks from x - 32 clear the mark row left of the box; two
  // characters leave the arrow under the third place.
  EXPECT_EQ(TextMismatch(boxed, std::string(4, ' ') + "  \x18 ", 68, 110, 15, 7, 8), "");

  DorvaneRun reminder(testing::Playing("type ok\nkey enter"));
  // Screen kind 9 draws the text in colour 8 and fills the unused places with blanks.
  Edit({"", 5, 1, 0, 9, 0}, "", &reminder);
  EXPECT_EQ(TextMismatch(reminder, "ok   ", 100, 100, 8, 7, 8), "");
}

}  // namespace
}  // namespace zelvoria
