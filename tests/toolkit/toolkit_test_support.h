// What the toolkit's drawing tests share: a machine in the 640 x 350 mode on
// the headless host, pages read back from display memory as colour numbers,
// a patterned background that edge masks must keep, and small pictures
// written as text for comparing a region pixel by pixel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "platform/registers.h"
#include "platform/video/display.h"
#include "toolkit/planar_drawing.h"

namespace zelvoria::toolkit_test {

// One page as colour numbers, row by row.
struct Page {
  std::vector<uint8_t> colours = std::vector<uint8_t>(kScreenWidth * kScreenHeight, 0);

  uint8_t at(int x, int y) const { return colours[static_cast<std::size_t>(y * kScreenWidth + x)]; }
  // Off-screen points are ignored, as the toolkit drops them.
  void set(int x, int y, int colour) {
    if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
    colours[static_cast<std::size_t>(y * kScreenWidth + x)] = static_cast<uint8_t>(colour & 0x0F);
  }
  void fill(int xa, int ya, int xb, int yb, int colour) {
    for (int y = ya; y <= yb; ++y) {
      for (int x = xa; x <= xb; ++x) set(x, y, colour);
    }
  }
  bool operator==(const Page&) const = default;
};

// Where two pages differ, for a readable failure: the count and the first few.
inline std::string differences(const Page& actual, const Page& expected) {
  std::string text;
  int count = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (actual.at(x, y) == expected.at(x, y)) continue;
      if (++count <= 8) {
        text += " (" + std::to_string(x) + "," + std::to_string(y) +
                ")=" + std::to_string(actual.at(x, y)) + " not " +
                std::to_string(expected.at(x, y));
      }
    }
  }
  return std::to_string(count) + " pixels differ" + text;
}

class ToolkitScreen : public ::testing::Test {
 protected:
  ToolkitScreen() : ToolkitScreen(MachineConfig{}) {}
  explicit ToolkitScreen(MachineConfig config) : machine_(host_, std::move(config)) {
    setVideoMode(0x10);
  }

  void setVideoMode(uint8_t mode) {
    Registers regs;
    regs.ax = mode;
    machine_.interrupt(0x10, regs);
  }

  Ega& ega() { return machine_.display().ega(); }

  // Page 0 or 1 of the 640 x 350 mode, read from the four planes.
  Page page(int number = 0) {
    Page result;
    const auto base = static_cast<std::size_t>(number) * Display::kGraphicsPageBytes;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const std::size_t byte = base + static_cast<std::size_t>(y * 80 + x / 8);
        int colour = 0;
        for (int p = 0; p < Ega::kPlaneCount; ++p) {
          const uint8_t* plane = static_cast<const Ega&>(ega()).plane(p);
          if (plane[byte] & (0x80 >> (x & 7))) colour |= 1 << p;
        }
        result.set(x, y, colour);
      }
    }
    return result;
  }

  // Writes a whole page straight into the planes.
  void load(const Page& source, int number = 0) {
    const auto base = static_cast<std::size_t>(number) * Display::kGraphicsPageBytes;
    for (int p = 0; p < Ega::kPlaneCount; ++p) {
      uint8_t* plane = ega().plane(p);
      for (int y = 0; y < kScreenHeight; ++y) {
        for (int b = 0; b < 80; ++b) {
          uint8_t bits = 0;
          for (int i = 0; i < 8; ++i) {
            if (source.at(b * 8 + i, y) & (1 << p)) bits |= static_cast<uint8_t>(0x80 >> i);
          }
          plane[base + static_cast<std::size_t>(y * 80 + b)] = bits;
        }
      }
    }
  }

  // A page of all 16 colours that changes from pixel to pixel, so a write
  // that spills past its mask or drops a neighbour shows.
  static Page pattern(uint32_t seed = 1) {
    Page result;
    uint32_t state = seed;
    for (auto& colour : result.colours) {
      state = state * 1664525u + 1013904223u;
      colour = static_cast<uint8_t>(state >> 28);
    }
    return result;
  }

  // Loads the pattern onto both pages and gives page 0 as loaded.
  Page patterned(uint32_t seed = 1) {
    const Page background = pattern(seed);
    load(background, 0);
    load(pattern(seed + 100), 1);
    return background;
  }

  // Compares the rectangle whose top-left corner is (x, y) with a picture
  // of text rows: each character maps to a colour through `legend`, and '.'
  // means the pixel of `before` (left as it was).
  void expectPicture(const Page& before, int x, int y, const std::vector<std::string>& rows,
                     const std::map<char, int>& legend) {
    const Page now = page();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        const int px = x + static_cast<int>(c);
        const int py = y + static_cast<int>(r);
        const char key = rows[r][c];
        const int expected = key == '.' ? before.at(px, py) : legend.at(key);
        EXPECT_EQ(now.at(px, py), expected) << "pixel (" << px << "," << py << "), '" << key << "'";
      }
    }
  }

  HeadlessHost host_;
  Machine machine_;
  PlanarDrawing draw_{machine_};
};

}  // namespace zelvoria::toolkit_test
