#include "tools/pcxart/pixel_grid.h"

#include <optional>

#include "tools/pcxart/ega_colours.h"
#include "tools/pcxart/source_numbers.h"

namespace zelvoria::pcxart {
namespace {

// Largest grid we accept; the background picture is the biggest we draw.
constexpr int kMaxSide = 1024;

struct GridHeader {
  int width = 0;
  int height = 0;
  std::uint8_t dot_colour = kTransparent;
  std::size_t first_row = 0;  // index into source.lines
};

GridHeader ReadHeader(const SourceText& source) {
  GridHeader header;
  bool have_size = false;
  for (std::size_t i = 0; i < source.lines.size(); ++i) {
    const SourceLine& line = source.lines[i];
    if (IsBlankOrComment(line.text)) continue;
    const auto words = SplitWords(line.text);
    if (words[0] == "size" && words.size() == 3) {
      header.width = ParseNumber(source, line.number, words[1]);
      header.height = ParseNumber(source, line.number, words[2]);
      if (header.width < 1 || header.height < 1 || header.width > kMaxSide ||
          header.height > kMaxSide) {
        source.Fail(line.number, "size must be 1 to " + std::to_string(kMaxSide));
      }
      have_size = true;
    } else if (words[0] == "background" && words.size() == 2) {
      header.dot_colour =
          words[1] == "none" ? kTransparent : ParseColour(source, line.number, words[1]);
    } else if (words[0] == "grid" && words.size() == 1) {
      if (!have_size) source.Fail(line.number, "'grid' before 'size'");
      header.first_row = i + 1;
      return header;
    } else {
      source.Fail(line.number, "expected 'size W H', 'background LETTER|none' or 'grid'");
    }
  }
  source.Fail(source.lines.empty() ? 1 : source.lines.back().number, "no 'grid' line");
}

}  // namespace

IndexedPicture ReadPixelGrid(const SourceText& source) {
  const GridHeader header = ReadHeader(source);
  IndexedPicture picture(header.width, header.height, header.dot_colour);
  const std::size_t rows_end = header.first_row + static_cast<std::size_t>(header.height);
  if (rows_end > source.lines.size()) {
    const int last = source.lines.empty() ? 1 : source.lines.back().number;
    source.Fail(last, "the grid has " + std::to_string(source.lines.size() - header.first_row) +
                          " rows, 'size' says " + std::to_string(header.height));
  }
  for (std::size_t i = header.first_row; i < rows_end; ++i) {
    const SourceLine& row = source.lines[i];
    if (static_cast<int>(row.text.size()) != header.width) {
      source.Fail(row.number, "row is " + std::to_string(row.text.size()) +
                                  " characters wide, 'size' says " + std::to_string(header.width));
    }
    const int y = static_cast<int>(i - header.first_row);
    for (int x = 0; x < header.width; ++x) {
      const char letter = row.text[static_cast<std::size_t>(x)];
      if (letter == '.') continue;  // already the dot colour
      const auto colour = ColourFromLetter(letter);
      if (!colour) {
        source.Fail(row.number, std::string("'") + letter + "' at column " + std::to_string(x + 1) +
                                    " is not a colour letter or '.'");
      }
      picture.Set(x, y, *colour);
    }
  }
  for (std::size_t i = rows_end; i < source.lines.size(); ++i) {
    if (!IsBlankOrComment(source.lines[i].text)) {
      source.Fail(source.lines[i].number, "more grid rows than 'size' says");
    }
  }
  return picture;
}

IndexedPicture ReadPixelGrid(const std::filesystem::path& path) {
  return ReadPixelGrid(ReadSourceText(path));
}

}  // namespace zelvoria::pcxart
