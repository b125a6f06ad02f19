// Accepting a candidate: the checks and their messages, the three renames,
// P3.BAT, text mode and the restart; a switch that fails half-way puts
// every file back and does not restart.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/low_memory.h"
#include "platform/video/display.h"
#include "tests/switcher/switcher_harness.h"

namespace zelvoria {
namespace {

using testing::MessageWasShown;
using testing::ShowsText;
using testing::SwitcherRun;
using testing::SwitcherSetup;
using testing::TestDrive;

// Accepts a candidate under good and bad conditions and compares the whole drive before and after.
// A good switch swaps two names by way of a temporary .BAC file, removes P3.BAT and stops with
// kRestart; a refused or failed one must leave the files alone, show its message and keep running
// until the script ends. Renames are made to fail by their number, counted over the whole run, so
// the numbers also cover the renames that undo a broken switch. Copies of the drive are taken
// before the run, so the settings files that start-up creates are taken out of the later copy.
constexpr const char* kAutoexecThenEnter = "wait 0.5\ntype a\nwait 0.3\nkey enter\nwait 3\n";

// BA1 is the first entry, so Enter accepts it without moving the bar. CONFIG.SYS is a bystander
// that must not change, and P3.BAT shows whether the switch went through to its end.
void ThreeAutoexecFiles(TestDrive& d) {
  d.put("AUTOEXEC.BAT", "old\r\n");
  d.put("AUTOEXEC.BA1", "new\r\n");
  d.put("CONFIG.SYS", "files=20\r\n");
  d.put("P3.BAT", "@ECHO OFF\r\n");
}

std::map<std::string, std::string> Contents(const TestDrive& d) {
  std::map<std::string, std::string> out;
  for (const std::string& name : d.hostNames()) out[name] = d.bytes(name);
  return out;
}

TEST(SwitchFilesTest, TheCandidateBecomesActiveAndTheMachineRestarts) {
  SwitcherRun run(kAutoexecThenEnter, {}, ThreeAutoexecFiles);
  EXPECT_EQ(run.program(), StopReason::kRestart);
  EXPECT_EQ(run.drive.bytes("AUTOEXEC.BAT"), "new\r\n");
  EXPECT_EQ(run.drive.bytes("AUTOEXEC.BA1"), "old\r\n");
  // The temporary name is needed only during the swap. Left behind, it would make the next switch
  // refuse.
  EXPECT_FALSE(run.drive.exists("AUTOEXEC.BAC"));
  EXPECT_FALSE(run.drive.exists("P3.BAT"));
  EXPECT_EQ(run.drive.bytes("CONFIG.SYS"), "files=20\r\n");
  EXPECT_EQ(run.display().mode(), Display::kTextMode);
  // A warm restart: the reset flag says "no memory test".
  EXPECT_EQ(run.machine->peek(0x40, LowMemory::kResetFlag), 0x34);
  // The flag is the word 0x1234 with its low byte first, so 0x34 is followed by 0x12.
  EXPECT_EQ(run.machine->peek(0x40, LowMemory::kResetFlag + 1), 0x12);
}

TEST(SwitchFilesTest, TheRightButtonAcceptsAConfigCandidateFromASubfolder) {
  SwitcherSetup setup;
  // P3.BAT is removed from the start-up folder, while the switched files are in the root. The root
  // gets a P3.BAT of its own to prove that this one is left alone.
  setup.start_dir = "C:\\KIV";
  SwitcherRun run("wait 0.5\ntype c\nwait 0.3\npress right\nwait 0.2\nrelease right\nwait 3\n",
                  setup, [](TestDrive& d) {
                    d.put("CONFIG.SYS", "files=20\r\n");
                    d.put("CONFIG.001", "files=40\r\n");
                    d.put("KIV/P3.BAT", "x\r\n");
                    d.put("P3.BAT", "root's own\r\n");
                  });
  EXPECT_EQ(run.program(), StopReason::kRestart);
  EXPECT_EQ(run.drive.bytes("CONFIG.SYS"), "files=40\r\n");
  EXPECT_EQ(run.drive.bytes("CONFIG.001"), "files=20\r\n");
  EXPECT_FALSE(run.drive.exists("KIV/P3.BAT"));
  EXPECT_TRUE(run.drive.exists("P3.BAT"));
}

TEST(SwitchFilesTest, WithoutAnActiveFileTheCandidateTakesTheActiveName) {
  SwitcherRun run(kAutoexecThenEnter, {}, [](TestDrive& d) { d.put("AUTOEXEC.BA1", "new\r\n"); });
  EXPECT_EQ(run.program(), StopReason::kRestart);
  // Comparing the full set of names shows that AUTOEXEC.BA1 is gone and no .BAC was made: with no
  // active file there is nothing to move aside, and the candidate simply changes its name.
  EXPECT_EQ(run.drive.hostNames(),
            (std::set<std::string>{"AUTOEXEC.BAT", "SOUNDNF.KVT", "VIEWEDIT.KVT"}));
  EXPECT_EQ(run.drive.bytes("AUTOEXEC.BAT"), "new\r\n");
}

TEST(SwitchFilesTest, ACandidateWithoutExtensionSwapsLikeAnyOther) {
  SwitcherRun run(kAutoexecThenEnter, {}, [](TestDrive& d) {
    // The old active file must end up as plain AUTOEXEC, with neither a dot nor an extension
    // added.
    d.put("AUTOEXEC", "plain\r\n");
    d.put("AUTOEXEC.BAT", "old\r\n");
  });
  EXPECT_EQ(run.program(), StopReason::kRestart);
  EXPECT_EQ(run.drive.bytes("AUTOEXEC.BAT"), "plain\r\n");
  EXPECT_EQ(run.drive.bytes("AUTOEXEC"), "old\r\n");
}

TEST(SwitchFilesTest, RefusalsShowTheirMessageAndChangeNothing) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    std::string script;
    const char* message;
  };
  const std::string start = "wait 0.5\ntype a\nwait 0.3\n";
  // The refusals cover both lists and both ways to accept, Enter and the button. In the "deleted"
  // case the click at 300 85 and the second wait come before Enter, so the bar is on an entry that
  // no longer has a file.
  const std::vector<Case> cases = {
      {"temporary file left",
       {"AUTOEXEC.BA1", "AUTOEXEC.BAC", "AUTOEXEC.BAT"},
       start + "key enter\n",
       "File AUTOEXEC.BAC already exists!"},
      {"active file", {"AUTOEXEC.BAT"}, start + "key enter\n", "Already in use!"},
      {"config active in its list",
       {"CONFIG.SYS"},
       "wait 0.5\ntype c\nwait 0.3\nkey enter\n",
       "Already in use!"},
      {"empty list", {}, start + "key enter\n", "No file exists!"},
      {"deleted a moment before",
       {"AUTOEXEC.BA1", "AUTOEXEC.BAT"},
       start + "click 300 85\nwait 0.5\ntype c\nwait 0.5\nkey enter\n",
       "File has been Erased"},
      {"accept button on the active file",
       {"AUTOEXEC.BAT"},
       start + "click 290 250\n",
       "Already in use!"},
  };
  for (const Case& c : cases) {
    SwitcherRun run(c.script + "wait 3\n", {}, [&](TestDrive& d) {
      // Each file holds its own name as content, so a rename would show up as a name with the
      // wrong bytes.
      for (const std::string& f : c.files) d.put(f, f + "\r\n");
      d.put("P3.BAT", "x\r\n");
    });
    const auto before = Contents(run.drive);
    // kScriptDone and not kRestart: after a refusal the switcher goes on waiting for input.
    EXPECT_EQ(run.program(), StopReason::kScriptDone) << c.what;
    EXPECT_TRUE(MessageWasShown(run.host(), c.message)) << c.what;
    auto after = Contents(run.drive);
    if (std::string(c.what) == "deleted a moment before") {
      after["AUTOEXEC.BA1"] = "AUTOEXEC.BA1\r\n";  // gone by the delete, not by the switch
    }
    after.erase("SOUNDNF.KVT");
    after.erase("VIEWEDIT.KVT");
    EXPECT_EQ(after, before) << c.what;
  }
}

