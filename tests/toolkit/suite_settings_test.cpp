#include "toolkit/suite_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/toolkit/toolkit_test_machine.h"
#include "toolkit/sound_effects.h"

namespace zelvoria {
namespace {

using testing::MachineOptions;
using testing::TestMachine;

TEST(SuiteSettings, MissingFilesGiveTheDefaultsAndAreLeftBehindEmpty) {
  TestMachine m;
  int fm = 9, speaker = 9;
  EXPECT_EQ(ReadSoundOff(m.machine(), kSoundOffFile), 0);
  ReadSoundDevices(m.machine(), kSoundDeviceFile, fm, speaker);
  EXPECT_EQ(fm, 0);
  EXPECT_EQ(speaker, 0);
  EXPECT_EQ(ReadMouseSpeed(m.machine(), kMouseSpeedFile), 0);
  EXPECT_EQ(ReadEditorName(m.machine(), kEditorFile), "EDIT");
  for (const char* name : {"SOUNDNF.KVT", "ALARMS.KVT", "MOUSESPD.KVT", "VIEWEDIT.KVT"}) {
    ASSERT_TRUE(m.drive().exists(name)) << name;
    EXPECT_EQ(m.drive().bytes(name), "") << name;
  }
}

TEST(SuiteSettings, OnlyAOneInSoundnfSilencesTheEffects) {
  const std::vector<std::pair<std::string, int>> cases = {{"1", 1}, {"0", 0}, {" ", 0},
                                                          {"x", 0}, {"2", 2}, {"11", 1}};
  for (const auto& [first_bytes, sound_off] : cases) {
    SCOPED_TRACE("Soundnf.kvt starting \"" + first_bytes + "\"");
    TestMachine m;
    m.drive().put("Soundnf.kvt", first_bytes + std::string(82 - first_bytes.size(), ' '));
    EXPECT_EQ(ReadSoundOff(m.machine(), kSoundOffFile), sound_off);
    const bool silent = sound_off == 1;
    for (const SoundSettings& devices : {SoundSettings{0, 1, 0}, SoundSettings{0, 0, 0}}) {
      SoundSettings settings = devices;
      settings.SoundOff = ReadSoundOff(m.machine(), kSoundOffFile);
      m.clearLog();
      PlayEffect(m.machine(), settings, 1);
      EXPECT_EQ(m.log().empty(), silent) << "calendar, FmDevice " << devices.FmDevice;
    }
    m.clearLog();
    PlayEffect(m.machine(), ReadSoundOff(m.machine(), kSoundOffFile), 1);
    EXPECT_EQ(m.log().empty(), silent) << "switcher";
  }
}

TEST(SuiteSettings, AlarmsHoldsTheFmAndSpeakerNumbersInTwoRecords) {
  struct Case {
    std::string bytes;
    int fm;
    int speaker;
  };
  const std::vector<Case> cases = {
      {"   1   0", 1, 0}, {"1   1   ", 1, 1},  {"   0   1", 0, 1},
      {"   1", 1, 0},                                               // no second record
      {"", 0, 0},         {"   x  -1", 0, -1}, {" 2.5 3.5", 2, 4},  // rounded as integers are
  };
  for (const Case& c : cases) {
    TestMachine m;
    m.drive().put("ALARMS.KVT", c.bytes);
    int fm = 9, speaker = 9;
    ReadSoundDevices(m.machine(), kSoundDeviceFile, fm, speaker);
    EXPECT_EQ(fm, c.fm) << "\"" << c.bytes << "\"";
    EXPECT_EQ(speaker, c.speaker) << "\"" << c.bytes << "\"";
  }
}

TEST(SuiteSettings, RightAlignedOneAndZeroSelectTheFmCardInTheCalendar) {
  TestMachine m;
  m.drive().put("Soundnf.kvt", "");
  m.drive().put("Alarms.kvt", "   1   0");
  const SoundSettings settings = ReadSoundSettings(m.machine(), kSoundOffFile, kSoundDeviceFile);
  PlayEffect(m.machine(), settings, 2);
  ASSERT_FALSE(m.log().empty());
  EXPECT_EQ(m.log().front(), "fm 176 0");
}

TEST(SuiteSettings, MouseSpeedIgnoresBlanksAroundTheNumber) {
  const std::vector<std::pair<std::string, int>> cases = {{" 12 ", 12}, {"3   ", 3},  {"   7", 7},
                                                          {"    ", 0},  {"  -2", -2}, {"fast", 0}};
  for (const auto& [bytes, speed] : cases) {
    TestMachine m;
    m.drive().put("MOUSESPD.KVT", bytes);
    EXPECT_EQ(ReadMouseSpeed(m.machine(), kMouseSpeedFile), speed) << "\"" << bytes << "\"";
  }
}

TEST(SuiteSettings, EditorNameIsTheSecondFieldWithoutTrailingBlanks) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"xxxxxxxxQ       yyyyyyyyz", "Q"},
      {"xxxxxxxxNOTEPAD yyyyyyyyz", "NOTEPAD"},
      {"xxxxxxxx  VI    yyyyyyyyz", "  VI"},
      {"xxxxxxxx        yyyyyyyyz", "EDIT"},
      {"xxxxxxxxQE", "QE"},  // a short record: the rest reads as blanks
      {"xxxxxxx", "EDIT"},
  };
  for (const auto& [bytes, editor] : cases) {
    TestMachine m;
    m.drive().put("VIEWEDIT.KVT", bytes);
    EXPECT_EQ(ReadEditorName(m.machine(), kEditorFile), editor) << "\"" << bytes << "\"";
  }
}

