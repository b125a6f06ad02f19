/*
 * Checks the settings file in both directions: parsePortSettings() on text, readPortSettings() on
 * a file, and writePortSettings(), which is given the settings before and after and edits only the
 * lines whose values differ. Reading is all or nothing: in these tests any problem leaves the
 * result at the defaults, with the problems listed beside it. Writing must keep the user's
 * comments, spelling and line ends, so the later tests compare whole files as text. Each call of
 * scratchFolder() empties the test's folder, so a test that writes and reads again keeps the path.
 */
#include "apps/desktop/port_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "tests/desktop/desktop_test_support.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" as it is stored, which the comparisons of line ends depend on.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PortSettings, AMissingFileGivesTheDefaults) {
  const SettingsRead read = readPortSettings(scratchFolder() / "zelvoria.ini");
  // A missing file is told apart from a damaged one: found is false and there is no problem to
  // report.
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
  placed.gamepad = {{"a", "Space"}, {"back", "none"}, {"leftshoulder", "F1"}, {"x", ";"}};
  // Neither "new" nor "folder" exists, so the writer has to create them.
  const fs::path file = scratchFolder() / "new/folder/zelvoria.ini";
  // The second pass writes the defaults over the file of the first, which checks the way back as
  // well: x = -40 must become unset again and the four gamepad entries must go.
  for (const PortSettings& settings : {placed, PortSettings{}}) {
    // The old settings are read from the file on every pass, because the writer decides by the
    // difference between old and new which lines to touch.
    writePortSettings(file, readPortSettings(file).settings, settings);
    const SettingsRead read = readPortSettings(file);
    EXPECT_TRUE(read.found);
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    EXPECT_EQ(read.settings, settings);
  }
  // The file written beside the target must not stay behind after a successful save.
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
  // "Centred" is stored as no value at all, so an unset x means a centred window and any number, 0
  // or negative included, stays usable as a position.
  EXPECT_FALSE(read.settings.x.has_value());
  EXPECT_TRUE(read.settings.fullscreen);
  EXPECT_EQ(read.settings.scaling, Scaling::kInteger);
  EXPECT_TRUE(read.settings.mute);
}

// The text is a std::string because one case contains a zero byte, where a C string would end. Its
// length of 29 is 8 for the note line with the zero, 9 for the header and 12 for the width line.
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
      // Too long to be read whole: its rest is not read as a setting.
      {"[window]\n; " + std::string(200, 'x') + " width = 900\n", "line 2: longer than 198"},
  };
  for (const DamagedCase& c : cases) {
    const SettingsRead read = parsePortSettings(c.text, "f.ini");
    ASSERT_FALSE(read.problems.empty()) << c.text;
    EXPECT_NE(read.problems.front().find(c.problem), std::string::npos)
        << c.text << " gave: " << read.problems.front();
    // The first case has a good "width = 800" ahead of its bad line, and even that is dropped: a
    // damaged file never gives a mixture of its values and the defaults.
    EXPECT_EQ(read.settings, PortSettings{}) << c.text;
  }
}

TEST(PortSettings, GamepadLinesNameAButtonAndAKey) {
  // A case fills either button and key or problem; a null problem marks a good line. Button names
  // are kept in lower case ("Start" gives "start"), while key names stay as typed ("P", "enter"),
  // except that "None" becomes "none".
  struct Case {
    const char* line;
    const char* button;  // as kept, for a good line
    const char* key;
    const char* problem;  // the whole message, for a bad one
  };
  const Case cases[] = {
      {"a = enter", "a", "enter", nullptr},
      {"Start = P", "start", "P", nullptr},
      {"back = None", "back", "none", nullptr},
      {"y = y ; yes at the prompts", "y", "y", nullptr},
      {"dpup = Ctrl+Shift+Right", "dpup", "Ctrl+Shift+Right", nullptr},
      {"paddle4 = KP5", "paddle4", "KP5", nullptr},
      {"trigger = enter", nullptr, nullptr,
       "f.ini line 2: [gamepad] trigger: no such button (a, b, x, y, back, start, guide, dpup, "
       "dpdown, dpleft, dpright, leftshoulder, rightshoulder, leftstick, rightstick, misc1, "
       "paddle1-paddle4, touchpad)"},
      {"a = hyper", nullptr, nullptr,
       "f.ini line 2: a = hyper: expected a key name (Enter, Esc, Space, Up, F1, Ctrl+X, a "
       "character, ...) or none"},
      {"b =", nullptr, nullptr, "f.ini line 2: b = : expected a key name"},
      {"x = enter p", nullptr, nullptr, "f.ini line 2: x = enter p: expected a key name"},
  };
  for (const Case& c : cases) {
    // The sound section after the tested line shows that reading goes on past a good gamepad line,
    // and that a bad one costs the file its "mute = yes" too.
    const SettingsRead read =
        parsePortSettings(std::string("[gamepad]\n") + c.line + "\n[sound]\nmute = yes\n", "f.ini");
    if (c.problem) {
      ASSERT_EQ(read.problems.size(), 1u) << c.line;
      // Only the beginning is compared, so a case may leave out the rest of a long message.
      EXPECT_EQ(read.problems[0].substr(0, std::string(c.problem).size()), c.problem);
      EXPECT_EQ(read.settings, PortSettings{}) << c.line;
    } else {
      ASSERT_TRUE(read.problems.empty()) << c.line << " gave: " << read.problems.front();
      const std::map<std::string, std::string> expected = {{c.button, c.key}};
      EXPECT_EQ(read.settings.gamepad, expected) << c.line;
      EXPECT_TRUE(read.settings.mute) << c.line;
    }
  }
}