TEST(SwitchFilesTest, ASwitchThatFailsHalfWayPutsEveryFileBackAndStays) {
  struct Case {
    const char* what;
    SwitcherSetup setup;
  };
  SwitcherSetup first, second, third, hidden;
  // The renames go: active file to .BAC, candidate to the active name, .BAC to the candidate's old
  // name. If number 2 fails, number 3 is already the undo; it is not in the set and so passes, and
  // the drive is as before.
  first.failing_renames = {1};
  second.failing_renames = {2};
  third.failing_renames = {3};
  hidden.attributes = {{"AUTOEXEC.BA1", 2}};  // listed, but REN does not find it
  const std::vector<Case> cases = {{"first rename", first},
                                   {"second rename", second},
                                   {"third rename", third},
                                   {"hidden candidate", hidden}};
  for (const Case& c : cases) {
    SwitcherRun run(kAutoexecThenEnter, c.setup, ThreeAutoexecFiles);
    const auto before = Contents(run.drive);
    EXPECT_EQ(run.program(), StopReason::kScriptDone) << c.what;
    auto after = Contents(run.drive);
    after.erase("SOUNDNF.KVT");
    after.erase("VIEWEDIT.KVT");
    // P3.BAT is part of the comparison, so it also proves that the file is not removed before the
    // renames have worked.
    EXPECT_EQ(after, before) << c.what;
    EXPECT_TRUE(MessageWasShown(run.host(), "Switch failed: no file was changed")) << c.what;
    // Still the switcher's screen, with the candidate highlighted.
    EXPECT_EQ(run.display().mode(), Display::kGraphicsMode) << c.what;
    EXPECT_TRUE(ShowsText(run.display(), "AUTOEXEC.BA1", 235, 165, 7, 8)) << c.what;
  }
}

