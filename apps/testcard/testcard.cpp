#include "apps/testcard/testcard.h"

#include <cstdio>
#include <span>
#include <string>

#include "platform/registers.h"
#include "platform/video/display.h"
#include "platform/video/glyph_sets.h"

namespace zelvoria {

namespace {

// Draws text straight from a glyph table with the display services, so the
// card depends on nothing above the machine.
void drawText(Display& display, std::span<const uint8_t> glyphs, int height, int x, int y,
              std::string_view text, int fg, int bg) {
  for (unsigned char c : text) {
    for (int row = 0; row < height; ++row) {
      const uint8_t bits = glyphs[static_cast<size_t>(c) * height + row];
      for (int col = 0; col < 8; ++col)
        display.pset(x + col, y + row, (bits & (0x80 >> col)) ? fg : bg);
    }
    x += 8;
  }
}

void drawGlyphBlock(Display& display, std::span<const uint8_t> glyphs, int height, int x, int y) {
  for (int code = 0; code < 256; ++code) {
    const std::string one(1, static_cast<char>(code));
    drawText(display, glyphs, height, x + (code % 64) * 8, y + (code / 64) * height, one, 15, 1);
  }
}

void drawCard(Display& display) {
  display.clear();
  const auto font = glyphs8x14();
  drawText(display, font, 14, 8, 4, "Zelvoria machine test card", 14, 0);
  for (int colour = 0; colour < 16; ++colour) {
    const int x = 8 + colour * 39;
    display.boxFill(x, 24, x + 34, 64, colour);
    display.box(x, 24, x + 34, 64, 7);
    char label[12];
    std::snprintf(label, sizeof label, "%d", colour);
    drawText(display, font, 14, x + 2, 68, label, 15, 0);
  }
  drawText(display, font, 14, 8, 88, "8 x 8", 7, 0);
  drawGlyphBlock(display, glyphs8x8(), 8, 64, 88);
  drawText(display, font, 14, 8, 126, "8 x 14", 7, 0);
  drawGlyphBlock(display, glyphs8x14(), 14, 64, 126);
  drawText(display, font, 14, 8, 186, "8 x 16", 7, 0);
  drawGlyphBlock(display, glyphs8x16(), 16, 64, 186);
  drawText(display, font, 14, 8, 320, "Space: tone    Esc: end", 11, 0);
}

std::string describeKey(const std::string& key) {
  char text[64];
  if (key.size() == 2 && key[0] == '\0') {
    std::snprintf(text, sizeof text, "Key: extended, scan %3d      ",
                  static_cast<unsigned char>(key[1]));
  } else {
    std::snprintf(text, sizeof text, "Key: character %3d           ",
                  static_cast<unsigned char>(key[0]));
  }
  return text;
}

}  // namespace

void RunTestCard(Machine& machine) {
  Registers regs;
  regs.ax = 0x0010;
  machine.interrupt(0x10, regs);
  Display& display = machine.display();
  drawCard(display);

  Registers mouse;
  mouse.ax = 0;
  machine.interrupt(0x33, mouse);
  const bool has_mouse = mouse.ax != 0;
  mouse.ax = 1;
  machine.interrupt(0x33, mouse);

  const auto font = glyphs8x14();
  if (!has_mouse) drawText(display, font, 14, 8, 286, "Mouse: no driver", 15, 0);
  int last_x = -1, last_y = -1, last_buttons = -1;
  for (;;) {
    const std::string key = machine.inkey();
    if (!key.empty()) {
      drawText(display, font, 14, 8, 264, describeKey(key), 15, 0);
      if (key == "\x1b") break;
      if (key == " ") machine.tone(880, 4);
    }
    if (has_mouse) {
      mouse.ax = 3;
      machine.interrupt(0x33, mouse);
      if (mouse.cx != last_x || mouse.dx != last_y || mouse.bx != last_buttons) {
        last_x = mouse.cx;
        last_y = mouse.dx;
        last_buttons = mouse.bx;
        char text[64];
        std::snprintf(text, sizeof text, "Mouse: x %3d  y %3d  buttons %d", last_x, last_y,
                      last_buttons);
        // The pointer is drawn by the host over the picture, never into it.
        drawText(display, font, 14, 8, 286, text, 15, 0);
      }
    }
  }
  machine.end();
}

}  // namespace zelvoria