TEST(PortSettings, GamepadLinesAreTheUsersAndChangeOnlyWhenTheMapDoes) {
  const fs::path file = scratchFolder() / "pad.ini";
  const std::string text = "[gamepad]\nA = Space ; mine\n";
  writeText(file, text);
  const PortSettings from = parsePortSettings(text, "pad.ini").settings;
  PortSettings to = from;
  to.mute = true;
  // The map is the same in both settings, so the line keeps its capital A, its spacing and its
  // comment, and only the sound section is added.
  writePortSettings(file, from, to);
  EXPECT_EQ(readText(file), text + "\n[sound]\nmute = yes\n");
  to.gamepad["a"] = "Enter";
  to.gamepad["start"] = "none";
  writePortSettings(file, readPortSettings(file).settings, to);
  // A changed button is edited in its own line, and a new one goes to the end of the section,
  // before the blank line.
  EXPECT_EQ(readText(file), "[gamepad]\nA = Enter ; mine\nstart = none\n\n[sound]\nmute = yes\n");
  // After a blank a ';' would start a comment: the ';' key goes without one.
  to.gamepad["a"] = ";";
  to.gamepad["b"] = ";";
  writePortSettings(file, readPortSettings(file).settings, to);
  EXPECT_EQ(readText(file), "[gamepad]\nA =; ; mine\nstart = none\nb =;\n\n[sound]\nmute = yes\n");
  EXPECT_EQ(readPortSettings(file).settings, to);
  // Dropping a button from the map removes its whole line, the user's comment with it.
  to.gamepad.erase("a");
  writePortSettings(file, readPortSettings(file).settings, to);
  EXPECT_EQ(readText(file), "[gamepad]\nstart = none\nb =;\n\n[sound]\nmute = yes\n");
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
  // The write fails as well, and the folder must still be there afterwards.
  EXPECT_THROW(writePortSettings(dir, PortSettings{}, PortSettings{}), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(dir));
}

TEST(PortSettings, WritingWhereNoFileCanBeIsAnError) {
  const fs::path dir = scratchFolder();
  writeText(dir / "plain", "a file, not a folder");
  // The parent is a plain file, so the folder for the settings cannot be made, and the caller
  // learns of it by an exception.
  EXPECT_THROW(writePortSettings(dir / "plain" / "zelvoria.ini", PortSettings{}, PortSettings{}),
               std::runtime_error);
}

// `text` saved over with the window moved to 10,20 and sized 1024x768, and
// the sound switched off.
std::string SavedOver(const std::string& text) {
  const fs::path file = scratchFolder() / "kept.ini";
  writeText(file, text);
  // The old settings come from the same text, so the writer sees as changed just what is set
  // below. A value that already matched would leave its line alone.
  const PortSettings from = parsePortSettings(text, "kept.ini").settings;
  PortSettings to = from;
  to.x = 10;
  to.y = 20;
  to.width = 1024;
  to.height = 768;
  to.mute = true;
  writePortSettings(file, from, to);
  return readText(file);
}