TEST(SwitchFilesTest, ANameWithTwoHostSpellingsIsRefusedBeforeAnyRename) {
  struct Case {
    const char* twin;  // the second spelling of a name the switch uses
    const char* message;
  };
  // A DOS name ignores case, but the host can hold both spellings as two files, and then it is
  // unclear which one a rename would take. One case doubles the candidate, the other the active
  // name. The host folder has to tell the spellings apart for this test.
  const std::vector<Case> cases = {
      {"autoexec.ba1", "Two files named AUTOEXEC.BA1!"},
      {"autoexec.bat", "Two files named AUTOEXEC.BAT!"},
  };
  for (const Case& c : cases) {
    SwitcherRun run(kAutoexecThenEnter, {}, [&](TestDrive& d) {
      ThreeAutoexecFiles(d);
      d.put(c.twin, "twin\r\n");
    });
    const auto before = Contents(run.drive);
    EXPECT_EQ(run.program(), StopReason::kScriptDone) << c.twin;
    auto after = Contents(run.drive);
    after.erase("SOUNDNF.KVT");
    after.erase("VIEWEDIT.KVT");
    EXPECT_EQ(after, before) << c.twin;
    EXPECT_TRUE(MessageWasShown(run.host(), c.message)) << c.twin;
  }
}

TEST(SwitchFilesTest, AnUndoThatFailsTooKeepsTheOldFileAsTheTemporaryOne) {
  SwitcherSetup setup;
  // Rename 1 moves BAT to BAC, rename 2 fails to move BA1 to BAT, and rename 3, the way back from
  // BAC to BAT, fails too. The old content then exists only as AUTOEXEC.BAC.
  setup.failing_renames = {2, 3};  // the candidate's rename and its undo
  // Presses Enter again once the first message has had its time. Rename 4 and later would pass, so
  // only the check for an existing .BAC keeps the second try from touching the old file.
  SwitcherRun run(std::string(kAutoexecThenEnter) + "key enter\nwait 3\n", setup,
                  ThreeAutoexecFiles);
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  EXPECT_EQ(run.drive.bytes("AUTOEXEC.BAC"), "old\r\n");
  EXPECT_EQ(run.drive.bytes("AUTOEXEC.BA1"), "new\r\n");
  // With no active file left the drive is not as it was, so the message has to name the .BAC file
  // instead of saying that nothing changed.
  EXPECT_FALSE(run.drive.exists("AUTOEXEC.BAT"));
  EXPECT_TRUE(run.drive.exists("P3.BAT"));
  EXPECT_TRUE(MessageWasShown(run.host(), "Switch failed: old file kept as *.BAC"));
  // The next try is refused before anything is renamed.
  EXPECT_TRUE(MessageWasShown(run.host(), "File AUTOEXEC.BAC already exists!"));
}

TEST(SwitchFilesTest, TheInterpretersMessageShowsBehindTheBox) {
  SwitcherSetup hidden;
  hidden.attributes = {{"AUTOEXEC.BA1", 2}};
  SwitcherRun run(kAutoexecThenEnter, hidden, ThreeAutoexecFiles);
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  // The interpreter's text lies on the top row only while the box is open, so it is looked for in
  // the recorded pictures. The hidden attribute brings it about: the candidate is listed, but the
  // rename command does not find it.
  EXPECT_TRUE(testing::ConsoleLineWasShown(run.host(), "File not found"));
  // Put away with the box: the frame's top edge is back.
  EXPECT_FALSE(ShowsText(run.display(), "File", 0, 0, 7, 0));
}

}  // namespace
}  // namespace zelvoria
