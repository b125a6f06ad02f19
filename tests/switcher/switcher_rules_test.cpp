// The switcher's rules without a screen: the pause count by processor
// rating, the order of the names, the checks before a switch and its
// rename commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "switcher/candidate_list.h"
#include "switcher/delay_count.h"
#include "switcher/switch_files.h"

namespace zelvoria {
namespace {

TEST(SwitcherDelayCountTest, FollowsTheRatingTable) {
  const std::vector<std::pair<int, long>> cases = {
      {-3, 0},   {0, 0},    {1, 40},    {5, 40},    {6, 110},    {11, 110},
      {12, 260}, {16, 260}, {17, 650},  {25, 650},  {26, 750},   {35, 750},
      {36, 950}, {44, 950}, {45, 6950}, {50, 6950}, {51, 32700}, {400, 32700}};
  for (const auto& [mhz, count] : cases) EXPECT_EQ(SwitcherDelayCount(mhz), count) << mhz;
}

TEST(SwitcherNamesTest, SortByTheUpperCaseForm) {
  std::vector<std::string> names{"AUTOEXEC.BAT", "autoexec.001", "AUTOEXEC", "AUTOEXEC.BA1",
                                 "Autoexec.BAC"};
  SortNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"AUTOEXEC", "autoexec.001", "AUTOEXEC.BA1",
                                             "Autoexec.BAC", "AUTOEXEC.BAT"}));
}

TEST(SwitchRefusalTest, ChecksComeInTheirOrder) {
  struct Case {
    const char* name;
    bool temporary_exists;
    SwitchKind kind;
    const char* message;
  };
  const std::vector<Case> cases = {
      // The temporary file is tested before anything else.
      {"Deleted", true, SwitchKind::kAutoexec, "File AUTOEXEC.BAC already exists!"},
      {"AUTOEXEC.BAT", true, SwitchKind::kConfig, "File CONFIG.BAC already exists!"},
      {"", true, SwitchKind::kAutoexec, "File AUTOEXEC.BAC already exists!"},
      {"Deleted", false, SwitchKind::kAutoexec, "File has been Erased"},
      {"AUTOEXEC.BAT", false, SwitchKind::kAutoexec, "Already in use!"},
      {"CONFIG.SYS", false, SwitchKind::kAutoexec, "Already in use!"},
      {"AUTOEXEC.BAT", false, SwitchKind::kConfig, "Already in use!"},
      {"CONFIG.SYS", false, SwitchKind::kConfig, "Already in use!"},
      {"", false, SwitchKind::kConfig, "No file exists!"},
      {"AUTOEXEC.BA1", false, SwitchKind::kAutoexec, ""},
      {"AUTOEXEC", false, SwitchKind::kAutoexec, ""},
      {"CONFIG.BAC", false, SwitchKind::kConfig, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SwitchRefusal(c.name, c.temporary_exists, c.kind), c.message) << c.name;
  }
}

TEST(SwitchCommandsTest, ThreeRenamesSwapTheCandidateAndTheActiveFile) {
  using Commands = std::array<std::string, 3>;
  EXPECT_EQ(SwitchCommands(SwitchKind::kAutoexec, "AUTOEXEC.BA1"),
            (Commands{"Ren c:\\Autoexec.bat Autoexec.Bac", "Ren c:\\AUTOEXEC.BA1 Autoexec.Bat",
                      "Ren c:\\Autoexec.Bac AUTOEXEC.BA1"}));
  EXPECT_EQ(SwitchCommands(SwitchKind::kConfig, "CONFIG.001"),
            (Commands{"Ren c:\\Config.sys Config.Bac", "Ren c:\\CONFIG.001 Config.Sys",
                      "Ren c:\\Config.Bac CONFIG.001"}));
  EXPECT_EQ(SwitchCommands(SwitchKind::kAutoexec, "AUTOEXEC"),
            (Commands{"Ren c:\\Autoexec.bat Autoexec.Bac", "Ren c:\\AUTOEXEC Autoexec.Bat",
                      "Ren c:\\Autoexec.Bac AUTOEXEC"}));
}

}  // namespace
}  // namespace zelvoria