TEST(PortSettings, SavingKeepsTheUsersLinesAndChangesOnlyTheValuesThatChanged) {
  struct Case {
    // The file before the save and the exact bytes expected after it.
    std::string text, saved;
  };
  // The last two cases sit on either side of the length limit. "width = 800   ; " has 16
  // characters, so with 182 more the line is 198 long and 1024, one digit longer, would make it
  // 199: the comment goes. With 181 it grows from 197 to 198 and stays whole.
  const Case cases[] = {
      // Comments, spelling, spacing and an inline comment stay; a later
      // line of the same name is the one changed; missing ones are added
      // to their section, a missing section at the end.
      {"# mine\n[Window]\n  Width=800   ; my size\nheight = 600\nheight : 700\n\n; sound\n"
       "[machine]\nmhz = 20\n",
       "# mine\n[Window]\n  Width=1024   ; my size\nheight = 600\nheight : 768\nx = 10\ny = 20\n"
       "\n; sound\n[machine]\nmhz = 20\n\n[sound]\nmute = yes\n"},
      // Line ends as the file has them, and no last line end stays so.
      {"[window]\r\nwidth = 800\r\nheight = 600\r\nx = 1\r\ny = 2\r\n[sound]\r\nmute = no",
       "[window]\r\nwidth = 1024\r\nheight = 768\r\nx = 10\r\ny = 20\r\n[sound]\r\n"
       "mute = yes"},
      // "[window ]" is another section than "[window]", as the reader takes it.
      {"[window ]\n",
       "[window ]\n\n[window]\nwidth = 1024\nheight = 768\nx = 10\ny = 20\n\n[sound]\n"
       "mute = yes\n"},
      // An indented line after the header would be read as more of a value
      // put before it: the values go into a [window] at the end.
      {"[window]\n# c\n [sound]\nmute = no\n",
       "[window]\n# c\n [sound]\nmute = yes\n\n[window]\nwidth = 1024\nheight = 768\nx = 10\n"
       "y = 20\n"},
      // A line that would grow past the 198 characters the reader takes
      // loses its comment; one that just fits keeps it.
      {"[window]\nwidth = 800   ; " + std::string(182, 'x') + "\n",
       "[window]\nwidth = 1024\nheight = 768\nx = 10\ny = 20\n\n[sound]\nmute = yes\n"},
      {"[window]\nwidth = 800   ; " + std::string(181, 'x') + "\n",
       "[window]\nwidth = 1024   ; " + std::string(181, 'x') +
           "\nheight = 768\nx = 10\ny = 20\n\n[sound]\nmute = yes\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(SavedOver(c.text), c.saved) << c.text;
}

TEST(PortSettings, ASymlinkedFileIsWrittenThroughTheLink) {
  const fs::path dir = scratchFolder() / "linked";
  fs::remove_all(dir);
  fs::create_directories(dir / "dotfiles");
  writeText(dir / "dotfiles" / "zelvoria.ini", "# kept in git\n[sound]\nmute = no\n");
  // A relative target is resolved from the link's own folder, so this leads to
  // dir/dotfiles/zelvoria.ini.
  fs::create_symlink("dotfiles/zelvoria.ini", dir / "zelvoria.ini");
  PortSettings to;
  to.mute = true;
  writePortSettings(dir / "zelvoria.ini", PortSettings{}, to);
  // Replacing the link itself would leave a plain file here and the linked one out of date, so the
  // new text must arrive at the target.
  EXPECT_TRUE(fs::is_symlink(dir / "zelvoria.ini"));
  EXPECT_EQ(readText(dir / "dotfiles" / "zelvoria.ini"), "# kept in git\n[sound]\nmute = yes\n");
  // One entry means that no working file was left in the target's folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "dotfiles"), fs::directory_iterator()), 1);
}

TEST(PortSettings, AFileLargerThanASettingsFileIsNeitherReadNorRewritten) {
  const fs::path file = scratchFolder() / "huge.ini";
  // The header and the line end put the file 10 bytes over the limit. Apart from its size there is
  // nothing wrong with it, as the long line is a comment.
  const std::string huge = "[window]\n" + std::string(kMaxSettingsFileBytes, '#') + "\n";
  writeText(file, huge);
  const SettingsRead read = readPortSettings(file);
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_NE(read.problems[0].find("larger than 64 KiB"), std::string::npos) << read.problems[0];
  PortSettings to;
  to.mute = true;
  // Writing refuses too, since an edit has to carry over all of the user's lines; the file must
  // come out unchanged.
  EXPECT_THROW(writePortSettings(file, PortSettings{}, to), std::runtime_error);
  EXPECT_EQ(readText(file), huge);
}

TEST(PortSettings, ALineWithoutAnEqualsSignIsReportedWithItsLine) {
  for (const char* text :
       {"[window]\nwidth = 800\n  fullscreen\n", "[window]\nwidth = 800\nfullscreen\n"}) {
    const SettingsRead read = parsePortSettings(text, "f.ini");
    ASSERT_EQ(read.problems.size(), 1u) << text;
    EXPECT_EQ(read.problems[0], "f.ini line 3: not a [section] or a 'name = value' line (no '=')");
  }
}

}  // namespace
}  // namespace zelvoria
