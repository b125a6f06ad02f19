// Helpers of the picture tests: running the picture tool and external
// decoders, reading the netpbm files they write, and reading PCX files
// strictly.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zelvoria::picture_test {

struct CommandResult {
  int exit_code = -1;
  std::string output;  // stdout and stderr together
};

// Runs a shell command, collecting what it prints.
CommandResult RunShell(const std::string& command);

// Quotes a path for the shell.
std::string Quoted(const std::filesystem::path& path);

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& text);

std::filesystem::path ToolPath();      // the built pcxart
std::filesystem::path PicturesDir();   // where the build puts the pictures
std::filesystem::path ArtSourceDir();  // assets/slots of the repository
std::filesystem::path FixturesDir();

// A fresh, empty folder under the build folder, inside a folder of the
// running test.
std::filesystem::path ScratchDir(const std::string& name);

// A picture as colour numbers 0-15 (or RGB triples turned into them).
struct ColourMap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> colours;
  std::uint8_t At(int x, int y) const { return colours[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const ColourMap&) const = default;
};

// A binary PGM (P5) of colour numbers, as `pcxart --indices` writes it.
ColourMap ReadIndexPgm(const std::vector<std::uint8_t>& bytes);

// A binary PPM (P6, maxval 255) whose every pixel must be one of the 16 EGA
// colours; a pixel of any other colour becomes 255.
ColourMap ReadEgaPpm(const std::vector<std::uint8_t>& bytes);

// The colour numbers of a picture source, computed by `pcxart --indices`.
ColourMap SourceColours(const std::filesystem::path& source);

// A PCX file as read by a strict reader of our own: every run must end
// inside its plane line, and the data must end exactly after the last line.
struct PcxFile {
  int manufacturer = 0;
  int version = 0;
  int encoding = 0;
  int bits_per_pixel = 0;
  int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  int horizontal_dpi = 0;
  int vertical_dpi = 0;
  std::array<std::array<std::uint8_t, 3>, 16> palette{};
  int planes = 0;
  int bytes_per_line = 0;
  ColourMap colours;
  std::string problem;  // empty when the data is well formed
};
PcxFile ReadPcxStrictly(const std::vector<std::uint8_t>& bytes);

// The EGA colours as RGB, written out here independently of the tool.
const std::array<std::array<std::uint8_t, 3>, 16>& ExpectedEgaRgb();

}  // namespace zelvoria::picture_test
