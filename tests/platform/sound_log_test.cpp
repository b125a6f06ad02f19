#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound/sound.h"

namespace zelvoria {
namespace {

class SoundLog : public ::testing::Test {
 protected:
  SoundLog() {
    sound.setLog([this](const std::string& line) { lines.push_back(line); });
  }
  Sound sound;
  std::vector<std::string> lines;
};

TEST_F(SoundLog, OneLinePerTone) {
  sound.tone(12.345, 777, 0.07);
  sound.tone(61.5, 338, 0.213);
  sound.tone(0, 1100, 2);
  EXPECT_EQ(lines, (std::vector<std::string>{"12.345 tone 777 0.07", "61.500 tone 338 0.213",
                                             "0.000 tone 1100 2"}));
}

TEST_F(SoundLog, OneLinePerMusicStringAsGiven) {
  sound.play(12.4, "MB ML L8 O1 E-<A");
  const std::string long_string = "MBT255L16O4CBACDEGO6CC" + std::string(300, 'C');
  sound.play(13.0, long_string);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "12.400 play \"MB ML L8 O1 E-<A\"");
  EXPECT_EQ(lines[1], "13.000 play \"" + long_string + "\"");
}

TEST_F(SoundLog, OneLinePerFmDataWriteWithTheSelectedRegister) {
  sound.fmWrite(12.5, Sound::kFmIndexPort, 0xB0);
  sound.fmWrite(12.5, Sound::kFmDataPort, 0x36);
  sound.fmWrite(12.6, Sound::kFmDataPort, 0x00);                              // same register again
  for (int i = 0; i < 244; ++i) sound.fmWrite(12.7, Sound::kFmIndexPort, 0);  // selects only
  sound.fmWrite(12.8, 0x38A, 0x55);  // not a port of the card
  EXPECT_EQ(lines, (std::vector<std::string>{"12.500 fm 176 54", "12.600 fm 176 0"}));
}

TEST_F(SoundLog, RemovedSinkHearsNothing) {
  sound.tone(1.0, 440, 1);
  sound.setLog(nullptr);
  sound.tone(2.0, 440, 1);
  sound.play(3.0, "C");
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace zelvoria
