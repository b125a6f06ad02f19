#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "platform/sound/music_string.h"

namespace zelvoria {
namespace {

struct ExpectedNote {
  double freq_hz;  // 0 for a rest
  double sound_s;
  double silence_s;
};

struct ParseCase {
  const char* name;
  std::vector<std::string> strings;  // played in order; the notes of the last are checked
  std::vector<ExpectedNote> notes;
};

// Pitches of the standard equal-tempered table (A4 = 440 Hz); octave 3 of
// the music language is the one that starts at middle C.
constexpr double kC1 = 32.703, kC2 = 65.406, kA1 = 55.000, kEFlat2 = 77.782, kC3 = 130.813,
                 kC4 = 261.626, kCSharp4 = 277.183, kEFlat4 = 311.127, kF4 = 349.228, kA4 = 440.000,
                 kC5 = 523.251, kD5 = 587.330, kE5 = 659.255, kG5 = 783.991, kA5 = 880.000,
                 kB5 = 987.767, kC7 = 2093.005, kB7 = 3951.066;

// Note lengths at the tempos used below.
constexpr double kQuarterAt120 = 0.5, kSixteenthAt255 = 60.0 / 255.0 / 4.0,
                 kEighthAt255 = 60.0 / 255.0 / 2.0;

class MusicStringTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(MusicStringTest, GivesTheNotes) {
  const ParseCase& c = GetParam();
  MusicSettings settings;
  std::vector<MusicNote> notes;
  for (const std::string& s : c.strings) notes = parseMusicString(s, settings);
  ASSERT_EQ(notes.size(), c.notes.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE("note " + std::to_string(i));
    EXPECT_NEAR(notes[i].freq_hz, c.notes[i].freq_hz, 0.005);
    EXPECT_NEAR(notes[i].sound_s, c.notes[i].sound_s, 1e-9);
    EXPECT_NEAR(notes[i].silence_s, c.notes[i].silence_s, 1e-9);
  }
}

const double q = kQuarterAt120;
const double s16 = kSixteenthAt255;

INSTANTIATE_TEST_SUITE_P(
    Table, MusicStringTest,
    ::testing::Values(
        ParseCase{"Defaults", {"C"}, {{kC5, q * 7 / 8, q / 8}}},
        ParseCase{"MiddleCOctave", {"O3 C A"}, {{kC4, q * 7 / 8, q / 8}, {kA4, q * 7 / 8, q / 8}}},
        ParseCase{"GamePieceAtLastTempo",
                  {"T255", "MB ML L8 O1 E-<A"},
                  {{kEFlat2, kEighthAt255, 0}, {kA1, kEighthAt255, 0}}},
        ParseCase{"GameFanfare",
                  {"MBT255L16O4CBACDEGO6CC"},
                  {{kC5, s16 * 7 / 8, s16 / 8},
                   {kB5, s16 * 7 / 8, s16 / 8},
                   {kA5, s16 * 7 / 8, s16 / 8},
                   {kC5, s16 * 7 / 8, s16 / 8},
                   {kD5, s16 * 7 / 8, s16 / 8},
                   {kE5, s16 * 7 / 8, s16 / 8},
                   {kG5, s16 * 7 / 8, s16 / 8},
                   {kC7, s16 * 7 / 8, s16 / 8},
                   {kC7, s16 * 7 / 8, s16 / 8}}},
        ParseCase{"Staccato", {"MS T60 C"}, {{kC5, 0.75, 0.25}}},
        ParseCase{"NormalAfterLegato", {"ML C MN C"}, {{kC5, q, 0}, {kC5, q * 7 / 8, q / 8}}},
        ParseCase{"LengthAfterNote",
                  {"ML C8 C2 C64"},
                  {{kC5, 0.25, 0}, {kC5, 1.0, 0}, {kC5, 1.0 / 32, 0}}},
        ParseCase{"Dots",
                  {"ML C. C.. C8. L2 C."},
                  {{kC5, 0.75, 0}, {kC5, 1.125, 0}, {kC5, 0.375, 0}, {kC5, 1.5, 0}}},
        ParseCase{"NoteNumbers",
                  {"ML N1 N84 N0 N49."},
                  {{kC1, q, 0}, {kB7, q, 0}, {0, 0, q}, {kC5, 0.75, 0}}},
        ParseCase{"Pauses",
                  {"P4 P8. P64 P1"},
                  {{0, 0, 0.5}, {0, 0, 0.375}, {0, 0, 1.0 / 32}, {0, 0, 2.0}}},
        ParseCase{
            "SharpsAndFlats",
            {"ML O3 C# D- C+ E- F"},
            {{kCSharp4, q, 0}, {kCSharp4, q, 0}, {kCSharp4, q, 0}, {kEFlat4, q, 0}, {kF4, q, 0}}},
        ParseCase{"OctaveStepsStayInRange",
                  {"ML O6 > C < < < < < < < C > C"},
                  {{kC7, q, 0}, {kC1, q, 0}, {kC2, q, 0}}},
        ParseCase{"NoteRangeEnds", {"ML O0 C- O6 B#"}, {{kC1, q, 0}, {kB7, q, 0}}},
        ParseCase{
            "OutOfRangeIgnored", {"T20 T300 L0 L65 O7 N85 P0 P65 C"}, {{kC5, q * 7 / 8, q / 8}}},
        ParseCase{"BadNoteLengthUsesCurrent", {"ML L2 C0 C65"}, {{kC5, 1.0, 0}, {kC5, 1.0, 0}}},
        ParseCase{"LowerCaseAndBlanks", {"ml\to 3 a 8 t 60 a"}, {{kA4, 0.25, 0}, {kA4, 1.0, 0}}},
        ParseCase{"UnknownCharactersSkipped", {"ML X!Z;=C MQ A"}, {{kC5, q, 0}, {kA5, q, 0}}},
        ParseCase{"CommandsWithoutNumber", {"ML T L O N P C"}, {{kC5, q, 0}}},
        ParseCase{"EmptyString", {""}, {}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(MusicString, SettingsCarryOverToTheNextString) {
  MusicSettings settings;
  EXPECT_TRUE(parseMusicString("MB T60 L2 O2 MS", settings).empty());
  std::vector<MusicNote> notes = parseMusicString("C", settings);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(notes[0].freq_hz, kC3, 0.005);
  EXPECT_NEAR(notes[0].sound_s, 1.5, 1e-9);
  EXPECT_NEAR(notes[0].silence_s, 0.5, 1e-9);
  EXPECT_TRUE(notes[0].background);

  notes = parseMusicString("MF ML C", settings);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_FALSE(notes[0].background);
  EXPECT_NEAR(notes[0].sound_s, 2.0, 1e-9);
  EXPECT_EQ(settings.tempo, 60);
  EXPECT_EQ(settings.length, 2);
  EXPECT_EQ(settings.octave, 2);
  EXPECT_EQ(settings.style, MusicStyle::kLegato);
}

TEST(MusicString, ForegroundAndBackgroundChangeWithinAString) {
  MusicSettings settings;
  const std::vector<MusicNote> notes = parseMusicString("C MB D MF E", settings);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_FALSE(notes[0].background);
  EXPECT_TRUE(notes[1].background);
  EXPECT_FALSE(notes[2].background);
}

TEST(MusicString, LongNumbersAndDotRunsDoNotBreakTheParser) {
  MusicSettings settings;
  const std::vector<MusicNote> notes =
      parseMusicString("T99999999999999999999 L99999999999 C" + std::string(40, '.'), settings);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(settings.tempo, 120);
  EXPECT_EQ(settings.length, 4);
  EXPECT_GT(notes[0].sound_s, 1000.0);
}

TEST(MusicString, EndlessDotsHoldANoteToAnHour) {
  for (const char* start : {"C", "MLC", "P4", "N10", "C16"}) {
    for (std::size_t dots : {40u, 1760u, 100000u}) {
      MusicSettings settings;
      const std::vector<MusicNote> notes =
          parseMusicString(std::string(start) + std::string(dots, '.'), settings);
      ASSERT_EQ(notes.size(), 1u) << start << " " << dots;
      EXPECT_TRUE(std::isfinite(notes[0].sound_s)) << start << " " << dots;
      EXPECT_TRUE(std::isfinite(notes[0].silence_s)) << start << " " << dots;
      EXPECT_GE(notes[0].silence_s, 0.0);
      EXPECT_DOUBLE_EQ(notes[0].sound_s + notes[0].silence_s, kMaxNoteSeconds)
          << start << " " << dots;
    }
  }
}

}  // namespace
}  // namespace zelvoria
