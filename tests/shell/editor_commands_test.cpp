// The editor's keys and commands through its own loop: selection, the
// clipboard, word and file moves, line deletion, undo and redo, find and
// change, the menus, the mouse, and text pasted from another program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/editor_harness.h"

namespace zelvoria {
namespace {

using testing::EditorRun;

struct KeyCase {
  const char* keys;
  const char* after;
};

// Each script's keys on `before`, then a save and leaving.
void ExpectEdits(const char* before, const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    EditorRun run(std::string("wait 0.1\n") + c.keys + "\nkey Ctrl+S\nkey Esc\nwait 0.1\n", before);
    EXPECT_EQ(run.run(), 0) << c.keys;
    EXPECT_EQ(run.file(), c.after) << c.keys;
  }
}

TEST(EditorKeys, SelectionAndTheClipboard) {
  ExpectEdits(
      "one two\r\nthree\r\n",
      {
          // Shift and the arrows select; Shift+Del cuts, Shift+Ins pastes.
          {"key Shift+Right\nkey Shift+Right\nkey Shift+Del\nkey End\nkey Shift+Ins",
           "e twoon\r\nthree\r\n"},
          // Ctrl+Ins copies and leaves the text.
          {"key Shift+End\nkey Ctrl+Ins\nkey Down\nkey Home\nkey Shift+Ins",
           "one two\r\none twothree\r\n"},
          // Over two lines, the line end goes with it.
          {"key Right\nkey Right\nkey Right\nkey Shift+Down\nkey Del", "oneee\r\n"},
          {"key Shift+Home\nkey Del", "ne two\r\nthree\r\n"},  // nothing selected
          {"key End\nkey Shift+Home\nkey Del", "\r\nthree\r\n"},
          // Typing replaces the selection.
          {"key Shift+Ctrl+Right\ntype 1", "1two\r\nthree\r\n"},
          {"key Ctrl+End\nkey Shift+PgUp\nkey Del", ""},
          {"key Shift+Right\nkey Right\ntype x",
           "onxe two\r\nthree\r\n"},  // a move ends it
                                      // Ctrl+X, Ctrl+C and Ctrl+V do the same.
          {"key Shift+Right\nkey Ctrl+X\nkey End\nkey Ctrl+V\nkey Ctrl+V", "ne twooo\r\nthree\r\n"},
      });
}

TEST(EditorKeys, WordsLinesUndoAndRedo) {
  ExpectEdits(
      "alpha beta\r\ngamma\r\nend",
      {
          {"key Ctrl+End\ntype !", "alpha beta\r\ngamma\r\nend!"},
          {"key Ctrl+End\nkey Ctrl+Home\ntype !", "!alpha beta\r\ngamma\r\nend"},
          {"key Ctrl+Right\ntype !", "alpha !beta\r\ngamma\r\nend"},
          {"key Ctrl+Right\nkey Ctrl+Right\nkey Ctrl+Right\ntype !", "alpha beta\r\n!gamma\r\nend"},
          {"key Down\nkey Ctrl+Left\ntype !", "alpha !beta\r\ngamma\r\nend"},
          {"key Ctrl+Y", "gamma\r\nend"},
          {"key Ctrl+End\nkey Ctrl+Y", "alpha beta\r\ngamma\r\n"},
          // Undo takes a run of typing back at once, and redo brings it.
          {"type abc\nkey Ctrl+Z", "alpha beta\r\ngamma\r\nend"},
          {"type abc\nkey Alt+Backspace", "alpha beta\r\ngamma\r\nend"},
          {"type abc\nkey Down\ntype x\nkey Ctrl+Z", "abcalpha beta\r\ngamma\r\nend"},
          {"key Ctrl+Y\nkey Ctrl+Y\nkey Ctrl+Z\nkey Ctrl+Z", "alpha beta\r\ngamma\r\nend"},
          {"key Ctrl+Y\nkey Ctrl+Z\nkey Ctrl+R", "gamma\r\nend"},
          {"key Enter\nkey Ctrl+Z\nkey Ctrl+R", "\r\nalpha beta\r\ngamma\r\nend"},
      });
}

TEST(EditorKeys, UndoBackToTheSavedTextIsUnmodified) {
  // After undoing every change, Esc leaves without asking.
  EditorRun run("wait 0.1\ntype xy\nkey Ctrl+Z\nkey Esc\nwait 0.1\n", "ab\r\n");
  EXPECT_EQ(run.run(), 0);
  EXPECT_EQ(run.file(), "ab\r\n");
}

TEST(EditorKeys, FindAndChange) {
  ExpectEdits(
      "cat dog CAT\r\nbird cat\r\n",
      {
          // Find selects the text found; typing then replaces it.
          {"key Alt+S\ntype f\ntype dog\nkey Enter\ntype fox", "cat fox CAT\r\nbird cat\r\n"},
          // F3 goes on to the next, either case, and round from the top.
          {"key Alt+S\ntype f\ntype cat\nkey Enter\nkey F3\ntype X", "cat dog X\r\nbird cat\r\n"},
          {"key Alt+S\ntype f\ntype cat\nkey Enter\nkey F3\nkey F3\nkey F3\ntype X",
           "X dog CAT\r\nbird cat\r\n"},
          // F3 before any find asks what to find.
          {"key F3\ntype bird\nkey Enter\ntype B", "cat dog CAT\r\nB cat\r\n"},
          {"key Alt+S\ntype c\ntype cat\nkey Enter\ntype cats\nkey Enter\ntype a",
           "cats dog cats\r\nbird cats\r\n"},
          {"key Alt+S\ntype c\ntype cat\nkey Enter\ntype cow\nkey Enter\ntype n\ntype y\nkey Esc",
           "cat dog cow\r\nbird cat\r\n"},
          {"key Alt+S\ntype c\ntype cat\nkey Enter\nkey Enter\ntype a", " dog \r\nbird \r\n"},
      });
  EditorRun missing("wait 0.1\nkey Alt+S\ntype f\ntype emu\nkey Enter\nwait 0.1\n", "cat\r\n");
  EXPECT_EQ(missing.run(), std::nullopt);
  EXPECT_EQ(missing.row(24), " \"emu\" is not in the file.");
}

TEST(EditorMenus, KeysAndLettersPickTheCommands) {
  ExpectEdits(
      "ab\r\n",
      {
          {"type X\nkey Alt+F\ntype s", "Xab\r\n"},
          {"type X\nkey F10\nkey Down\nkey Down\nkey Enter", "Xab\r\n"},
          {"type X\nkey F10\nkey Right\ntype u", "ab\r\n"},
          {"key Shift+End\nkey Alt+E\ntype t\nkey Alt+E\ntype p\nkey Alt+E\ntype p", "abab\r\n"},
          {"key Shift+End\nkey Alt+E\ntype e", "\r\n"},
          {"type X\nkey Alt+F\nkey Esc", "Xab\r\n"},
      });
  // The open menu on the screen: File's items under its title.
  EditorRun shown("wait 0.1\nkey Alt+F\nwait 0.1\n", "ab\r\n");
  EXPECT_EQ(shown.run(), std::nullopt);
  EXPECT_EQ(shown.row(2).substr(1, 8), "\xB3 New   ");
  EXPECT_EQ(shown.row(4).substr(1, 15), "\xB3 Save    F2 \xB3") << shown.row(4);
  EXPECT_EQ(shown.attribute(0, 2), 0x07);  // the open title
  // F1, and Help's Keys, list the keys until a key is pressed.
  for (const char* keys : {"key F1\n", "key Alt+H\ntype k\n"}) {
    EditorRun help(std::string("wait 0.1\n") + keys + "wait 0.1\n", "ab\r\n");
    EXPECT_EQ(help.run(), std::nullopt);
    EXPECT_NE(help.row(3).find(" Keys "), std::string::npos) << help.row(3);
    EXPECT_NE(help.row(10).find("Ctrl+Y                          delete the line"),
              std::string::npos)
        << help.row(10);
  }
  EditorRun closed("wait 0.1\nkey F1\nkey Enter\ntype X\nkey F2\nwait 0.1\n", "ab\r\n");
  EXPECT_EQ(closed.run(), std::nullopt);
  EXPECT_EQ(closed.file(), "Xab\r\n");  // the closing key is not typed

  // Exit from the menu asks about the changes like Esc.
  EditorRun left("wait 0.1\ntype X\nkey Alt+F\ntype x\ntype n\nwait 0.1\n", "ab\r\n");
  EXPECT_EQ(left.run(), 0);
  EXPECT_EQ(left.file(), "ab\r\n");
}

// Alt pressed and released on its own opens the bar at File, as F10 does;
// a second one or Esc closes it. Alt as part of a chord does not.
TEST(EditorMenus, AltOnItsOwnOpensAndClosesTheBar) {
  ExpectEdits("ab\r\n", {
                            {"type X\nkey Alt\nkey Down\nkey Down\nkey Enter", "Xab\r\n"},  // Save
                            {"key Alt\nkey Right\nkey Enter", "ab\r\n"},  // Edit's Undo: nothing
                            {"key Alt\nkey Alt\ntype s", "sab\r\n"},      // closed again
                            {"key Alt\nkey Esc\ntype s", "sab\r\n"},
                            // Alt+F opens File; its Alt coming up leaves File open...
                            {"type X\nkey Alt+F\ntype s", "Xab\r\n"},
                            // ... and a lone Alt then closes the bar.
                            {"key Alt+F\nkey Alt\ntype s", "sab\r\n"},
                            // Shift or Ctrl alone opens nothing.
                            {"key Shift\nkey Ctrl\ntype s", "sab\r\n"},
                            // A key read while Alt is down makes it a chord, not a lone Alt.
                            {"key Alt+Backspace\ntype s", "sab\r\n"},
                        });
  // What the screen shows: the bar with File chosen and its items open.
  const std::vector<std::pair<const char*, bool>> cases = {
      {"key Alt\n", true},   {"key Alt\nkey Alt\n", false},   {"key Alt\nkey Esc\n", false},
      {"key Alt+F\n", true}, {"key Alt+F\nkey Alt\n", false}, {"key F10\nkey Alt\n", false},
  };
  for (const auto& [keys, open] : cases) {
    EditorRun shown(std::string("wait 0.1\n") + keys + "wait 0.1\n", "ab\r\n");
    EXPECT_EQ(shown.run(), std::nullopt) << keys;
    EXPECT_EQ(shown.attribute(0, 2), open ? 0x07 : 0x7F) << keys;  // F of File, chosen or lit
    EXPECT_EQ(shown.row(2).find("\xB3 New ") == 1, open) << keys << shown.row(2);
  }
}

TEST(EditorMenus, SaveAsOpenAndNew) {
  // Save As makes a new start-up alternative from AUTOEXEC.BAT.
  EditorRun save_as(
      "wait 0.1\ntype REM \nkey Alt+F\ntype a\ntype autoexec.ba1\nkey Enter\nkey Esc\nwait 0.1\n",
      "");
  save_as.drive.put("AUTOEXEC.BAT", "@ECHO OFF\r\n");
  EXPECT_EQ(save_as.run("C:\\AUTOEXEC.BAT"), 0);
  EXPECT_EQ(save_as.drive.bytes("AUTOEXEC.BAT"), "@ECHO OFF\r\n");
  EXPECT_EQ(save_as.drive.bytes("AUTOEXEC.BA1"), "REM @ECHO OFF\r\n");

  // Open reads another file; the name on the bar follows.
  EditorRun opened(
      "wait 0.1\nkey Alt+F\ntype o\ntype other.txt\nkey Enter\nkey End\ntype !\n"
      "key F2\nwait 0.1\n",
      "ab\r\n");
  opened.drive.put("OTHER.TXT", "xy");
  EXPECT_EQ(opened.run(), std::nullopt);
  EXPECT_EQ(opened.drive.bytes("OTHER.TXT"), "xy!");
  EXPECT_NE(opened.row(0).find("C:\\OTHER.TXT"), std::string::npos) << opened.row(0);

  // New starts an empty text under a name that is not there yet.
  EditorRun fresh(
      "wait 0.1\nkey Alt+F\ntype n\ntype sub\\new.txt\nkey Enter\ntype hi\nkey F2\n"
      "key Esc\nwait 0.1\n",
      "ab\r\n");
  fresh.drive.folder("SUB");
  EXPECT_EQ(fresh.run(), 0);
  EXPECT_EQ(fresh.drive.bytes("SUB/NEW.TXT"), "hi");
  EXPECT_EQ(fresh.file(), "ab\r\n");
}

TEST(EditorMenus, OpenListsPatternsAndFolders) {
  // A pattern lists the files it matches; Enter opens the one chosen.
  EditorRun listed("wait 0.1\nkey Alt+F\ntype o\ntype *.txt\nkey Enter\nwait 0.1\n", "ab\r\n");
  listed.drive.put("OTHER.TXT", "xy");
  listed.drive.put("NOTE.BAT", "");
  listed.drive.folder("SUB");
  EXPECT_EQ(listed.run(), std::nullopt);
  EXPECT_EQ(listed.row(4).substr(24, 10), " SUB\\     ") << listed.row(4);
  EXPECT_EQ(listed.row(5).substr(24, 10), " FILE.TXT ") << listed.row(5);
  EXPECT_EQ(listed.row(6).substr(24, 10), " OTHER.TXT") << listed.row(6);
  EXPECT_EQ(listed.row(7).substr(24, 1), " ");  // NOTE.BAT does not match

  EditorRun opened(
      "wait 0.1\nkey Alt+F\ntype o\ntype *.txt\nkey Enter\nkey Down\nkey Down\nkey Enter\n"
      "key End\ntype !\nkey F2\nwait 0.1\n",
      "ab\r\n");
  opened.drive.put("OTHER.TXT", "xy");
  opened.drive.folder("SUB");
  EXPECT_EQ(opened.run(), std::nullopt);
  EXPECT_EQ(opened.drive.bytes("OTHER.TXT"), "xy!");

  // A folder lists its own folders and files, ".." first.
  EditorRun folder(
      "wait 0.1\nkey Alt+F\ntype o\ntype sub\nkey Enter\nkey Down\nkey Enter\ntype !\n"
      "key F2\nwait 0.1\n",
      "ab\r\n");
  folder.drive.put("SUB/INNER.BAT", "x");
  EXPECT_EQ(folder.run(), std::nullopt);
  EXPECT_EQ(folder.drive.bytes("SUB/INNER.BAT"), "!x");
}

TEST(EditorMenus, RefusedNamesSayWhy) {
  struct NameCase {
    const char* menu_letter;
    const char* typed;
    const char* why;
  };
  const std::vector<NameCase> cases = {
      {"o", "missing.txt", "There is no file C:\\MISSING.TXT."},
      {"o", "big.txt", "Too large to edit: 65536 bytes, at most 65535."},
      {"n", "*.txt", "A file name cannot hold * or ?."},
      {"n", "file.txt", "C:\\FILE.TXT is there: use Open."},
      {"n", "a:x.txt", "A: is no drive here; use C:."},
      {"n", "nofolder\\x.txt", "There is no folder C:\\NOFOLDER\\."},
      {"n", "longfilename.txt", "LONGFILENAME.TXT is longer than DOS names (8.3)."},
      {"n", "a+b.txt", "A+B.TXT holds +, which DOS names cannot."},
      {"n", ".txt", ".TXT has no name before its period."},
      {"n", "con", "CON is the name of a device."},
      {"n", "sub", "C:\\SUB is a folder."},
      {"a", "prn.txt", "PRN is the name of a device."},
      {"a", "x.y.z", "X.Y.Z has two periods; DOS names have one."},
      {"a", "sub\\", "Name the file after the last backslash."},
  };
  for (const NameCase& c : cases) {
    EditorRun run(std::string("wait 0.1\nkey Alt+F\ntype ") + c.menu_letter + "\ntype " + c.typed +
                      "\nkey Enter\nwait 0.1\n",
                  "ab\r\n");
    run.drive.put("BIG.TXT", std::string(65536, 'x'));
    run.drive.folder("SUB");
    EXPECT_EQ(run.run(), std::nullopt) << c.typed;
    EXPECT_EQ(run.row(13).substr(11, std::string(c.why).size()), c.why) << c.typed;
    EXPECT_EQ(run.file(), "ab\r\n");
  }
}

TEST(EditorMouse, ClickPlacesDragSelectsBarOpens) {
  // A cell is 8 x 14 pixels; text row 1 is the file's first line.
  auto at = [](int column, int row) {
    return std::to_string(column * 8 + 4) + " " + std::to_string(row * 14 + 7);
  };
  ExpectEdits(
      "first\r\nsecond\r\n",
      {
          {("click " + at(3, 2) + "\ntype !").c_str(), "first\r\nsec!ond\r\n"},
          {("click " + at(40, 1) + "\ntype !").c_str(), "first!\r\nsecond\r\n"},
          {("click " + at(2, 20) + "\ntype !").c_str(), "first\r\nsecond\r\n!"},
          {("move " + at(1, 1) + "\npress\nmove " + at(2, 2) + "\nrelease\nkey Del").c_str(),
           "fcond\r\n"},
          // The File menu by a click, Save by a click on its item.
          {("type X\nclick " + at(3, 0) + "\nwait 0.1\nclick " + at(4, 4) +
            "\nwait 0.1\n"
            "key Ctrl+Z\nkey Esc\ntype n\nwait 0.1")
               .c_str(),
           "Xfirst\r\nsecond\r\n"},
      });
}

TEST(EditorMouse, ExitByClicks) {
  auto at = [](int column, int row) {
    return std::to_string(column * 8 + 4) + " " + std::to_string(row * 14 + 7);
  };
  EditorRun run("wait 0.1\nclick " + at(3, 0) + "\nwait 0.1\nclick " + at(4, 6) + "\nwait 0.1\n",
                "ab\r\n");
  EXPECT_EQ(run.run(), 0);
}

TEST(EditorMouse, TheWheelScrollsTheViewNotTheCursor) {
  std::string lines;
  for (int i = 1; i <= 100; ++i) lines += "line " + std::to_string(i) + "\r\n";
  EditorRun run("wait 0.1\nkey WheelDown\nkey WheelDown\nkey WheelUp\nwait 0.1\n", lines);
  EXPECT_EQ(run.run(), std::nullopt);
  EXPECT_EQ(run.row(1), "line 4");  // three lines a step
  EXPECT_NE(run.row(0).find("Line 1  Col 1"), std::string::npos) << run.row(0);
  // A key brings the cursor back into view.
  EditorRun back("wait 0.1\nkey WheelDown\nkey WheelDown\nkey Right\nwait 0.1\n", lines);
  EXPECT_EQ(back.run(), std::nullopt);
  EXPECT_EQ(back.row(1), "line 1");
}

TEST(EditorClipboard, TextFromAnotherProgramInCodePage437) {
  // "é" and "½" are in code page 437; "€" and "😀" are not and paste as "?";
  // the host's line breaks take the file's own line end.
  EditorRun run("wait 0.1\nkey Shift+Ins\nkey Ctrl+S\nkey Esc\nwait 0.1\n", "ab\r\n");
  run.host.setClipboardText("caf\xC3\xA9 \xC2\xBD \xE2\x82\xAC\xF0\x9F\x98\x80\nnext\r\nlast\t!");
  EXPECT_EQ(run.run(), 0);
  EXPECT_EQ(run.file(), "caf\x82 \xAB ??\r\nnext\r\nlast\t!ab\r\n");

  // What the editor copies reaches the host as UTF-8.
  EditorRun copied("wait 0.1\nkey Shift+End\nkey Ctrl+Ins\nwait 0.1\n", "\x82t\xE9\x01\r\n");
  EXPECT_EQ(copied.run(), std::nullopt);
  std::string host_text;
  ASSERT_TRUE(copied.host.clipboardText(host_text));
  EXPECT_EQ(host_text, "\xC3\xA9t\xCE\x98\xE2\x98\xBA");
}

}  // namespace
}  // namespace zelvoria
