// Register sequences that direct-to-memory drawing code uses, checked
// through the display services that read the same memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/video/display.h"
#include "tests/platform/video_test_support.h"

namespace zelvoria {
namespace {

using video_test::graphicsDisplay;
using video_test::litPixels;

void gc(Ega& ega, uint8_t index, uint8_t value) {
  ega.writePort(0x3CE, index);
  ega.writePort(0x3CF, value);
}

void mapMask(Ega& ega, uint8_t value) {
  ega.writePort(0x3C4, 2);
  ega.writePort(0x3C5, value);
}

uint16_t byteOf(int x, int y) {
  return static_cast<uint16_t>(y * 80 + x / 8);
}
uint8_t bitOf(int x) {
  return static_cast<uint8_t>(0x80 >> (x % 8));
}

enum class Style { kSetReset, kWriteMode2, kMapMaskPlanes };

// One pixel the way planar drawing code writes it: mask the bit, load the
// latches with a read, write.
void plot(Ega& ega, Style style, int x, int y, uint8_t colour) {
  const uint16_t offset = byteOf(x, y);
  gc(ega, 8, bitOf(x));
  switch (style) {
    case Style::kSetReset:
      gc(ega, 0, colour);
      gc(ega, 1, 0x0F);
      ega.cpuRead(offset);
      ega.cpuWrite(offset, 0xFF);
      break;
    case Style::kWriteMode2:
      gc(ega, 5, 0x02);
      ega.cpuRead(offset);
      ega.cpuWrite(offset, colour);
      break;
    case Style::kMapMaskPlanes:  // clear all four planes, then set the colour's
      ega.cpuRead(offset);
      ega.cpuWrite(offset, 0x00);
      mapMask(ega, colour);
      ega.cpuWrite(offset, 0xFF);
      break;
  }
  ega.resetRegisters();
}

TEST(AdapterSequences, PixelsWrittenThroughRegistersReadBackAsTheirColour) {
  for (Style style : {Style::kSetReset, Style::kWriteMode2, Style::kMapMaskPlanes}) {
    Display display = graphicsDisplay();
    display.boxFill(0, 0, 639, 349, 7);
    video_test::PixelSet plotted;
    for (int i = 0; i < 40; ++i) {
      const int x = (i * 53) % 640;
      const int y = (i * 29) % 350;
      plot(display.ega(), style, x, y, static_cast<uint8_t>(i % 16));
      if (i % 16 != 7) plotted.insert({x, y});
    }
    EXPECT_EQ(litPixels(display, 7), plotted) << static_cast<int>(style);
    for (int i = 0; i < 40; ++i) {
      EXPECT_EQ(display.point((i * 53) % 640, (i * 29) % 350), i % 16) << static_cast<int>(style);
    }
    EXPECT_TRUE(display.ega().registersAtDefault());
  }
}

TEST(AdapterSequences, XorPutThroughTheLogicalFunctionTogglesPixels) {
  Display display = graphicsDisplay();
  Ega& ega = display.ega();
  display.boxFill(100, 10, 115, 10, 9);
  auto xorRun = [&] {
    gc(ega, 3, 0x18);
    gc(ega, 0, 0x06);
    gc(ega, 1, 0x0F);
    gc(ega, 8, 0x3C);
    for (uint16_t offset : {byteOf(100, 10), byteOf(108, 10)}) {
      ega.cpuRead(offset);
      ega.cpuWrite(offset, 0xFF);
    }
    ega.resetRegisters();
  };
  xorRun();
  for (int x = 100; x <= 115; ++x) {
    const bool under_mask = x < 112 && (x % 8) >= 2 && (x % 8) <= 5;  // bytes 12 and 13
    EXPECT_EQ(display.point(x, 10), under_mask ? (9 ^ 6) : 9) << x;
  }
  xorRun();
  for (int x = 100; x <= 115; ++x) EXPECT_EQ(display.point(x, 10), 9) << x;
}

TEST(AdapterSequences, LatchCopyInWriteMode1EqualsPageCopy) {
  Display display = graphicsDisplay();
  for (int i = 0; i < 500; ++i) display.pset((i * 71) % 640, (i * 17) % 350, i % 16);
  Display copied = display;
  copied.copyPage(0, 1);

  Ega& ega = display.ega();
  gc(ega, 5, 0x01);
  for (uint16_t offset = 0; offset < 28000; ++offset) {
    ega.cpuRead(offset);
    ega.cpuWrite(static_cast<uint16_t>(offset + 32768), 0);
  }
  ega.resetRegisters();
  for (int p = 0; p < 4; ++p) {
    for (std::size_t i = 32768; i < 32768 + 28000; ++i) {
      ASSERT_EQ(ega.plane(p)[i], copied.ega().plane(p)[i]) << "plane " << p << " byte " << i;
    }
  }
}

TEST(AdapterSequences, ReadMode1FindsAColourAcrossARow) {
  Display display = graphicsDisplay();
  display.pset(3, 0, 12);
  display.pset(6, 0, 12);
  display.pset(7, 0, 4);  // differs from 12 only on plane 3
  Ega& ega = display.ega();
  gc(ega, 5, 0x08);
  gc(ega, 2, 12);
  EXPECT_EQ(ega.cpuRead(0), 0x12);
  gc(ega, 7, 0x07);  // plane 3 does not count: colour 4 matches too
  EXPECT_EQ(ega.cpuRead(0), 0x13);
}

}  // namespace
}  // namespace zelvoria
