// Delete with its confirmation box, and Edit with its hand-off file P6.BAT.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "switcher/command_loop.h"
#include "tests/switcher/switcher_harness.h"

namespace zelvoria {
namespace {

using testing::MessageWasShown;
using testing::ShowsText;
using testing::SwitcherRun;
using testing::SwitcherSetup;
using testing::TestDrive;

// Drives Delete and Edit with scripted keys and clicks on a temporary drive, then checks the
// drive, the candidate list and the pixels. A SwitcherRun takes a script and a function that fills
// the drive. program() or from_main_screen() then runs it to a stop, and the checks read what that
// run left behind. The stop reason is part of the result: kProgramEnd means that Edit ended the
// program, kScriptDone that the switcher was still running when the script ran out. Tests that
// break the disk set their faults inside from_main_screen, so that start-up and the first search
// still see a working drive.
const std::string kAutoexec = "wait 0.5\ntype a\nwait 0.3\n";
const std::string kDeleteButton = "click 300 85\nwait 0.5\n";

// AUTOEXEC.BA1 sorts before AUTOEXEC.BAT, so the bar starts on the inactive file and a script can
// press Delete or Edit without moving it first.
void Two(TestDrive& d) {
  d.put("AUTOEXEC.BA1", "one\r\n");
  d.put("AUTOEXEC.BAT", "active\r\n");
}

TEST(DeleteTest, OnlyContinueDeletes) {
  struct Case {
    std::string answer;
    bool deleted;
  };
  // C in either case, Enter and a click on Continue delete the file. The other answers, even an
  // arrow key, close the box and keep it.
  const std::vector<Case> cases = {
      {"type c\n", true},        {"type C\n", true},    {"key enter\n", true},
      {"click 250 207\n", true}, {"type a\n", false},   {"type x\n", false},
      {"key esc\n", false},      {"key down\n", false}, {"click 360 207\n", false},
      {"type r\n", false},
  };
  for (const Case& c : cases) {
    SwitcherRun run(kAutoexec + kDeleteButton + c.answer + "wait 0.5\n", {}, Two);
    EXPECT_EQ(run.program(), StopReason::kScriptDone) << c.answer;
    EXPECT_EQ(run.drive.exists("AUTOEXEC.BA1"), !c.deleted) << c.answer;
    EXPECT_TRUE(run.drive.exists("AUTOEXEC.BAT")) << c.answer;
    // The list counts from 1. A delete overwrites the name in the list, so entry 1 reads "Deleted"
    // while AUTOEXEC.BAT stays entry 2.
    EXPECT_EQ(run.run->list.at(1), c.deleted ? "Deleted" : "AUTOEXEC.BA1") << c.answer;
    // The box is gone; the bar shows the entry, "Deleted" in red.
    EXPECT_TRUE(c.deleted ? ShowsText(run.display(), "Deleted", 235, 166, 4, 8)
                          : ShowsText(run.display(), "AUTOEXEC.BA1", 235, 165, 7, 8))
        << c.answer;
    EXPECT_EQ(run.run->list.count(), 2) << c.answer;  // the entry keeps its place
  }
}

TEST(DeleteTest, AClickHeldOnDeleteIsNoAnswer) {
  // The button goes down on Delete and stays down for a second while the box opens. Neither that
  // held press nor its release may count as a click in the box, or one long click would both ask
  // and answer.
  SwitcherRun run(kAutoexec + "move 300 85\npress\nwait 1\nrelease\nwait 0.5\n", {}, Two);
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  EXPECT_TRUE(run.drive.exists("AUTOEXEC.BA1"));
  // Still asking.
  EXPECT_TRUE(ShowsText(run.display(), "Delete AUTOEXEC.BA1", 310 - 4 * 19, 171, 15, 4));
  EXPECT_TRUE(ShowsText(run.display(), "Continue", 228, 204, 8, 7));
}

TEST(DeleteTest, ActiveFilesAreRefusedAndTheTemporaryFileCanGo) {
  // The first key down moves the bar from BA1 to BAC, which is deleted. The second moves it on to
  // BAT, where the same click and answer must be refused.
  SwitcherRun run(kAutoexec + "key down\nwait 0.3\n" + kDeleteButton +
                      "type c\nwait 0.5\nkey down\nwait 0.3\n" + kDeleteButton + "type c\nwait 3\n",
                  {}, [](TestDrive& d) {
                    d.put("AUTOEXEC.BAC", "left over\r\n");
                    d.put("AUTOEXEC.BAT", "active\r\n");
                    d.put("AUTOEXEC.BA1", "one\r\n");
                  });
  // Sorted: BA1, BAC, BAT. BAC goes, BAT stays.
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  EXPECT_FALSE(run.drive.exists("AUTOEXEC.BAC"));
  EXPECT_TRUE(run.drive.exists("AUTOEXEC.BAT"));
  // The search covers the recorded pictures, not the final screen, so the message is found even
  // after its box has closed.
  EXPECT_TRUE(MessageWasShown(run.host(), "You can't erase this file!"));
  EXPECT_EQ(run.run->list.names,
            (std::vector<std::string>{"AUTOEXEC.BA1", "Deleted", "AUTOEXEC.BAT"}));
}

TEST(DeleteTest, AFileTheDriveKeepsIsNotMarkedDeleted) {
  struct Case {
    const char* what;
    SwitcherSetup setup;
    bool read_only;
    int change_error;
    const char* message;
  };
  // Attribute 2 marks the file hidden. The drive's host layer reports it, so it travels in the
  // setup and not in the function that fills the drive.
  SwitcherSetup hidden;
  hidden.attributes = {{"AUTOEXEC.BA1", 2}};
  const std::vector<Case> cases = {
      {"read-only", {}, true, 0, "Read-only file: not deleted"},
      {"hidden", hidden, false, 0, "Hidden or system file: not deleted"},
      {"write-protected", {}, false, EROFS, "Disk write-protected: not deleted"},
      {"folder kept from change", {}, false, EACCES, "Folder write-protected: not deleted"},
      {"disk error", {}, false, EIO, "Disk error: the file was not deleted"},
  };
  for (const Case& c : cases) {
    SwitcherRun run(kAutoexec + kDeleteButton + "type c\nwait 3\n", c.setup, [&](TestDrive& d) {
      Two(d);
      if (c.read_only) d.makeReadOnly("AUTOEXEC.BA1");
    });
    run.from_main_screen([&] {
      // Set after the first question, so the fault meets the delete and not the start-up, which
      // creates its settings files on the same drive.
      run.faults().change_error = c.change_error;
      CommandLoop(*run.run);
    });
    EXPECT_TRUE(run.drive.exists("AUTOEXEC.BA1")) << c.what;
    EXPECT_EQ(run.drive.bytes("AUTOEXEC.BA1"), "one\r\n") << c.what;
    // The entry may change to "Deleted" only once the file is really gone. A refused delete must
    // leave the real name, or a later Edit or View would work on a wrong one.
    EXPECT_EQ(run.run->list.at(1), "AUTOEXEC.BA1") << c.what;
    EXPECT_TRUE(MessageWasShown(run.host(), c.message)) << c.what;
  }
}

TEST(DeleteTest, DeletingADeletedEntryAsksAndChangesNothing) {
  // This script ends with the second box still open, so that its question can be read from the
  // screen. Answering it needs a run of its own, because a run is over when its script is.
  SwitcherRun run(kAutoexec + kDeleteButton + "type c\nwait 0.5\n" + kDeleteButton + "wait 0.5\n",
                  {}, Two);
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  // The question is centred on x = 310 with 4 pixels to the left for each 8-pixel character:
  // "Delete Deleted" has 14, so it starts at 310 - 56 = 254.
  EXPECT_TRUE(ShowsText(run.display(), "Delete Deleted", 310 - 4 * 14, 171, 15, 4));
  SwitcherRun answered(
      kAutoexec + kDeleteButton + "type c\nwait 0.5\n" + kDeleteButton + "type c\nwait 0.5\n", {},
      Two);
  EXPECT_EQ(answered.program(), StopReason::kScriptDone);
  EXPECT_EQ(answered.drive.bytes("AUTOEXEC.BAT"), "active\r\n");
  EXPECT_EQ(answered.run->list.names, (std::vector<std::string>{"Deleted", "AUTOEXEC.BAT"}));
}

TEST(EditTest, WritesP6ByteForByteAndEndsTheProgram) {
  struct Case {
    const char* start_dir;
    const char* p6;
    const char* editor_record;  // record 1 of Viewedit.kvt; "" for none
    const char* bytes;
  };
  const std::vector<Case> cases = {
      {"C:\\", "P6.BAT", "", "@ECHO OFF\r\nEDIT c:\\AUTOEXEC.BA1\r\nC:\r\nCD\\\r\n"},
      {"C:\\KIV", "KIV/P6.BAT", "        Q       ",
       "@ECHO OFF\r\nQ c:\\AUTOEXEC.BA1\r\nC:\r\nCD\\KIV\r\n"},
      {"C:\\KIV", "KIV/P6.BAT", "        ",
       "@ECHO OFF\r\nEDIT c:\\AUTOEXEC.BA1\r\nC:\r\nCD\\KIV\r\n"},
  };
  for (const Case& c : cases) {
    SwitcherSetup setup;
    setup.start_dir = c.start_dir;
    SwitcherRun run(kAutoexec + "click 300 115\nwait 0.5\n", setup, [&](TestDrive& d) {
      Two(d);
      d.folder("KIV");
      // The old file has 49 bytes and the new ones 42 or 45. A write that did not cut the file
      // first would leave the old tail behind, and the byte comparison would show it.
      d.put(c.p6, "an old hand-off that is longer than the new one\r\n");
      if (*c.editor_record != '\0') {
        d.put(std::string(c.start_dir).size() > 3 ? "KIV/VIEWEDIT.KVT" : "VIEWEDIT.KVT",
              std::string(c.editor_record) + std::string(25 - std::strlen(c.editor_record), ' '));
      }
    });
    EXPECT_EQ(run.program(), StopReason::kProgramEnd) << c.start_dir;
    EXPECT_EQ(run.drive.bytes(c.p6), c.bytes) << c.start_dir;
  }
}

TEST(EditTest, TheDeletedEntryGoesIntoP6LikeAnyName) {
  SwitcherRun run(kAutoexec + kDeleteButton + "type c\nwait 0.5\nclick 300 115\nwait 0.5\n", {},
                  Two);
  EXPECT_EQ(run.program(), StopReason::kProgramEnd);
  EXPECT_EQ(run.drive.bytes("P6.BAT"), "@ECHO OFF\r\nEDIT c:\\Deleted\r\nC:\r\nCD\\\r\n");
}

TEST(EditTest, AHandOffCutShortNeverHoldsItsFirstLinesAlone) {
  // The disk takes "@ECHO OFF" and its line end, no more, and nothing can
  // be removed after: what a program killed part-way leaves.
  SwitcherRun run(kAutoexec + "click 300 115\nwait 3\n", {}, Two);
  run.from_main_screen([&] {
    // "@ECHO OFF" is 9 bytes and its line end 2, so 11 bytes is exactly the first line. Writing
    // the file line by line from the top would leave that line on the disk.
    run.faults().space_left_bytes = 11;
    run.faults().change_error = EIO;
    CommandLoop(*run.run);
  });
  EXPECT_NE(run.drive.bytes("P6.BAT"), "@ECHO OFF\r\n");
  EXPECT_EQ(run.drive.bytes("P6.BAT"), "");
}

TEST(EditTest, AHandOffThatCannotBeWrittenLeavesNoFileAndStays) {
  for (const bool part_written : {false, true}) {
    SwitcherRun run(kAutoexec + "click 300 115\nwait 3\n", {}, Two);
    // The reason is kept because a failed hand-off must not end the program: kScriptDone shows
    // that the switcher went on running, where a good hand-off gives kProgramEnd.
    const StopReason reason = run.from_main_screen([&] {
      // With part_written the file can be opened but a write fails, so a P6.BAT that was already
      // begun has to be removed again. In the other pass the open itself fails and there is
      // nothing to clean up.
      if (part_written) {
        run.faults().failing_writes = 1;
        run.faults().failing_write_bytes = 5;
      } else {
        run.faults().open_for_writing_error = EROFS;
      }
      CommandLoop(*run.run);
    });
    EXPECT_EQ(reason, StopReason::kScriptDone) << part_written;
    EXPECT_FALSE(run.drive.exists("P6.BAT")) << part_written;
    EXPECT_TRUE(MessageWasShown(run.host(), "P6.BAT could not be written")) << part_written;
  }
}

}  // namespace
}  // namespace zelvoria
