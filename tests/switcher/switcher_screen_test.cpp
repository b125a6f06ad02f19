// The switcher's first question, main screen and command loop, run from
// scripts: what is drawn, how the highlight moves and scrolls, which inputs
// do nothing, and the message box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/mouse_driver.h"
#include "platform/video/display.h"
#include "switcher/switcher_buttons.h"
#include "tests/switcher/switcher_harness.h"

namespace zelvoria {
namespace {

using testing::AllOf;
using testing::EffectTones;
using testing::MessageWasShown;
using testing::PictureShowedText;
using testing::ShowsText;
using testing::SwitcherRun;
using testing::TestDrive;

const std::string kAutoexec = "wait 0.5\ntype a\nwait 0.3\n";

std::function<void(TestDrive&)> Files(std::vector<std::string> names) {
  return [names](TestDrive& d) {
    for (const std::string& n : names) d.put(n, n + "\r\n");
  };
}

const std::vector<std::string> kSeven{"AUTOEXEC.001", "AUTOEXEC.002", "AUTOEXEC.003",
                                      "AUTOEXEC.004", "AUTOEXEC.005", "AUTOEXEC.006",
                                      "AUTOEXEC.BAT"};

// Page 0 after a script, for comparing whole screens.
std::vector<int> ScreenAfter(const std::string& script, const std::vector<std::string>& files) {
  SwitcherRun run(script, {}, Files(files));
  run.program();
  std::vector<int> out;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) out.push_back(run.display().point(x, y));
  return out;
}

struct ShownText {
  std::string_view text;
  int x, y, fg, bg;
};

void ExpectTexts(const Display& d, const std::vector<ShownText>& texts) {
  for (const ShownText& t : texts) {
    EXPECT_TRUE(ShowsText(d, t.text, t.x, t.y, t.fg, t.bg))
        << t.text << " at " << t.x << "," << t.y;
  }
}

TEST(SwitcherScreenTest, MainScreenShowsButtonsListAndPanelsOfTheKind) {
  SwitcherRun run(kAutoexec, {}, Files({"AUTOEXEC.BA1", "AUTOEXEC.BAT"}));
  run.program();
  ExpectTexts(run.display(), {
                                 {"Select", 287, 52, 15, 5},
                                 {"Delete", 287, 82, 15, 4},
                                 {"Edit", 296, 112, 15, 3},
                                 {"Accept", 271, 246, 8, 7},
                                 {"View", 334, 246, 8, 7},
                                 {"Esc", 380, 246, 15, 4},
                                 {"\x1f", 219, 246, 0, 7},
                                 {"\x1e", 245, 246, 0, 7},
                                 // The first name on the bar, the second in blue below it.
                                 {"AUTOEXEC.BA1", 235, 165, 7, 8},
                                 {"AUTOEXEC.BAT   ", 235, 180, 9, 7},
                                 {"AUTOEXEC.BA1", 48, 75, 9, 7},
                                 {"AUTOEXEC.BAC", 48, 180, 1, 7},
                                 {"Any Extention but", 31, 165, 14, 7},
                                 {"Select NEW Autoexec.Bat File", 199, 295, 14, 8},
                                 {"Autoexec.Bat and", 458, 105, 1, 7},
                                 {"Config file and I", 458, 75, 1, 7},
                                 {"the Computer.", 458, 180, 1, 7},
                             });
  EXPECT_TRUE(AllOf(run.display(), 227, 162, 234, 175, 8));
}

TEST(SwitcherScreenTest, TheFirstQuestionIgnoresOtherKeysAndTakesAClickOnConfig) {
  SwitcherRun run("wait 0.5\nkey esc\ntype x\nkey enter\nwait 0.3\nclick 250 200\nwait 0.5\n", {},
                  Files({"CONFIG.SYS", "CONFIG.SY1"}));
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  EXPECT_EQ(run.run->kind, SwitchKind::kConfig);
  ExpectTexts(run.display(), {{"Select NEW Config.Sys File", 207, 295, 14, 8},
                              {"CONFIG.SY1", 53, 75, 9, 7},
                              {"CONFIG.BAC", 53, 180, 1, 7},
                              {"Config.Sys and", 458, 105, 1, 7},
                              {"Config.Sys file to", 458, 135, 1, 7}});
  EXPECT_EQ(run.run->list.names, (std::vector<std::string>{"CONFIG.SY1", "CONFIG.SYS"}));
}

TEST(SwitcherScreenTest, AButtonPressShowsItPressedPlaysItsEffectAndComesBack) {
  struct Case {
    SwitcherButton button;
    std::string_view label;
    int x, y, pressed_fg, bg, effect;
  };
  const std::vector<Case> cases = {
      {SwitcherButton::kSelect, "Select", 287, 52, 0, 5, 1},
      {SwitcherButton::kDelete, "Delete", 287, 82, 0, 4, 2},
      {SwitcherButton::kEdit, "Edit", 295, 112, 0, 3, 1},
      {SwitcherButton::kDown, "\x1f", 219, 246, 15, 7, 3},
      {SwitcherButton::kUp, "\x1e", 245, 246, 15, 7, 3},
      {SwitcherButton::kAccept, "Accept", 271, 246, 15, 7, 1},
      {SwitcherButton::kView, "View", 334, 246, 15, 7, 1},
  };
  for (const Case& c : cases) {
    SwitcherRun run(kAutoexec + "wait 1\n", {}, Files({"AUTOEXEC.BAT"}));
    run.from_main_screen([&] {
      const SwitcherButtonLook& look = LookOf(c.button);
      run.sounds.clear();
      PressSwitcherButton(*run.run, c.button);
      EXPECT_TRUE(PictureShowedText(run.host(), c.label, c.x, c.y, c.pressed_fg, c.bg)) << c.label;
      // At rest again: the label in its colour, the upper edge light.
      EXPECT_TRUE(ShowsText(run.display(), c.label, c.x, c.y, look.label_colour, c.bg)) << c.label;
      EXPECT_EQ(run.display().point(look.x2 - 2, look.y1), look.upper_right) << c.label;
      EXPECT_EQ(run.tones(), EffectTones(c.effect)) << c.label;
      throw MachineStop{StopReason::kProgramEnd};
    });
  }
}

TEST(SwitcherScreenTest, DownAndUpMoveTheBarAndScrollAtTheWindowEdges) {
  struct Case {
    std::string keys;
    int selected, top, bar_y;
  };
  const std::string d = "key down\n";
  const std::string u = "key up\n";
  auto times = [](const std::string& k, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += k;
    return s;
  };
  const std::vector<Case> cases = {
      {u, 1, 1, 166},
      {times(d, 4), 5, 1, 223},
      {times(d, 5), 6, 2, 223},
      {times(d, 9), 7, 3, 223},  // down on the last name stays there
      {times(d, 6) + u, 6, 3, 209},
      {times(d, 6) + times(u, 4), 3, 3, 166},
      {times(d, 6) + times(u, 5), 2, 2, 166},  // up from the first line scrolls back
      {times(d, 6) + times(u, 9), 1, 1, 166},
  };
  for (const Case& c : cases) {
    SwitcherRun run(kAutoexec + c.keys + "wait 0.3\n", {}, Files(kSeven));
    run.program();
    const CandidateList& list = run.run->list;
    EXPECT_EQ(list.selected, c.selected) << c.keys;
    EXPECT_EQ(list.top, c.top) << c.keys;
    EXPECT_EQ(list.bar_y, c.bar_y) << c.keys;
    // The bar shows the selected name; the five lines show Top onwards.
    // (Before any move the first name sits one line higher on the bar.)
    const int text_y = c.keys == u ? 165 : list.bar_y;
    EXPECT_TRUE(ShowsText(run.display(), list.at(list.selected), 235, text_y, 7, 8)) << c.keys;
    for (int k = 0; k < 5; ++k) {
      if (166 + 14 * k == list.bar_y || 166 + 14 * k + 1 == list.bar_y) continue;
      EXPECT_TRUE(ShowsText(run.display(), list.at(list.top + k), 235, 166 + 14 * k, 9, 7))
          << c.keys << " line " << k;
    }
  }
}

TEST(SwitcherScreenTest, DownOnTheLastAndUpOnTheFirstOnlyPlayTheirEffect) {
  const std::vector<std::string> files{"AUTOEXEC.BA1", "AUTOEXEC.BAT"};
  SwitcherRun up(kAutoexec + "key up\nwait 0.3\n", {}, Files(files));
  up.program();
  EXPECT_EQ(up.tones(), EffectTones(3));
  EXPECT_EQ(ScreenAfter(kAutoexec + "key up\nwait 0.3\n", files), ScreenAfter(kAutoexec, files));
  const std::string down_once = kAutoexec + "key down\nwait 0.3\n";
  EXPECT_EQ(ScreenAfter(down_once + "key down\nwait 0.3\n", files), ScreenAfter(down_once, files));
}

TEST(SwitcherScreenTest, ClicksOffTheButtonsAndOtherKeysChangeNothing) {
  const std::vector<std::string> files{"AUTOEXEC.BA1", "AUTOEXEC.BAT"};
  const std::vector<int> still = ScreenAfter(kAutoexec, files);
  for (const std::string input :
       {"click 210 150\n", "click 350 60\n", "click 262 250\n", "click 410 250\n", "type x\n",
        "type q\n", "key f1\n", "key left\n"}) {
    SwitcherRun run(kAutoexec + input + "wait 0.3\n", {}, Files(files));
    EXPECT_EQ(run.program(), StopReason::kScriptDone) << input;
    EXPECT_TRUE(run.tones().empty()) << input;
    EXPECT_EQ(ScreenAfter(kAutoexec + input + "wait 0.3\n", files), still) << input;
  }
}

TEST(SwitcherScreenTest, RResetsTheMouseAndWaitsOn) {
  SwitcherRun run(kAutoexec + "key down\nwait 0.3\ntype r\nwait 0.3\n", {},
                  Files({"AUTOEXEC.BA1", "AUTOEXEC.BAT"}));
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  // After the key the loop put the pointer at the corner of its limits; the
  // reset centres it, and the loop keeps waiting.
  const PointerImage pointer = run.machine->mouse().pointer();
  EXPECT_EQ(pointer.x, 320);
  EXPECT_EQ(pointer.y, 175);
  EXPECT_EQ(run.run->list.selected, 2);
  EXPECT_EQ(run.tones(), EffectTones(3));
}

TEST(SwitcherScreenTest, EscAndTheMiddleButtonEndTheProgramWithEffectTwo) {
  for (const std::string input :
       {"key esc\n", "press middle\nwait 0.1\nrelease middle\n", "click 390 250\n"}) {
    SwitcherRun run(kAutoexec + input + "wait 1\n", {}, Files({"AUTOEXEC.BAT"}));
    EXPECT_EQ(run.program(), StopReason::kProgramEnd) << input;
    const std::vector<std::string> effect2 = EffectTones(2);
    const std::vector<std::string> tones = run.tones();
    ASSERT_GE(tones.size(), effect2.size()) << input;
    EXPECT_TRUE(std::equal(effect2.rbegin(), effect2.rend(), tones.rbegin())) << input;
    EXPECT_EQ(run.drive.bytes("AUTOEXEC.BAT"), "AUTOEXEC.BAT\r\n");
  }
}

TEST(SwitcherScreenTest, SoundOffSilencesEveryEffect) {
  SwitcherRun run(kAutoexec + "key down\nwait 0.3\nclick 225 250\nwait 0.3\nkey esc\nwait 1\n", {},
                  [](TestDrive& d) {
                    d.put("AUTOEXEC.BAT", "x");
                    d.put("AUTOEXEC.BA1", "y");
                    d.put("SOUNDNF.KVT", "1" + std::string(81, ' '));
                  });
  EXPECT_EQ(run.program(), StopReason::kProgramEnd);
  EXPECT_EQ(run.run->sound_off, 1);
  EXPECT_TRUE(run.tones().empty());
}

TEST(SwitcherScreenTest, SelectAsksTheFirstQuestionAgain) {
  SwitcherRun run(kAutoexec + "type s\nwait 0.5\ntype c\nwait 0.5\n", {},
                  Files({"AUTOEXEC.BAT", "CONFIG.SYS", "CONFIG.001"}));
  EXPECT_EQ(run.program(), StopReason::kScriptDone);
  EXPECT_EQ(run.run->kind, SwitchKind::kConfig);
  EXPECT_EQ(run.run->list.names, (std::vector<std::string>{"CONFIG.001", "CONFIG.SYS"}));
}

TEST(ShowMessageTest, StaysTwoSecondsAndAKeyEndsItWithoutBeingLost) {
  const auto files = Files({"AUTOEXEC.BAT", "AUTOEXEC.ZZZ"});
  const std::string refused = kAutoexec + "key enter\n";
  {
    SwitcherRun run(refused + "wait 1.5\n", {}, files);
    run.program();
    EXPECT_TRUE(ShowsText(run.display(), "Already in use!", 308 - 4 * 15, 173, 14, 8));
  }
  {
    SwitcherRun run(refused + "wait 2.5\n", {}, files);
    run.program();
    EXPECT_TRUE(MessageWasShown(run.host(), "Already in use!"));
    EXPECT_TRUE(ShowsText(run.display(), "AUTOEXEC.BAT", 235, 165, 7, 8));
  }
  {
    // The key ends the message at once and then moves the bar.
    SwitcherRun run(refused + "wait 0.5\nkey down\nwait 0.5\n", {}, files);
    run.program();
    EXPECT_EQ(run.run->list.selected, 2);
    EXPECT_TRUE(ShowsText(run.display(), "AUTOEXEC.ZZZ", 235, 180, 7, 8));
  }
}

}  // namespace
}  // namespace zelvoria
