#include "tests/tools/picture_test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace zelvoria::picture_test {

CommandResult RunShell(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    result.output.append(buffer.data(), got);
  }
  const int status = pclose(pipe);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  for (const char c : path.string()) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::filesystem::path ToolPath() {
  return std::filesystem::path(ZELVORIA_BINARY_DIR) / "tools" / "pcxart" / "pcxart";
}

std::filesystem::path PicturesDir() {
  return std::filesystem::path(ZELVORIA_BINARY_DIR) / "assets" / "slots";
}

std::filesystem::path FixturesDir() {
  return ZELVORIA_FIXTURES;
}

std::filesystem::path ArtSourceDir() {
  // ZELVORIA_FIXTURES is <repository>/tests/tools/fixtures.
  return FixturesDir().parent_path().parent_path().parent_path() / "assets" / "slots";
}

std::filesystem::path ScratchDir(const std::string& name) {
  // ctest runs the tests in parallel: each test gets folders of its own.
  std::string test = "outside-a-test";
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    test = std::string(info->test_suite_name()) + "." + info->name();
  }
  for (char& c : test) {
    if (c == '/') c = '_';
  }
  const auto dir =
      std::filesystem::path(ZELVORIA_BINARY_DIR) / "tests-scratch" / "tools" / test / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

namespace {

// Reads "P5"/"P6", width, height and maxval; returns the offset of the data.
std::size_t ReadNetpbmHeader(const std::vector<std::uint8_t>& bytes, const std::string& magic,
                             int& width, int& height, int& maxval) {
  std::string head(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 64));
  std::istringstream in(head);
  std::string found;
  in >> found >> width >> height >> maxval;
  if (!in || found != magic) throw std::runtime_error("not a " + magic + " file");
  const auto offset = static_cast<std::size_t>(in.tellg()) + 1;  // one blank after maxval
  const std::size_t channels = magic == "P6" ? 3 : 1;
  if (bytes.size() != offset + channels * static_cast<std::size_t>(width * height)) {
    throw std::runtime_error(magic + " data has the wrong length");
  }
  return offset;
}

}  // namespace

ColourMap ReadIndexPgm(const std::vector<std::uint8_t>& bytes) {
  ColourMap map;
  int maxval = 0;
  const std::size_t offset = ReadNetpbmHeader(bytes, "P5", map.width, map.height, maxval);
  if (maxval != 15) throw std::runtime_error("index map maxval is not 15");
  map.colours.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end());
  return map;
}

ColourMap ReadEgaPpm(const std::vector<std::uint8_t>& bytes) {
  ColourMap map;
  int maxval = 0;
  std::size_t offset = ReadNetpbmHeader(bytes, "P6", map.width, map.height, maxval);
  if (maxval != 255) throw std::runtime_error("PPM maxval is not 255");
  const auto& ega = ExpectedEgaRgb();
  for (int i = 0; i < map.width * map.height; ++i, offset += 3) {
    std::uint8_t colour = 255;
    for (std::size_t n = 0; n < ega.size(); ++n) {
      if (bytes[offset] == ega[n][0] && bytes[offset + 1] == ega[n][1] &&
          bytes[offset + 2] == ega[n][2]) {
        colour = static_cast<std::uint8_t>(n);
      }
    }
    map.colours.push_back(colour);
  }
  return map;
}

ColourMap SourceColours(const std::filesystem::path& source) {
  const auto out = ScratchDir("indices") / (source.stem().string() + ".pgm");
  const auto run =
      RunShell(Quoted(ToolPath()) + " --indices " + Quoted(source) + " " + Quoted(out));
  if (run.exit_code != 0) throw std::runtime_error("pcxart --indices failed: " + run.output);
  return ReadIndexPgm(ReadBytes(out));
}

PcxFile ReadPcxStrictly(const std::vector<std::uint8_t>& bytes) {
  PcxFile pcx;
  if (bytes.size() < 128) {
    pcx.problem = "shorter than its header";
    return pcx;
  }
  const auto word = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
  pcx.manufacturer = bytes[0];
  pcx.version = bytes[1];
  pcx.encoding = bytes[2];
  pcx.bits_per_pixel = bytes[3];
  pcx.xmin = word(4);
  pcx.ymin = word(6);
  pcx.xmax = word(8);
  pcx.ymax = word(10);
  pcx.horizontal_dpi = word(12);
  pcx.vertical_dpi = word(14);
  for (std::size_t i = 0; i < 16; ++i) {
    for (std::size_t k = 0; k < 3; ++k) pcx.palette[i][k] = bytes[16 + 3 * i + k];
  }
  pcx.planes = bytes[65];
  pcx.bytes_per_line = word(66);

  const int width = pcx.xmax - pcx.xmin + 1;
  const int height = pcx.ymax - pcx.ymin + 1;
  if (pcx.planes != 4 || pcx.bits_per_pixel != 1 || width < 1 || height < 1 ||
      pcx.bytes_per_line * 8 < width) {
    pcx.problem = "not a picture of four one-bit planes";
    return pcx;
  }
  pcx.colours = {width, height,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
  std::size_t at = 128;
  std::vector<std::uint8_t> line;
  for (int y = 0; y < height; ++y) {
    for (int plane = 0; plane < 4; ++plane) {
      line.clear();
      while (static_cast<int>(line.size()) < pcx.bytes_per_line) {
        if (at >= bytes.size()) {
          pcx.problem = "data ends inside row " + std::to_string(y);
          return pcx;
        }
        std::size_t count = 1;
        std::uint8_t value = bytes[at++];
        if (value >= 0xC0) {
          count = value & 0x3F;
          if (count == 0 || at >= bytes.size()) {
            pcx.problem = "empty or cut run in row " + std::to_string(y);
            return pcx;
          }
          value = bytes[at++];
        }
        if (line.size() + count > static_cast<std::size_t>(pcx.bytes_per_line)) {
          pcx.problem = "a run crosses the end of row " + std::to_string(y) + " plane " +
                        std::to_string(plane);
          return pcx;
        }
        line.insert(line.end(), count, value);
      }
      for (int x = 0; x < width; ++x) {
        if ((line[static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1) {
          pcx.colours.colours[static_cast<std::size_t>(y * width + x)] |=
              static_cast<std::uint8_t>(1 << plane);
        }
      }
    }
  }
  if (at != bytes.size()) pcx.problem = "bytes left after the last row";
  return pcx;
}

const std::array<std::array<std::uint8_t, 3>, 16>& ExpectedEgaRgb() {
  // Each channel is 0, 85, 170 or 255; colour 6 is the EGA brown, whose
  // green is halved.
  static constexpr std::array<std::array<std::uint8_t, 3>, 16> kRgb = {{
      {0x00, 0x00, 0x00},
      {0x00, 0x00, 0xAA},
      {0x00, 0xAA, 0x00},
      {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00},
      {0xAA, 0x00, 0xAA},
      {0xAA, 0x55, 0x00},
      {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55},
      {0x55, 0x55, 0xFF},
      {0x55, 0xFF, 0x55},
      {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55},
      {0xFF, 0x55, 0xFF},
      {0xFF, 0xFF, 0x55},
      {0xFF, 0xFF, 0xFF},
  }};
  return kRgb;
}

}  // namespace zelvoria::picture_test
