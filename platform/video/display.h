// The display as the programs' drawing services see it: the EGA adapter in
// the 640 x 350 16-colour graphics mode (10h, two pages) or the 80 x 25 text
// mode (03h), the 16-entry palette, points, lines, boxes, circles, flood
// fill, image capture and put on the drawn page, and the picture of the
// shown page for the host.
//
// The drawing services write plane memory directly, never through the
// adapter's registers or latches, so they never disturb a program that is
// programming the adapter itself.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/frame.h"
#include "platform/video/ega.h"

namespace zelvoria {

enum class PutMode {
  kCopy,      // the image's colours replace the screen's
  kInverted,  // colour v shows as 15 - v
  kXor,       // screen colour XOR image colour; putting it twice restores the screen
};

// A captured rectangle: colour numbers 0-15, row by row from the top left.
struct Image {
  int16_t width = 0;
  int16_t height = 0;
  std::vector<uint8_t> pixels;
};

class Display {
 public:
  static constexpr int kGraphicsMode = 0x10;
  static constexpr int kTextMode = 0x03;
  static constexpr int kBytesPerRow = kScreenWidth / 8;
  static constexpr uint16_t kGraphicsPageBytes = 32768;  // page 1 starts here
  static constexpr int kGraphicsPages = 2;
  static constexpr int kTextColumns = 80;
  static constexpr int kTextRows = 25;
  static constexpr int kTextCharHeight = 14;
  static constexpr uint16_t kTextPageBytes = 4096;  // of B800h memory, char and attribute
  static constexpr int kTextPages = 8;
  static constexpr uint8_t kBlankAttribute = 0x07;  // light grey on black

  // Starts in text mode, as the PC does.
  Display();

  Ega& ega() { return ega_; }
  const Ega& ega() const { return ega_; }

  // --- Mode and pages ---
  int mode() const { return mode_; }
  // 10h or 03h (other values are ignored): clears display memory, resets the
  // adapter registers and the palette, draws on and shows page 0.
  void setMode(int mode);
  // Pages out of range for the mode leave that choice unchanged.
  void setPages(int draw, int shown);
  int drawPage() const { return draw_page_; }
  int shownPage() const { return shown_page_; }
  // Copies one whole page onto another in all four planes.
  void copyPage(int from, int to);
  // Graphics: the drawn page turns colour 0. Text: the drawn page turns to
  // blanks on light grey.
  void clear();

  // --- Palette ---
  void resetPalette();
  // entry 0-15, ega_value a 6-bit rgbRGB value; anything else is ignored.
  void setPalette(int entry, int ega_value);
  uint8_t palette(int entry) const { return palette_[static_cast<std::size_t>(entry & 0x0F)]; }
  // 0xRRGGBB of a 6-bit EGA colour value: each channel is 0, 55h, AAh or FFh.
  static uint32_t egaToRgb(uint8_t value);

  // --- Text memory (segment B800h, even offsets characters, odd attributes) ---
  uint8_t textRead(uint16_t offset) const;
  void textWrite(uint16_t offset, uint8_t value);
  // 256 glyphs of 14 rows, one byte per row, high bit leftmost; copied.
  // A null pointer is ignored.
  void setTextFont(const uint8_t* glyphs8x14);

  // --- Drawing on the drawn page (graphics mode), clipped to the screen ---
  // Colours are taken modulo 16.
  void pset(int x, int y, int colour);
  // The colour at (x, y), or -1 outside the screen or in text mode.
  int point(int x, int y) const;
  // Bresenham from the left end, so both argument orders light the same pixels.
  void line(int x1, int y1, int x2, int y2, int colour);
  void box(int x1, int y1, int x2, int y2, int colour);
  void boxFill(int x1, int y1, int x2, int y2, int colour);
  // A closed one-pixel ellipse with x radius r and y radius r * 4/3 * 350/640
  // rounded, so it looks round on a 4:3 screen.
  void circle(int cx, int cy, int r, int colour);
  // Fills the 4-connected area around (x, y) that is not of the border colour.
  void paint(int x, int y, int fill, int border);
  // Both corners included, in any order; the rectangle is clipped to the screen.
  Image getImage(int x1, int y1, int x2, int y2) const;
  // Top-left corner at (x, y); pixels off the screen are dropped.
  void putImage(int x, int y, const Image& image, PutMode mode);

  // --- Picture ---
  // Colour numbers of the shown page (or the rendered text screen) and the
  // RGB of each palette entry. The pointer is left as it is.
  void render(Frame& frame) const;
  // Grows whenever the picture may have changed: memory, palette, shown page
  // or mode.
  uint64_t changeCount() const { return ega_.changeCount() + state_changes_; }

 private:
  bool graphics() const { return mode_ == kGraphicsMode; }
  uint16_t drawOffset() const { return static_cast<uint16_t>(draw_page_ * kGraphicsPageBytes); }
  void clearMemory();
  void blankTextPage(int page);
  // Writable pointers to the drawn page's first byte in each plane.
  using PagePlanes = std::array<uint8_t*, Ega::kPlaneCount>;
  PagePlanes drawPlanes();
  // Both take on-screen coordinates only.
  static void setPixel(const PagePlanes& planes, int x, int y, uint8_t colour);
  static void fillSpan(const PagePlanes& planes, int y, int x_left, int x_right, uint8_t colour);
  // The colour of an on-screen pixel of the drawn page.
  uint8_t pixelAt(int x, int y) const;
  void renderGraphics(Frame& frame) const;
  void renderText(Frame& frame) const;

  Ega ega_;
  int mode_ = kTextMode;
  int draw_page_ = 0;
  int shown_page_ = 0;
  std::array<uint8_t, 16> palette_{};
  std::vector<uint8_t> text_font_;  // empty until the font is handed in
  uint64_t state_changes_ = 0;
};

}  // namespace zelvoria