TEST(SettingsFileName, EachProgramBuildsItsOwnName) {
  struct Case {
    SettingsReader reader;
    std::string start_dir;
    std::string name;
  };
  const std::vector<Case> cases = {
      {SettingsReader::kCalendar, "", "C:\\\\Soundnf.kvt"},
      {SettingsReader::kCalendar, "GAMES\\ZEL", "C:\\GAMES\\ZEL\\Soundnf.kvt"},
      {SettingsReader::kSwitcher, "", "C:\\\\Soundnf.kvt"},
      {SettingsReader::kSwitcher, "UTIL", "C:\\UTIL\\Soundnf.kvt"},
      {SettingsReader::kSlotMachine, "", "Soundnf.kvt"},
      {SettingsReader::kSlotMachine, "GAMES", "Soundnf.kvt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsFileName(c.reader, 'C', c.start_dir, kSoundOffFile), c.name);
  }
}

TEST(SettingsFileName, NamesReachTheStartUpFolderAtTheRootAndBelow) {
  for (const std::string start_dir : {"", "GAMES"}) {
    SCOPED_TRACE("start-up folder \"" + start_dir + "\"");
    const std::vector<std::string> folders = {"games"};
    TestMachine m(&folders, MachineOptions{.start_dir = "C:\\" + start_dir});
    const std::string host_folder = start_dir.empty() ? "" : "games/";
    m.drive().put(host_folder + "Soundnf.kvt", "1");
    m.drive().put(host_folder + "Alarms.kvt", "   1   1");
    for (SettingsReader reader :
         {SettingsReader::kCalendar, SettingsReader::kSwitcher, SettingsReader::kSlotMachine}) {
      const SoundSettings settings =
          ReadSoundSettings(m.machine(), SettingsFileName(reader, m.machine(), kSoundOffFile),
                            SettingsFileName(reader, m.machine(), kSoundDeviceFile));
      EXPECT_EQ(settings.SoundOff, 1);
      EXPECT_EQ(settings.FmDevice, 1);
      EXPECT_EQ(settings.SpeakerDevice, 1);
    }
  }
}

}  // namespace
}  // namespace zelvoria
