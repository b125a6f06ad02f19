// Where the command interpreter's output goes: characters written at the
// BIOS cursor of the shown page, as the BIOS teletype service writes them.
// In the 80 x 25 text mode they land in text memory; in the 640 x 350
// graphics mode they are drawn as 8 x 14 glyphs in light grey on black in
// the same 80 x 25 grid. Past the last row the screen scrolls up by a row.
#pragma once

#include <string_view>

namespace zelvoria {

class Display;
class LowMemory;

class TextConsole {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  TextConsole(Display& display, LowMemory& memory);

  // CR goes to column 0, LF one row down, BS one column back, BEL is silent;
  // every other byte is a code page 437 glyph.
  void write(std::string_view text);
  void writeLine(std::string_view text);  // the text, then CR LF
  // Blanks the shown page and puts the cursor at the top left.
  void clear();

  // The cursor, kept where the BIOS keeps it (0040:0050 column, 0051 row).
  int column() const;
  int row() const;
  void setCursor(int column, int row);

 private:
  void put(unsigned char c);
  void newLine();
  void scrollUp();

  Display& display_;
  LowMemory& memory_;
};

}  // namespace zelvoria
