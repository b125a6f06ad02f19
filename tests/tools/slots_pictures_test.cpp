// The seven picture files of the slot machine, as the build wrote them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/tools/picture_test_support.h"

namespace zelvoria::picture_test {
namespace {

struct PictureFileCase {
  const char* file;
  const char* source;
  int width;
  int height;
};

void PrintTo(const PictureFileCase& c, std::ostream* os) {
  *os << c.file;
}

constexpr PictureFileCase kPictureFiles[] = {
    {"plum.pcc", "plum.grid", 28, 30},
    {"Orange.pcc", "orange.grid", 36, 35},
    {"Bar.pcc", "bar.grid", 55, 27},
    {"Lemon.pcc", "lemon.grid", 30, 37},
    {"cherry.pcc", "cherry.grid", 37, 33},
    {"Coin.pcc", "coin.grid", 62, 28},
    {"corrazo.kvt", "corrazo.scene", 560, 341},
};

class SlotsPictureFile : public ::testing::TestWithParam<PictureFileCase> {
 protected:
  std::filesystem::path File() const { return PicturesDir() / GetParam().file; }
  std::filesystem::path Source() const { return ArtSourceDir() / GetParam().source; }
};

TEST_P(SlotsPictureFile, HeaderDescribesAFourPlaneEgaPicture) {
  const PcxFile pcx = ReadPcxStrictly(ReadBytes(File()));
  EXPECT_EQ(pcx.manufacturer, 10);
  EXPECT_EQ(pcx.version, 5);
  EXPECT_EQ(pcx.encoding, 1);
  EXPECT_EQ(pcx.bits_per_pixel, 1);
  EXPECT_EQ(pcx.planes, 4);
  EXPECT_EQ(pcx.xmin, 0);
  EXPECT_EQ(pcx.ymin, 0);
  EXPECT_EQ(pcx.xmax, GetParam().width - 1);
  EXPECT_EQ(pcx.ymax, GetParam().height - 1);
  EXPECT_EQ(pcx.horizontal_dpi, 640);
  EXPECT_EQ(pcx.vertical_dpi, 350);
  // Even, and no longer than the width needs.
  EXPECT_EQ(pcx.bytes_per_line % 2, 0);
  EXPECT_GE(pcx.bytes_per_line * 8, GetParam().width);
  EXPECT_LT(pcx.bytes_per_line * 8, GetParam().width + 16);
  EXPECT_EQ(pcx.palette, ExpectedEgaRgb());
}

TEST_P(SlotsPictureFile, RunsStayInsideTheirPlaneLines) {
  const PcxFile pcx = ReadPcxStrictly(ReadBytes(File()));
  EXPECT_EQ(pcx.problem, "");
}

TEST_P(SlotsPictureFile, ExternalDecodersShowTheSourcePixels) {
  const ColourMap expected = SourceColours(Source());
  ASSERT_EQ(expected.width, GetParam().width);
  ASSERT_EQ(expected.height, GetParam().height);
  const auto scratch = ScratchDir(std::string("decoded-") + GetParam().file);
  const std::string decoders[] = {
      "pcxtoppm " + Quoted(File()),
      // The distribution's ImageMagick, not whatever comes first on PATH.
      "/usr/bin/convert " + Quoted(File()) + " -depth 8 ppm:-",
  };
  for (const std::string& decoder : decoders) {
    SCOPED_TRACE(decoder);
    const auto ppm = scratch / "out.ppm";
    const auto run = RunShell(decoder + " > " + Quoted(ppm));
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(ReadEgaPpm(ReadBytes(ppm)), expected);
  }
  EXPECT_EQ(ReadPcxStrictly(ReadBytes(File())).colours, expected);
}

TEST_P(SlotsPictureFile, BuildOutputIsWhatTheSourceGivesNow) {
  const auto fresh = ScratchDir(std::string("fresh-") + GetParam().file) / GetParam().file;
  const auto run = RunShell(Quoted(ToolPath()) + " " + Quoted(Source()) + " " + Quoted(fresh));
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(ReadBytes(fresh), ReadBytes(File()))
      << GetParam().file << " in the build folder is stale";
}

INSTANTIATE_TEST_SUITE_P(AllSeven, SlotsPictureFile, ::testing::ValuesIn(kPictureFiles),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           for (char& c : name) {
                             if (c == '.') c = '_';
                           }
                           return name;
                         });

// Reads a grid's letters directly, without the tool, so that the tool's
// reading of the grids is checked too.
ColourMap ReadGridLetters(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  ColourMap map;
  char dot = 0;
  bool in_grid = false;
  const std::string letters = "kbgcrmywKBGCRMYW";
  while (std::getline(in, line)) {
    if (!in_grid) {
      std::istringstream words(line);
      std::string word;
      words >> word;
      if (word == "size") words >> map.width >> map.height;
      if (word == "background") words >> dot;
      if (word == "grid") in_grid = true;
      continue;
    }
    if (static_cast<int>(map.colours.size()) == map.width * map.height) break;
    for (const char c : line) {
      const auto at = letters.find(c == '.' ? dot : c);
      map.colours.push_back(at == std::string::npos ? 255 : static_cast<std::uint8_t>(at));
    }
  }
  return map;
}

TEST(SlotsPictureSources, GridLettersAreTheColoursTheToolReads) {
  for (const auto& picture : kPictureFiles) {
    const auto source = ArtSourceDir() / picture.source;
    if (source.extension() != ".grid") continue;
    SCOPED_TRACE(picture.source);
    EXPECT_EQ(ReadGridLetters(source), SourceColours(source));
  }
}

}  // namespace
}  // namespace zelvoria::picture_test
