// The candidate list: what the search of the root finds, in which order,
// and the folder it leaves current.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/switcher/switcher_harness.h"

namespace zelvoria {
namespace {

using testing::SwitcherRun;
using testing::SwitcherSetup;
using testing::TestDrive;

// Runs the switcher up to the question that fills the candidate list, then checks the names, their
// order and limit, and the current folder. The tests lay out a drive, let a short script answer
// the question with A or C, and read the list from the KivetraRun once the machine has stopped.
// The search works in the root but must return to the start-up folder, so the last two tests start
// in a subfolder, one that stays and one that vanishes between start-up and search.
TEST(CandidateListTest, ListsEveryKindOfAlternativeSortedAndNothingElse) {
  SwitcherSetup setup;
  setup.attributes = {{"AUTOEXEC.HID", 2}, {"AUTOEXEC.SYS", 4}};
  SwitcherRun run("wait 0.5\ntype a\nwait 0.3\n", setup, [](TestDrive& d) {
    // The lower-case name must come out in capitals. CONFIG.SYS, AUTOEXE.BAT with its missing
    // letter, the file inside SUB and the folder made below must all stay out.
    for (const char* name : {"autoexec.bat", "AUTOEXEC.BA1", "AUTOEXEC.001", "AUTOEXEC",
                             "AUTOEXEC.BAC", "AUTOEXEC.HID", "AUTOEXEC.SYS", "AUTOEXEC.RO",
                             "CONFIG.SYS", "AUTOEXE.BAT", "SUB/AUTOEXEC.BA2"})
      d.put(name, "x\r\n");
    d.makeReadOnly("AUTOEXEC.RO");
    d.folder("AUTOEXEC.DIR");
  });
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  EXPECT_EQ(
      run.run->list.names,
      (std::vector<std::string>{"AUTOEXEC", "AUTOEXEC.001", "AUTOEXEC.BA1", "AUTOEXEC.BAC",
                                "AUTOEXEC.BAT", "AUTOEXEC.HID", "AUTOEXEC.RO", "AUTOEXEC.SYS"}));
}

TEST(CandidateListTest, AnEmptyRootGivesAnEmptyListAndAnEmptyWindow) {
  // The arrow key is pressed with nothing to move to, so the bar must neither fail nor draw an
  // entry.
  SwitcherRun run("wait 0.5\ntype c\nwait 0.3\nkey down\nwait 0.3\n", {}, nullptr);
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  EXPECT_EQ(run.run->list.count(), 0);
  // Only the bar's dark grey and the window's grey in the list lines.
  for (int y = 160; y < 235; ++y)
    for (int x = 227; x <= 392; ++x) {
      const int c = run.display().point(x, y);
      ASSERT_TRUE(c == 7 || c == 8) << x << "," << y;
    }
}

TEST(CandidateListTest, KeepsAtMostAThousandNames) {
  SwitcherRun run("wait 0.5\ntype a\nwait 0.3\n", {}, [](TestDrive& d) {
    // 000 to 999 fill the list by themselves. With AUTOEXEC.BAT there are 1001 matches, and one
    // has to be dropped.
    for (int i = 0; i < 1000; ++i) {
      char ext[12];
      std::snprintf(ext, sizeof ext, "%03d", i);
      d.put(std::string("AUTOEXEC.") + ext, "");
    }
    d.put("AUTOEXEC.BAT", "");
  });
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  EXPECT_EQ(run.run->list.count(), 1000);
}

TEST(CandidateListTest, TheStartUpFolderIsCurrentAgainAfterTheSearch) {
  SwitcherSetup setup;
  setup.start_dir = "C:\\TOOLS\\KIV";
  SwitcherRun run("wait 0.5\ntype a\nwait 0.3\n", setup, [](TestDrive& d) {
    d.folder("TOOLS/KIV");
    d.put("AUTOEXEC.BAT", "x");
  });
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  // currentDir() gives the path without drive and leading backslash, while home_path has both and
  // return_command puts CD in front of the backslash.
  EXPECT_EQ(run.machine->dos().currentDir(), "TOOLS\\KIV");
  EXPECT_EQ(run.run->home_path, "C:\\TOOLS\\KIV");
  EXPECT_EQ(run.run->return_command, "CD\\TOOLS\\KIV");
  // The settings files are read from the start-up folder.
  EXPECT_TRUE(run.drive.exists("TOOLS/KIV/SOUNDNF.KVT"));
  EXPECT_TRUE(run.drive.exists("TOOLS/KIV/VIEWEDIT.KVT"));
}

TEST(CandidateListTest, AStartUpFolderThatIsGoneEndsTheProgram) {
  SwitcherSetup setup;
  setup.start_dir = "C:\\KIV";
  SwitcherRun run("wait 0.5\ntype a\nwait 3\n", setup, [](TestDrive& d) {
    d.folder("KIV");
    d.put("AUTOEXEC.BAT", "x");
  });
  const StopReason reason = run.go([&] {
    // The order matters: start-up must still find the folder and note it as the place to return
    // to. Removing it afterwards makes the return after the search fail, and this has to stop the
    // program; if the calls came back normally, go() would report a failure.
    StartKivetra(*run.run);
    std::filesystem::remove_all(run.drive.root() / "KIV");
    ShowSwitcherBackground(*run.run);
    BuildSwitcherScreen(*run.run);
  });
  EXPECT_EQ(reason, StopReason::kProgramEnd);
  EXPECT_EQ(run.drive.bytes("AUTOEXEC.BAT"), "x");
}

}  // namespace
}  // namespace zelvoria
