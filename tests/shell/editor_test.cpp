// The EDIT text editor on the machine: its keys on a small file, the round
// trip of a file's exact bytes, the save question, files it refuses, saves
// the drive refuses, and what its screen shows.
#include "shell/text_editor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "shell/edit/edit_buffer.h"
#include "shell/edit/edit_file.h"
#include "shell/edit/editor_screen.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/shell/editor_harness.h"

namespace zelvoria {
namespace {

using testing::EditorRun;
using testing::FaultyFileSystem;
using testing::HostFaults;
using testing::ScriptSettings;
using testing::TestDrive;

// Opens in binary mode so that line ends and control bytes arrive unchanged. A file that can't be
// opened gives an empty string, not an error, so a caller has to check what it got.
std::string Fixture(const char* name) {
  std::ifstream in(std::string(ZELVORIA_FIXTURES) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// `keys` must end with a line break here, because the test appends its own "key Ctrl+S" line
// straight after it.
struct KeyCase {
  const char* keys;
  const char* after;
};

// The cursor crosses a line end in one step: from the start of "ab", three Rights pass a, b and
// the CR LF pair, so ">" lands before "cd". Del joins lines the same way, its third press taking
// both bytes.
TEST(Editor, KeysOnASmallFile) {
  const char* before = "ab\r\ncd\r\nef";
  const std::vector<KeyCase> cases = {
      {"type X\n", "Xab\r\ncd\r\nef"},
      {"key Right\nkey Right\nkey Enter\n", "ab\r\n\r\ncd\r\nef"},
      {"key Down\nkey End\ntype !\n", "ab\r\ncd!\r\nef"},
      {"key Down\nkey End\nkey Home\ntype !\n", "ab\r\n!cd\r\nef"},
      {"key PgDn\ntype Z\n", "ab\r\ncd\r\nZef"},
      {"key PgDn\nkey PgUp\ntype Z\n", "Zab\r\ncd\r\nef"},
      {"key Ins\ntype XYZ\n", "XYZ\r\ncd\r\nef"},
      {"key Ins\nkey Ins\ntype X\n", "Xab\r\ncd\r\nef"},
      {"key Del\nkey Del\nkey Del\n", "cd\r\nef"},
      {"key Down\nkey Backspace\n", "abcd\r\nef"},
      {"key Down\nkey Right\nkey Backspace\n", "ab\r\nd\r\nef"},
      {"key Down\nkey Up\nkey Left\nkey Left\ntype <\n", "<ab\r\ncd\r\nef"},
      {"key Right\nkey Right\nkey Right\ntype >\n", "ab\r\n>cd\r\nef"},
      {"key Tab\n", "\tab\r\ncd\r\nef"},
      {"type é\n",
       "\x82"
       "ab\r\ncd\r\nef"},
  };
  for (const KeyCase& c : cases) {
    // Ctrl+S saves; Esc then leaves without a question.
    EditorRun run(std::string("wait 0.1\n") + c.keys + "key Ctrl+S\nkey Esc\nwait 0.1\n", before);
    // Status 0 also shows that the save took: had the text still counted as changed, Esc would
    // have asked, and the script would have run out with no status.
    EXPECT_EQ(run.run(), 0) << c.keys;
    EXPECT_EQ(run.file(), c.after) << c.keys;
  }
}

TEST(Editor, AFileComesBackByteForByte) {
  const std::string mixed = Fixture("mixed.bat");
  // Stops here if the fixture is missing or its line ends were converted on the way, since the
  // comparisons below would then prove nothing about mixed bytes.
  ASSERT_EQ(mixed.size(), 53u);
  EditorRun saved("wait 0.1\nkey F2\nkey Esc\nwait 0.1\n", mixed);
  EXPECT_EQ(saved.run(), 0);
  EXPECT_EQ(saved.file(), mixed);

  // One byte typed on the last line: the rest stays as it was.
  EditorRun edited("wait 0.1\nkey PgDn\nkey End\ntype .\nkey F2\nkey Esc\nwait 0.1\n", mixed);
  EXPECT_EQ(edited.run(), 0);
  EXPECT_EQ(edited.file(), mixed + ".");
}

// `saved` tells whether the X reached the drive, `left` whether the editor returned before its
// script ran out. They are separate because answering n leaves without saving.
struct LeaveCase {
  const char* keys;
  bool saved;
  bool left;
};

TEST(Editor, EscAsksAboutUnsavedChanges) {
  const std::vector<LeaveCase> cases = {
      {"type X\nkey Esc\ntype Y\n", true, true},
      {"type X\nkey Esc\ntype y\n", true, true},
      {"type X\nkey Esc\ntype n\n", false, true},
      {"type X\nkey Esc\ntype q\nkey Enter\n", false, false},  // other keys are no answer
      {"type X\nkey Esc\nkey Esc\n", false, false},            // back to editing
      {"type X\nkey Esc\nkey Esc\nkey F2\nkey Esc\n", true, true},
  };
  for (const LeaveCase& c : cases) {
    EditorRun run(std::string("wait 0.1\n") + c.keys + "wait 0.1\n", "ab\r\n");
    const std::optional<int> status = run.run();
    // No status means the script ended with the editor still running, either at the question or
    // back in the text.
    EXPECT_EQ(status.has_value(), c.left) << c.keys;
    EXPECT_EQ(run.file(), c.saved ? "Xab\r\n" : "ab\r\n") << c.keys;
  }
}

TEST(Editor, AFileTooLargeIsRefusedNeverCut) {
  // One byte over the limit, 65536, is the smallest size that must be refused.
  const std::string big(EditBuffer::kMaxBytes + 1, 'x');
  EditorRun stopped("wait 0.1\n", big);
  EXPECT_EQ(stopped.run(), std::nullopt);  // waiting for the key
  EXPECT_EQ(stopped.row(24),
            " C:\\FILE.TXT is too large to edit (65536 bytes, at most 65535). Press a key.");

  // Enter answers the message and the editor returns 1, so the typing and F2 after it must have no
  // effect on the file.
  EditorRun keyed("wait 0.1\nkey Enter\ntype abc\nkey F2\nwait 0.1\n", big);
  EXPECT_EQ(keyed.run(), 1);
  EXPECT_EQ(keyed.file(), big);

  // The largest file it takes opens, and refuses to grow.
  const std::string full(EditBuffer::kMaxBytes, 'x');
  // At exactly 65535 bytes the typed letter has no room. The file must come back without it, and
  // with nothing cut from its end to make space.
  EditorRun largest("wait 0.1\ntype a\nkey F2\nkey Esc\nwait 0.1\n", full);
  EXPECT_EQ(largest.run(), 0);
  EXPECT_EQ(largest.file(), full);
}

TEST(Editor, AMissingFileIsANewOneAndAMissingFolderIsRefused) {
  EditorRun fresh("wait 0.1\ntype new\nkey F2\nkey Esc\nwait 0.1\n", "");
  EXPECT_EQ(fresh.run("C:\\NEW.TXT"), 0);
  EXPECT_EQ(fresh.drive.bytes("NEW.TXT"), "new");

  // Status 1 sets a refusal apart from an ordinary exit (0) and from a script that ran out
  // (nothing). The empty argument below must end the same way.
  EditorRun nowhere("wait 0.1\nkey Enter\nwait 0.1\n", "");
  EXPECT_EQ(nowhere.run("C:\\NOFOLDER\\X.TXT"), 1);
  EditorRun unnamed("wait 0.1\nkey Enter\nwait 0.1\n", "");
  EXPECT_EQ(unnamed.run(""), 1);
}

TEST(Editor, ASaveTheDriveRefusesKeepsTheOldFileAndSaysSo) {
  EditorRun run("wait 0.1\ntype X\nkey F2\nwait 0.1\n", "ab\r\n");
  // This has to come after the constructor, which writes FILE.TXT, and before the run, so that the
  // editor meets the refusal only when it saves.
  run.drive.makeReadOnly("FILE.TXT");
  EXPECT_EQ(run.run(), std::nullopt);  // still editing
  EXPECT_EQ(run.file(), "ab\r\n");
  // The whole message fits the line.
  EXPECT_EQ(run.row(24),
            " Not saved: Access denied (read-only, or a folder). The old file is unchanged.");
  // The failed save must also leave no working file beside the old one.
  EXPECT_EQ(run.drive.hostNames(), (std::set<std::string>{"FILE.TXT"}));
}

TEST(EditFile, AWriteThatBreaksOffLeavesTheOldFileWhole) {
  struct FaultCase {
    const char* what;
    HostFaults faults;
    bool cleans_up = true;  // false where the drive refuses the removal too
  };
  // Starts from default faults and lets each row set only the fields it is about.
  auto faults = [](auto set) {
    HostFaults f;
    set(f);
    return f;
  };
  const std::vector<FaultCase> cases = {
      {"disk full", faults([](HostFaults& f) { f.space_left_bytes = 10; })},
      {"write error part-way", faults([](HostFaults& f) {
         f.failing_writes = 1;
         f.failing_write_bytes = 3;
       })},
      {"read-only medium", faults([](HostFaults& f) { f.open_for_writing_error = EROFS; })},
      {"renames and removals refused", faults([](HostFaults& f) { f.change_error = EIO; }), false},
  };
  const std::string old_bytes = "old contents\r\n";
  // Taken by copy, so that whatever the file system does to its faults can't reach the table.
  for (FaultCase c : cases) {
    TestDrive drive;
    drive.put("FILE.TXT", old_bytes);
    Dos dos(drive.root(), "C:\\", std::make_unique<FaultyFileSystem>(c.faults));
    // Calls the save directly, without an editor or machine. The 100 bytes are more than the 10
    // the full disk has left, so that case can't succeed by fitting.
    EXPECT_NE(SaveEditFile(dos, "C:\\FILE.TXT", std::string(100, 'n')), 0) << c.what;
    EXPECT_EQ(drive.bytes("FILE.TXT"), old_bytes) << c.what;
    // Where removals fail too, a leftover can't be cleared, so only the old file's bytes are
    // checked for that case.
    if (c.cleans_up) {
      EXPECT_EQ(drive.hostNames(), (std::set<std::string>{"FILE.TXT"})) << c.what;
    }
  }

  // The same wrapper with no faults set must save normally, which shows that the failures above
  // come from the faults. Using a subfolder also checks that no working file stays behind in the
  // target's own folder.
  TestDrive drive;
  drive.folder("SUB");
  drive.put("SUB/FILE.TXT", old_bytes);
  HostFaults none;
  Dos dos(drive.root(), "C:\\", std::make_unique<FaultyFileSystem>(none));
  EXPECT_EQ(SaveEditFile(dos, "C:\\SUB\\FILE.TXT", "new"), 0);
  EXPECT_EQ(drive.bytes("SUB/FILE.TXT"), "new");
  EXPECT_EQ(drive.hostNames("SUB"), (std::set<std::string>{"FILE.TXT"}));
}

TEST(EditorScreen, StatusLineTextTabsAndCursor) {
  EditorRun run("wait 0.1\nkey Down\nkey Right\nkey Right\nwait 0.1\n", "one\r\n\tx\r\n");
  EXPECT_EQ(run.run(), std::nullopt);
  const std::string status = run.row(0);
  // Searching backwards from position 0 can only match at the start, so this tests that the bar
  // begins with the menu titles and the path.
  EXPECT_EQ(status.rfind("  File  Edit  Search  Help  C:\\FILE.TXT", 0), 0u) << status;
  // The tab fills screen columns 0 to 7 and x stands in column 8, so the cursor after x is in
  // column 9, which the bar counts from one as Col 10.
  EXPECT_NE(status.find("Line 2  Col 10  Ins"), std::string::npos) << status;
  EXPECT_EQ(run.attribute(0, 0), EditorScreen::kBarAttribute);
  EXPECT_EQ(run.row(1), "one");
  EXPECT_EQ(run.row(2), "        x");  // the tab spreads to column 8
  EXPECT_EQ(run.attribute(2, 9), EditorScreen::kCursorAttribute);
  EXPECT_EQ(run.attribute(2, 8), EditorScreen::kTextAttribute);
  EXPECT_EQ(run.row(24), std::string(EditorScreen::kHelp));
}

TEST(EditorScreen, ALongLineScrollsSideways) {
  std::string line;
  for (int i = 0; i < 100; ++i) line += static_cast<char>('0' + i % 10);
  EditorRun run("wait 0.1\nkey End\nwait 0.1\n", line + "\r\nshort\r\n");
  EXPECT_EQ(run.run(), std::nullopt);
  // The cursor stands after the 100th character, in the last column.
  EXPECT_EQ(run.attribute(1, 79), EditorScreen::kCursorAttribute);
  // The cursor is at column 100 and the last screen column is 79, so the view starts at 100 - 79 =
  // 21. Digits 21 to 99 fill 79 cells, and the blank cursor cell after them is trimmed by row().
  EXPECT_EQ(run.row(1), line.substr(21));
  EXPECT_EQ(run.row(2), "");  // "short" lies left of the shown columns

  // Up from column 301 to "short": the view goes back to show it.
  EditorRun back("wait 0.1\nkey Down\nkey End\nkey Up\nwait 0.1\n",
                 "short\r\n" + std::string(300, 'x') + "\r\n");
  EXPECT_EQ(back.run(), std::nullopt);
  EXPECT_EQ(back.row(1), "short");
  // Up from column 301 finds a line of only five characters, so the cursor stops after its last
  // letter, at column 5 counted from zero.
  EXPECT_EQ(back.attribute(1, 5), EditorScreen::kCursorAttribute);
}

}  // namespace
}  // namespace zelvoria
