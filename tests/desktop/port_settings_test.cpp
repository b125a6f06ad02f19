#include "apps/desktop/port_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/desktop/desktop_test_support.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

TEST(PortSettings, AMissingFileGivesTheDefaults) {
  const SettingsRead read = readPortSettings(scratchFolder() / "zelvoria.ini");
  EXPECT_FALSE(read.found);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(read.settings, PortSettings{});
}

TEST(PortSettings, WhatIsWrittenReadsBackTheSame) {
  PortSettings placed;
  placed.width = 1280;
  placed.height = 960;
  placed.x = -40;
  placed.y = 25;
  placed.fullscreen = true;
  placed.scaling = Scaling::kInteger;
  placed.volume = 0;
  placed.mute = true;
  placed.mhz = 17;
  const fs::path file = scratchFolder() / "new/folder/zelvoria.ini";
  for (const PortSettings& settings : {placed, PortSettings{}}) {
    writePortSettings(file, settings);
    const SettingsRead read = readPortSettings(file);
    EXPECT_TRUE(read.found);
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    EXPECT_EQ(read.settings, settings);
  }
  EXPECT_FALSE(fs::exists(fs::path(file.string() + ".partial")));
}

TEST(PortSettings, NamesAndWordsAreReadWithoutRegardToCase) {
  const SettingsRead read = parsePortSettings(
      "; a comment\n[Window]\nWIDTH = 800\nHeight=600\nX = Centred\nFullScreen = Yes\n"
      "Scaling = INTEGER\n\n[SOUND]\nmute = on\n",
      "f.ini");
  ASSERT_TRUE(read.problems.empty()) << read.problems.front();
  EXPECT_EQ(read.settings.width, 800);
  EXPECT_EQ(read.settings.height, 600);
  EXPECT_FALSE(read.settings.x.has_value());
  EXPECT_TRUE(read.settings.fullscreen);
  EXPECT_EQ(read.settings.scaling, Scaling::kInteger);
  EXPECT_TRUE(read.settings.mute);
}

struct DamagedCase {
  std::string text;
  const char* problem;  // a piece of the first message
};

TEST(PortSettings, ADamagedFileGivesItsProblemsAndTheDefaults) {
  const DamagedCase cases[] = {
      {"[window]\nwidth = 800\nthis is no setting\n", "f.ini line 3: not a [section]"},
      {"[window]\nwidth = wide\n", "f.ini line 2: width = wide: expected a whole number"},
      {"[window]\nwidth = 100\n", "line 2: width = 100: expected a whole number 320 to 16384"},
      {"[window]\nheight = 720px\n", "height = 720px"},
      {"[window]\nx = +5\n", "x = +5"},
      {"[sound]\nvolume = 101\n", "volume = 101: expected a whole number 0 to 100"},
      {"[sound]\nmute = perhaps\n", "mute = perhaps: expected yes or no"},
      {"[window]\nscaling = blurry\n", "scaling = blurry: expected sharp or integer"},
      {"[machine]\nmhz = 0\n", "mhz = 0"},
      // Outside 17-40 the programs' pauses are wrong; the problem says so.
      {"[machine]\nmhz = 16\n", "mhz = 16: expected a whole number 17-40 (at other ratings"},
      {"[machine]\nmhz = 41\n", "mhz = 41: expected a whole number 17-40 (at other ratings"},
      {"[machine]\nmhz = 99999999999999999999\n", "mhz = 99999999999999999999"},
      {"[window]\ncolour = blue\n", "[window] colour: no such setting"},
      {"width = 800\n", "[] width: no such setting"},
      {"[window\nwidth = 800\n", "line 1"},
      {std::string("# note\0\n[window]\nwidth = 800\n", 29), "zero byte"},
  };
  for (const DamagedCase& c : cases) {
    const SettingsRead read = parsePortSettings(c.text, "f.ini");
    ASSERT_FALSE(read.problems.empty()) << c.text;
    EXPECT_NE(read.problems.front().find(c.problem), std::string::npos)
        << c.text << " gave: " << read.problems.front();
    EXPECT_EQ(read.settings, PortSettings{}) << c.text;
  }
}

TEST(PortSettings, EveryBadLineIsReported) {
  const SettingsRead read =
      parsePortSettings("[window]\nwidth = 1\nheight = 2\n[sound]\nvolume = 900\n", "f.ini");
  ASSERT_EQ(read.problems.size(), 3u);
  EXPECT_NE(read.problems[2].find("line 5"), std::string::npos) << read.problems[2];
}

TEST(PortSettings, AFolderInPlaceOfTheFileIsAProblemNotACrash) {
  const fs::path dir = scratchFolder() / "zelvoria.ini";
  fs::create_directories(dir);
  const SettingsRead read = readPortSettings(dir);
  EXPECT_TRUE(read.found);
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.settings, PortSettings{});
  EXPECT_THROW(writePortSettings(dir, PortSettings{}), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(dir));
}

TEST(PortSettings, WritingWhereNoFileCanBeIsAnError) {
  const fs::path dir = scratchFolder();
  writeText(dir / "plain", "a file, not a folder");
  EXPECT_THROW(writePortSettings(dir / "plain" / "zelvoria.ini", PortSettings{}),
               std::runtime_error);
}

}  // namespace
}  // namespace zelvoria
