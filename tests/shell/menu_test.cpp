// The start menu: keys and clicks choose and start the programs it lists,
// a program that is not on the machine yet gets a notice, Esc leaves.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/video/glyph_sets.h"
#include "platform/registers.h"
#include "shell/menu_screen.h"
#include "tests/shell/shell_harness.h"

namespace zelvoria {
namespace {

using testing::ShellRun;

// Every stand-in program just ends as a program does.
void AllInstalled(ShellRun& run) {
  for (const char* name : {"dorvane", "stackrum", "corrazo", "kivetra"}) {
    run.fakes[name] = [](Machine& machine) { machine.end(); };
  }
}

struct MenuCase {
  const char* script;
  std::vector<std::string> started;
};

TEST(Menu, KeysAndClicksStartTheChosenProgram) {
  // Row centres: 90, 132, 174, 216 (and the prompt's, 258); the Esc button
  // is at (557, 310).
  const std::vector<MenuCase> cases = {
      {"key Enter\n", {"dorvane"}},
      {"key Down\nkey Enter\n", {"stackrum"}},
      {"key Up\nkey Up\nkey Enter\n", {"kivetra"}},  // Up from the first goes round
      {"key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n", {"dorvane"}},
      {"key End\nkey Up\nkey Up\nkey Enter\n", {"corrazo"}},
      {"key Down\nkey Home\nkey Enter\n", {"dorvane"}},
      {"key 3\n", {"corrazo"}},
      {"key 4\nwait 0.2\nkey 2\n", {"kivetra", "stackrum"}},
      {"key k\n", {"kivetra"}},
      {"key S\n", {"stackrum"}},
      {"key 6\nkey x\nkey Right\n", {}},  // no such program, no such initial
      {"click 300 174\n", {"corrazo"}},
      {"click 70 216\n", {"kivetra"}},
      {"click 300 111\n", {}},  // the gap between two panels
      {"click 557 310\nwait 0.2\nkey Enter\n", {}},
  };
  for (const MenuCase& c : cases) {
    // The boot looks at the keyboard once (for F5): the menu's input comes after.
    ShellRun run("wait 0.1\n" + std::string(c.script) + "wait 0.2\nkey Esc\nwait 0.2\n");
    AllInstalled(run);
    EXPECT_EQ(run.run(), StopReason::kProgramEnd) << c.script;
    EXPECT_EQ(run.started, c.started) << c.script;
  }
}

TEST(Menu, TheProgramAClickStartsDoesNotSeeThePressThatStartedIt) {
  ShellRun run("wait 0.2\nclick 300 90\nwait 0.3\nkey Esc\nwait 0.2\n");
  int buttons_at_start = -1;
  run.fakes["dorvane"] = [&](Machine& machine) {
    Registers regs;
    regs.ax = 3;  // the mouse driver's position and buttons
    machine.interrupt(0x33, regs);
    buttons_at_start = regs.bx;
    machine.end();
  };
  EXPECT_EQ(run.run(), StopReason::kProgramEnd);
  EXPECT_EQ(run.started, std::vector<std::string>{"dorvane"});
  EXPECT_EQ(buttons_at_start, 0);
}

TEST(Menu, TheFifthEntryIsThePromptAndExitComesBack) {
  ShellRun run(
      "wait 0.2\nkey 5\nwait 0.2\ntype ECHO hi\nkey Enter\nwait 0.2\n"
      "type EXIT\nkey Enter\nwait 0.2\nkey 2\nwait 0.2\nkey Esc\nwait 0.2\n");
  run.fakes["stackrum"] = [](Machine& machine) { machine.end(); };
  EXPECT_EQ(run.run(), StopReason::kProgramEnd);
  EXPECT_EQ(run.started, std::vector<std::string>{"stackrum"});
  EXPECT_EQ(run.host.programsStarted(),
            (std::vector<std::string>{"command", "shell", "stackrum", "shell"}));
}

TEST(Menu, TheChosenPanelIsSunkenAndCyan) {
  ShellRun run("wait 0.2\nkey Down\nwait 0.2\n");
  EXPECT_EQ(run.run(), StopReason::kScriptDone);
  Display& display = run.machine->display();
  ASSERT_EQ(display.mode(), Display::kGraphicsMode);
  const MenuRect first = MenuRowRect(0);
  const MenuRect second = MenuRowRect(1);
  // Faces (right of the description), then the edges: raised is white on
  // top, sunken dark grey on top.
  EXPECT_EQ(display.point(560, first.y1 + 20), kMenuFace);
  EXPECT_EQ(display.point(560, second.y1 + 20), kMenuChosenFace);
  EXPECT_EQ(display.point(300, first.y1), 15);
  EXPECT_EQ(display.point(300, second.y1), 8);
  EXPECT_EQ(display.point(300, second.y2), 15);
  EXPECT_EQ(display.point(20, 20), kMenuBackground);
}

TEST(Menu, AProgramNotOnTheMachineGivesANoticeAndTheMenuGoesOn) {
  ShellRun run("wait 0.2\nkey 1\nwait 0.2\n");
  run.fakes["stackrum"] = [](Machine& machine) { machine.end(); };
  EXPECT_EQ(run.run(), StopReason::kScriptDone);
  EXPECT_EQ(run.started, std::vector<std::string>{"dorvane"});
  Display& display = run.machine->display();
  // The notice's face covers the middle of the second and third panels.
  EXPECT_EQ(display.point(200, 150), kMenuFace);
  EXPECT_EQ(display.point(200, 200), kMenuFace);
  EXPECT_EQ(display.point(300, 138), 15);  // the notice's white frame on top

  // A key takes the notice away; the menu still starts what is installed.
  ShellRun again(
      "wait 0.2\nkey 1\nwait 0.2\nkey Space\nwait 0.2\nkey 2\nwait 0.2\nkey Esc\nwait 0.2\n");
  again.fakes["stackrum"] = [](Machine& machine) { machine.end(); };
  EXPECT_EQ(again.run(), StopReason::kProgramEnd);
  EXPECT_EQ(again.started, (std::vector<std::string>{"dorvane", "stackrum"}));

  // A click takes it away too, and starts nothing by itself.
  ShellRun clicked("wait 0.2\nkey 1\nwait 0.2\nclick 300 148\nwait 0.3\nkey Esc\nwait 0.2\n");
  clicked.fakes["stackrum"] = [](Machine& machine) { machine.end(); };
  EXPECT_EQ(clicked.run(), StopReason::kProgramEnd);
  EXPECT_EQ(clicked.started, std::vector<std::string>{"dorvane"});
}

TEST(Menu, TheHostHearsWhichProgramRuns) {
  // Stackrum ends; Kivetra stops with a restart, after which the menu boots
  // again and is named again.
  ShellRun run("wait 0.2\nkey 2\nwait 0.3\nkey 4\nwait 3\nkey Esc\nwait 0.2\n");
  run.fakes["stackrum"] = [](Machine& machine) { machine.end(); };
  run.fakes["kivetra"] = [](Machine& machine) { machine.restart(); };
  EXPECT_EQ(run.run(), StopReason::kProgramEnd);
  EXPECT_EQ(run.host.programsStarted(),
            (std::vector<std::string>{"stackrum", "shell", "kivetra", "shell"}));
}

TEST(Menu, TheMenuReturnsInGraphicsModeAfterAProgram) {
  ShellRun run("wait 0.2\nkey 2\nwait 0.3\n");
  run.fakes["stackrum"] = [](Machine& machine) { machine.end(); };
  EXPECT_EQ(run.run(), StopReason::kScriptDone);
  EXPECT_EQ(run.machine->display().mode(), Display::kGraphicsMode);
  EXPECT_EQ(run.machine->display().point(560, MenuRowRect(1).y1 + 20), kMenuChosenFace);
}

// The keys the window keeps for itself are named on the menu's last line,
// glyph for glyph in the 8 x 8 set, light grey on the background.
TEST(Menu, TheBottomLineNamesTheWindowKeys) {
  ShellRun run("wait 0.2\n");
  EXPECT_EQ(run.run(), StopReason::kScriptDone);
  Display& display = run.machine->display();
  const std::string text = "Window: Alt+Enter full screen  Ctrl+F5 screenshot  Ctrl+F6 sound";
  const int left = (kScreenWidth - 8 * static_cast<int>(text.size())) / 2;
  const std::span<const uint8_t> glyphs = glyphs8x8();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    for (int row = 0; row < 8; ++row) {
      const uint8_t bits = glyphs[static_cast<std::size_t>(c * 8 + row)];
      for (int bit = 0; bit < 8; ++bit) {
        const int x = left + 8 * static_cast<int>(i) + bit;
        const int want = (bits & (0x80 >> bit)) ? 7 : kMenuBackground;
        ASSERT_EQ(display.point(x, 340 + row), want) << "'" << text[i] << "' at x " << x;
      }
    }
  }
}

}  // namespace
}  // namespace zelvoria
