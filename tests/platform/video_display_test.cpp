// Modes, pages, page copy, clearing, palette and the change counter.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/video/display.h"
#include "tests/platform/video_test_support.h"

namespace zelvoria {
namespace {

using video_test::graphicsDisplay;
using video_test::snapshot;

TEST(DisplayMode, SetModeClearsMemoryRegistersPaletteAndPages) {
  Display display = graphicsDisplay();
  display.setPages(1, 1);
  display.pset(5, 5, 12);
  display.setPalette(3, 9);
  display.ega().writePort(0x3CE, 8);
  display.ega().writePort(0x3CF, 0x0F);
  display.ega().plane(2)[0xFFF0] = 0x77;  // beyond both pages

  display.setMode(Display::kGraphicsMode);
  EXPECT_EQ(display.mode(), Display::kGraphicsMode);
  EXPECT_EQ(display.drawPage(), 0);
  EXPECT_EQ(display.shownPage(), 0);
  EXPECT_TRUE(display.ega().registersAtDefault());
  EXPECT_EQ(display.palette(3), 3);
  for (const auto& plane : snapshot(display)) {
    for (uint8_t byte : plane) ASSERT_EQ(byte, 0);
  }
}

TEST(DisplayMode, StartsInTextModeAndIgnoresUnknownModes) {
  Display display;
  EXPECT_EQ(display.mode(), Display::kTextMode);
  EXPECT_EQ(display.textRead(0), ' ');
  EXPECT_EQ(display.textRead(1), Display::kBlankAttribute);
  display.setMode(0x13);
  EXPECT_EQ(display.mode(), Display::kTextMode);
  display.setMode(Display::kGraphicsMode);
  display.setMode(0x12);
  EXPECT_EQ(display.mode(), Display::kGraphicsMode);
}

TEST(DisplayPages, PagesSitAt0And32768OfEveryPlane) {
  struct Case {
    int page;
    uint16_t first_byte;
  };
  for (const Case c : {Case{0, 0}, Case{1, 32768}}) {
    Display display = graphicsDisplay();
    display.setPages(c.page, 0);
    display.pset(3, 2, 0x0B);  // planes 0, 1 and 3
    const std::size_t byte = c.first_byte + 2 * 80;
    const uint8_t bit = 0x80 >> 3;
    EXPECT_EQ(display.ega().plane(0)[byte], bit) << c.page;
    EXPECT_EQ(display.ega().plane(1)[byte], bit) << c.page;
    EXPECT_EQ(display.ega().plane(2)[byte], 0) << c.page;
    EXPECT_EQ(display.ega().plane(3)[byte], bit) << c.page;
    display.setPages(1 - c.page, 0);
    EXPECT_EQ(display.point(3, 2), 0) << "other page untouched, page " << c.page;
  }
}

TEST(DisplayPages, OutOfRangePagesAreIgnored) {
  Display display = graphicsDisplay();
  display.setPages(1, 1);
  display.setPages(2, -1);
  EXPECT_EQ(display.drawPage(), 1);
  EXPECT_EQ(display.shownPage(), 1);
  display.setMode(Display::kTextMode);
  display.setPages(7, 5);
  EXPECT_EQ(display.drawPage(), 7);
  EXPECT_EQ(display.shownPage(), 5);
  display.setPages(8, 8);
  EXPECT_EQ(display.drawPage(), 7);
}

TEST(DisplayPages, CopyPageCopiesAllPlanesOfOnePage) {
  Display display = graphicsDisplay();
  for (int i = 0; i < 200; ++i) display.pset((i * 37) % 640, (i * 13) % 350, i % 16);
  display.setPages(1, 0);
  display.boxFill(600, 300, 639, 349, 9);
  display.ega().plane(1)[32767] = 0x3C;  // off-screen tail of page 0
  const auto before = snapshot(display);

  display.copyPage(0, 1);
  const auto after = snapshot(display);
  for (int p = 0; p < Ega::kPlaneCount; ++p) {
    const auto& plane = after[static_cast<std::size_t>(p)];
    const auto& old = before[static_cast<std::size_t>(p)];
    for (std::size_t i = 0; i < 32768; ++i) {
      ASSERT_EQ(plane[i], old[i]) << "source changed, plane " << p << " byte " << i;
      ASSERT_EQ(plane[32768 + i], old[i]) << "plane " << p << " byte " << i;
    }
  }
}

TEST(DisplayPages, ClearTouchesOnlyTheDrawnPage) {
  Display display = graphicsDisplay();
  display.boxFill(0, 0, 639, 349, 5);
  display.copyPage(0, 1);
  display.setPages(1, 0);
  display.clear();
  EXPECT_EQ(video_test::litPixels(display).size(), 0u);
  display.setPages(0, 0);
  EXPECT_EQ(video_test::litPixels(display, 5).size(), 0u);
}

TEST(DisplayPalette, ResetSetAndRead) {
  constexpr uint8_t kDefault[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  Display display = graphicsDisplay();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(display.palette(i), kDefault[i]) << i;
  display.setPalette(6, 14);
  display.setPalette(0, 63);
  EXPECT_EQ(display.palette(6), 14);
  EXPECT_EQ(display.palette(0), 63);
  display.setPalette(16, 1);
  display.setPalette(-1, 1);
  display.setPalette(2, 64);
  EXPECT_EQ(display.palette(2), 2);
  display.resetPalette();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(display.palette(i), kDefault[i]) << i;
}

TEST(DisplayPalette, EgaValuesToRgb) {
  struct Case {
    uint8_t value;
    uint32_t rgb;
  };
  const Case cases[] = {
      {0, 0x000000},  {1, 0x0000AA},  {2, 0x00AA00},  {4, 0xAA0000},  {7, 0xAAAAAA},
      {8, 0x000055},  {16, 0x005500}, {32, 0x550000}, {20, 0xAA5500}, {14, 0xAAAA55},
      {56, 0x555555}, {57, 0x5555FF}, {62, 0xFFFF55}, {63, 0xFFFFFF}, {9, 0x0000FF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Display::egaToRgb(c.value), c.rgb) << int{c.value};
  }
}

TEST(DisplayChanges, CounterGrowsOnEveryVisibleChange) {
  Display display = graphicsDisplay();
  uint64_t last = display.changeCount();
  auto grew = [&] {
    const uint64_t now = display.changeCount();
    const bool result = now > last;
    last = now;
    return result;
  };
  display.pset(1, 1, 3);
  EXPECT_TRUE(grew()) << "drawing";
  display.setPalette(1, 9);
  EXPECT_TRUE(grew()) << "palette";
  display.setPalette(1, 9);
  EXPECT_FALSE(grew()) << "same palette value";
  display.setPages(0, 1);
  EXPECT_TRUE(grew()) << "shown page";
  display.setPages(1, 1);
  EXPECT_FALSE(grew()) << "drawn page only";
  display.ega().cpuWrite(100, 0xFF);
  EXPECT_TRUE(grew()) << "CPU write";
  display.copyPage(0, 1);
  EXPECT_TRUE(grew()) << "page copy";
  display.setMode(Display::kTextMode);
  EXPECT_TRUE(grew()) << "mode";
  display.textWrite(0, 'A');
  EXPECT_TRUE(grew()) << "text";
  display.textWrite(0, 'A');
  EXPECT_FALSE(grew()) << "same text";
}

TEST(DisplayDrawing, LeavesRegistersAndLatchesAlone) {
  Display display = graphicsDisplay();
  Ega& ega = display.ega();
  ega.plane(0)[5] = 0x12;
  ega.plane(3)[5] = 0x34;
  ega.cpuRead(5);
  ega.writePort(0x3C4, 2);
  ega.writePort(0x3C5, 0x01);
  ega.writePort(0x3CE, 5);
  ega.writePort(0x3CF, 0x02);

  display.pset(10, 10, 15);
  display.line(0, 0, 100, 50, 7);
  display.boxFill(20, 20, 80, 80, 4);
  display.circle(200, 100, 20, 2);
  display.paint(50, 50, 6, 2);
  display.putImage(300, 10, display.getImage(0, 0, 30, 30), PutMode::kXor);
  display.copyPage(0, 1);
  display.clear();

  EXPECT_EQ(ega.latch(0), 0x12);
  EXPECT_EQ(ega.latch(3), 0x34);
  EXPECT_EQ(ega.readPort(0x3CF), 0x02);
  EXPECT_EQ(ega.readPort(0x3C5), 0x01);
}

TEST(DisplayText, MemoryMapsCharactersAndAttributes) {
  Display display;
  display.textWrite(2 * (80 * 24 + 79), 'Z');
  display.textWrite(2 * (80 * 24 + 79) + 1, 0x4E);
  EXPECT_EQ(display.textRead(2 * (80 * 24 + 79)), 'Z');
  EXPECT_EQ(display.textRead(2 * (80 * 24 + 79) + 1), 0x4E);
  EXPECT_EQ(display.ega().plane(0)[80 * 24 + 79], 'Z');
  EXPECT_EQ(display.ega().plane(1)[80 * 24 + 79], 0x4E);
  EXPECT_EQ(display.textRead(0x8000), 0xFF);  // beyond the 32 KiB window
  display.textWrite(0x8000, 1);

  display.textWrite(4096, 'Q');  // page 1
  display.clear();               // blanks page 0 only
  EXPECT_EQ(display.textRead(2 * (80 * 24 + 79)), ' ');
  EXPECT_EQ(display.textRead(2 * (80 * 24 + 79) + 1), Display::kBlankAttribute);
  EXPECT_EQ(display.textRead(4096), 'Q');
}

}  // namespace
}  // namespace zelvoria
