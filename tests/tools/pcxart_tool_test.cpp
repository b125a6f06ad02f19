// The picture tool itself: how it reads grids and scenes, how it encodes,
// and what it says about a broken source.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/picture_test_support.h"

namespace zelvoria::picture_test {
namespace {

struct ToolRun {
  CommandResult result;
  std::filesystem::path output;
};

// Writes `text` as scratch/<name>, then runs the tool on it.
ToolRun RunTool(const std::string& test, const std::string& name, const std::string& text,
                const std::string& mode = "") {
  const auto dir = ScratchDir(test);
  WriteText(dir / name, text);
  const auto output = dir / "out";
  const std::string command = Quoted(ToolPath()) + (mode.empty() ? "" : " " + mode) + " " +
                              Quoted(dir / name) + " " + Quoted(output);
  return {RunShell(command), output};
}

ColourMap Rows(const std::vector<std::string>& rows) {
  const std::string letters = "kbgcrmywKBGCRMYW";
  ColourMap map{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  for (const auto& row : rows) {
    for (const char c : row) map.colours.push_back(static_cast<std::uint8_t>(letters.find(c)));
  }
  return map;
}

struct BrokenSource {
  const char* label;
  const char* name;
  const char* text;
  const char* complaint;  // the message must name the file, the line and this
  int line;
};

void PrintTo(const BrokenSource& c, std::ostream* os) {
  *os << c.label;
}

constexpr BrokenSource kBrokenSources[] = {
    {"short_row", "a.grid", "size 4 2\nbackground m\ngrid\nmmmm\nmmm\n", "3 characters wide", 5},
    {"unknown_letter", "a.grid", "size 2 1\ngrid\nmx\n", "'x' at column 2", 3},
    {"too_few_rows", "a.grid", "size 2 3\ngrid\nkk\nkk\n", "the grid has 2 rows", 4},
    {"too_many_rows", "a.grid", "size 1 1\ngrid\nk\nk\n", "more grid rows", 4},
    {"grid_before_size", "a.grid", "# x\ngrid\nk\n", "'grid' before 'size'", 2},
    {"bad_background", "a.grid", "size 1 1\nbackground q\ngrid\n.\n", "'q' is not a colour", 2},
    {"transparent_picture", "a.grid", "size 2 1\nbackground none\ngrid\nk.\n", "transparent", 0},
    {"scene_without_size", "a.scene", "fill 0 0 1 1 k\n", "starts with 'size", 1},
    {"unknown_command", "a.scene", "size 4 4\n\nsplat 1 1 k\n", "unknown command 'splat'", 3},
    {"not_a_number", "a.scene", "size 4 4\nfill 0 0 3x 3 k\n", "'3x' is not a whole number", 2},
    {"outside", "a.scene", "size 4 4\nfill 0 0 4 3 k\n", "draws outside the picture", 2},
    {"outside_by_origin", "a.scene",
     "size 4 4\norigin 10 10\nfill 10 10 13 13 W\nfill 9 10 9 10 k\n", "draws outside the picture",
     4},
    {"outside_by_repeat", "a.scene", "size 4 4\nrepeat 3 2 0\nfill 0 0 0 0 W\n",
     "draws outside the picture", 3},
    {"corners_swapped", "a.scene", "size 4 4\nfill 3 0 0 3 k\n", "out of order", 2},
    {"radius_too_big", "a.scene", "size 8 8\nround 0 0 7 3 3 W\n", "radius", 2},
    {"too_many_words", "a.scene", "size 4 4\nline 0 0 3 3 k k\n", "too many words", 2},
    {"dangling_repeat", "a.scene", "size 4 4\nrepeat 2 1 0\n", "'repeat' at the end", 2},
    {"wrong_kind", "a.txt", "size 1 1\n", "expected .grid or .scene", 0},
};

class BrokenPictureSource : public ::testing::TestWithParam<BrokenSource> {};

TEST_P(BrokenPictureSource, IsRefusedWithItsLineAndNoOutput) {
  const BrokenSource& c = GetParam();
  const ToolRun run = RunTool(std::string("broken-") + c.label, c.name, c.text);
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_NE(run.result.output.find(c.complaint), std::string::npos) << run.result.output;
  if (c.line > 0) {
    const std::string where = std::string(c.name) + ":" + std::to_string(c.line) + ":";
    EXPECT_NE(run.result.output.find(where), std::string::npos) << run.result.output;
  }
  EXPECT_FALSE(std::filesystem::exists(run.output));
  EXPECT_FALSE(std::filesystem::exists(run.output.string() + ".partial"));
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenPictureSource, ::testing::ValuesIn(kBrokenSources),
                         [](const auto& info) { return std::string(info.param.label); });

struct SceneCase {
  const char* label;
  const char* scene;
  std::vector<std::string> expected;
};

void PrintTo(const SceneCase& c, std::ostream* os) {
  *os << c.label;
}

class SceneDrawing : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneDrawing, PaintsThesePixels) {
  const ToolRun run =
      RunTool(std::string("scene-") + GetParam().label, "s.scene", GetParam().scene, "--indices");
  ASSERT_EQ(run.result.exit_code, 0) << run.result.output;
  EXPECT_EQ(ReadIndexPgm(ReadBytes(run.output)), Rows(GetParam().expected));
}

const SceneCase kScenes[] = {
    {"fill_is_inclusive", "size 5 3\nfill 1 0 3 1 W\n", {"kWWWk", "kWWWk", "kkkkk"}},
    {"later_commands_paint_over", "size 4 2\nfill 0 0 3 1 b\nfill 2 0 2 1 R\n", {"bbRb", "bbRb"}},
    {"frame_inside_the_edge", "size 5 4\nframe 0 0 4 3 Y\n", {"YYYYY", "YkkkY", "YkkkY", "YYYYY"}},
    {"frame_two_thick",
     "size 5 5\nframe 0 0 4 4 c 2\n",
     {"ccccc", "ccccc", "cckcc", "ccccc", "ccccc"}},
    {"bevel_light_top_left_dark_bottom_right",
     "size 4 3\nbevel 0 0 3 2 W K\n",
     {"WWWW", "WkkK", "WKKK"}},
    {"round_corners",
     "size 7 5\nround 0 0 6 4 2 G\n",
     {"kGGGGGk", "GGGGGGG", "GGGGGGG", "GGGGGGG", "kGGGGGk"}},
    {"roundframe_is_the_edge",
     "size 7 5\nroundframe 0 0 6 4 2 G\n",
     {"kGGGGGk", "GkkkkkG", "GkkkkkG", "GkkkkkG", "kGGGGGk"}},
    {"oval_is_symmetric", "size 6 4\noval 0 0 5 3 M\n", {"kMMMMk", "MMMMMM", "MMMMMM", "kMMMMk"}},
    {"ovalframe",
     "size 7 7\novalframe 0 0 6 6 r\n",
     {"kkrrrkk", "krkkkrk", "rkkkkkr", "rkkkkkr", "rkkkkkr", "krkkkrk", "kkrrrkk"}},
    {"hbands_split_evenly",
     "size 2 6\nhbands 0 0 1 5 b B C\n",
     {"bb", "bb", "BB", "BB", "CC", "CC"}},
    {"vbands_spread_the_remainder", "size 7 1\nvbands 0 0 6 0 r y Y\n", {"rryyYYY"}},
    {"line_diagonal_both_ways",
     "size 4 4\nline 0 0 3 3 W\nline 3 0 0 3 R\n",
     {"WkkR", "kWRk", "kRWk", "RkkW"}},
    {"repeat_shifts_the_command",
     "size 7 3\nrepeat 3 2 1\nfill 0 0 0 0 Y\n",
     {"Ykkkkkk", "kkYkkkk", "kkkkYkk"}},
    {"origin_moves_what_follows",
     "size 4 3\norigin 28 4\nfill 29 5 30 6 g\norigin 0 0\nfill 0 0 0 0 W\n",
     {"Wkkk", "kggk", "kggk"}},
};

INSTANTIATE_TEST_SUITE_P(Table, SceneDrawing, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SceneStamp, DrawsTheGridAndSkipsItsTransparentPixels) {
  const auto dir = ScratchDir("stamp");
  WriteText(dir / "dot.grid", "size 3 2\nbackground none\ngrid\n.R.\nRrR\n");
  WriteText(dir / "box.grid", "size 2 1\nbackground b\ngrid\n.W\n");
  WriteText(dir / "s.scene",
            "size 5 4\nfill 0 0 4 3 y\nstamp 1 0 dot.grid\nstamp 3 2 box.grid\n"
            "# the same grid with its blue left out\nstamp 0 3 box.grid b\n");
  const auto run = RunShell(Quoted(ToolPath()) + " --indices " + Quoted(dir / "s.scene") + " " +
                            Quoted(dir / "out.pgm"));
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(ReadIndexPgm(ReadBytes(dir / "out.pgm")), Rows({"yyRyy", "yRrRy", "yyybW", "yWyyy"}));
}

// Bytes of the RLE data after the 128-byte header.
std::vector<std::uint8_t> EncodedData(const std::string& test, const std::string& grid) {
  const ToolRun run = RunTool(test, "g.grid", grid);
  EXPECT_EQ(run.result.exit_code, 0) << run.result.output;
  const auto bytes = ReadBytes(run.output);
  return {bytes.begin() + 128, bytes.end()};
}

TEST(PcxEncoding, ValuesFromC0UpAreStoredAsRunsOfOne) {
  // White is all four planes: each plane line is C1 then the padding byte.
  const auto data = EncodedData("escape", "size 8 1\ngrid\nWWkkkkkW\n");
  const std::vector<std::uint8_t> plane = {0xC1, 0xC1, 0x00};
  std::vector<std::uint8_t> expected;
  for (int i = 0; i < 4; ++i) expected.insert(expected.end(), plane.begin(), plane.end());
  EXPECT_EQ(data, expected);
}

TEST(PcxEncoding, LongRunsSplitAtSixtyThreeAndStopAtEachPlaneLine) {
  // 1024 pixels of light red (12 = planes 2 and 3): 128 bytes per plane line.
  const std::string row(1024, 'R');
  const auto data = EncodedData("long-runs", "size 1024 2\ngrid\n" + row + "\n" + row + "\n");
  const std::vector<std::uint8_t> zeros = {0xFF, 0x00, 0xFF, 0x00, 0xC2, 0x00};
  const std::vector<std::uint8_t> ones = {0xFF, 0xFF, 0xFF, 0xFF, 0xC2, 0xFF};
  std::vector<std::uint8_t> expected;
  for (int y = 0; y < 2; ++y) {
    for (const auto* plane : {&zeros, &zeros, &ones, &ones}) {
      expected.insert(expected.end(), plane->begin(), plane->end());
    }
  }
  EXPECT_EQ(data, expected);
}

TEST(PcxEncoding, OddByteWidthsArePaddedToAnEvenLineAndDecodeCleanly) {
  // 17 pixels need three bytes; the line is four. Every colour appears, and
  // the pattern gives single bytes above and below C0 hex in every plane.
  const ToolRun run = RunTool("odd-width", "g.grid",
                              "size 17 3\ngrid\nkbgcrmywKBGCRMYWk\nWYMRCGBKwymrcgbkW\n"
                              "WWkkkkkWWWkkkkkWW\n");
  ASSERT_EQ(run.result.exit_code, 0) << run.result.output;
  const PcxFile pcx = ReadPcxStrictly(ReadBytes(run.output));
  EXPECT_EQ(pcx.problem, "");
  EXPECT_EQ(pcx.bytes_per_line, 4);
  const ColourMap expected = Rows({"kbgcrmywKBGCRMYWk", "WYMRCGBKwymrcgbkW", "WWkkkkkWWWkkkkkWW"});
  EXPECT_EQ(pcx.colours, expected);
  const auto ppm = run.output.parent_path() / "out.ppm";
  for (const std::string decoder : {"pcxtoppm", "/usr/bin/convert"}) {
    SCOPED_TRACE(decoder);
    const std::string tail = decoder == "pcxtoppm" ? "" : " -depth 8 ppm:-";
    ASSERT_EQ(RunShell(decoder + " " + Quoted(run.output) + tail + " > " + Quoted(ppm)).exit_code,
              0);
    EXPECT_EQ(ReadEgaPpm(ReadBytes(ppm)), expected);
  }
}

TEST(PcxTool, WithoutArgumentsItShowsUsage) {
  const auto run = RunShell(Quoted(ToolPath()));
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.output.find("usage"), std::string::npos);
}

}  // namespace
}  // namespace zelvoria::picture_test
