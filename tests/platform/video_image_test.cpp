// Image capture and put by copy, inverted copy and exclusive-or.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/video/display.h"
#include "tests/platform/video_test_support.h"

namespace zelvoria {
namespace {

using video_test::graphicsDisplay;
using video_test::litPixels;

// A 5 x 3 image of every colour number in turn.
Image pattern() {
  Image image;
  image.width = 5;
  image.height = 3;
  for (int i = 0; i < 15; ++i) image.pixels.push_back(static_cast<uint8_t>((i * 7 + 1) % 16));
  return image;
}

TEST(DisplayImage, GetCapturesBothCornersInAnyOrder) {
  Display display = graphicsDisplay();
  const Image source = pattern();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 5; ++col)
      display.pset(10 + col, 20 + row, source.pixels[row * 5 + col]);
  }
  for (const Image& got : {display.getImage(10, 20, 14, 22), display.getImage(14, 22, 10, 20)}) {
    EXPECT_EQ(got.width, 5);
    EXPECT_EQ(got.height, 3);
    EXPECT_EQ(got.pixels, source.pixels);
  }
  const Image one = display.getImage(14, 22, 14, 22);
  EXPECT_EQ(one.width, 1);
  EXPECT_EQ(one.height, 1);
  EXPECT_EQ(one.pixels, std::vector<uint8_t>{source.pixels[14]});
}

TEST(DisplayImage, GetIsClippedToTheScreen) {
  Display display = graphicsDisplay();
  display.boxFill(636, 0, 639, 1, 7);
  const Image edge = display.getImage(636, -3, 645, 1);
  EXPECT_EQ(edge.width, 4);
  EXPECT_EQ(edge.height, 2);
  EXPECT_EQ(edge.pixels, std::vector<uint8_t>(8, 7));
  const Image none = display.getImage(-10, -10, -1, -1);
  EXPECT_EQ(none.width, 0);
  EXPECT_TRUE(none.pixels.empty());
}

TEST(DisplayImage, PutModesOverABackground) {
  struct Case {
    PutMode mode;
    uint8_t (*expected)(uint8_t image, uint8_t screen);
  };
  const Case cases[] = {
      {PutMode::kCopy, [](uint8_t v, uint8_t) -> uint8_t { return v; }},
      {PutMode::kInverted, [](uint8_t v, uint8_t) -> uint8_t { return 15 - v; }},
      {PutMode::kXor, [](uint8_t v, uint8_t s) -> uint8_t { return v ^ s; }},
  };
  const Image image = pattern();
  for (const Case& c : cases) {
    Display display = graphicsDisplay();
    display.boxFill(0, 0, 639, 349, 6);
    display.putImage(100, 50, image, c.mode);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(display.point(100 + col, 50 + row), c.expected(image.pixels[row * 5 + col], 6))
            << static_cast<int>(c.mode) << " at " << col << "," << row;
      }
    }
    for (const auto& [x, y] : litPixels(display, 6)) {
      EXPECT_TRUE(x >= 100 && x <= 104 && y >= 50 && y <= 52) << "outside at " << x << "," << y;
    }
  }
}

TEST(DisplayImage, XorTwiceRestoresTheScreen) {
  Display display = graphicsDisplay();
  for (int i = 0; i < 400; ++i) display.pset(200 + i % 20, 100 + i / 20, (i * 5) % 16);
  const auto before = video_test::snapshot(display);
  const Image image = pattern();
  display.putImage(203, 104, image, PutMode::kXor);
  EXPECT_NE(video_test::snapshot(display), before);
  display.putImage(203, 104, image, PutMode::kXor);
  EXPECT_EQ(video_test::snapshot(display), before);
}

TEST(DisplayImage, CapturedBlockXoredOntoBlackGivesItsColours) {
  // A captured block put by exclusive-or onto black shows its own colours,
  // and putting it again at the same place erases it.
  Display display = graphicsDisplay();
  display.boxFill(2, 2, 11, 6, 3);
  display.line(1, 1, 12, 1, 11);
  display.line(1, 1, 1, 7, 11);
  const Image block = display.getImage(0, 0, 13, 8);
  const auto drawn = litPixels(display);
  display.clear();
  display.putImage(338, 48, block, PutMode::kXor);
  video_test::PixelSet moved;
  for (const auto& [x, y] : drawn) moved.insert({338 + x, 48 + y});
  EXPECT_EQ(litPixels(display), moved);
  for (const auto& [x, y] : drawn) {
    EXPECT_EQ(display.point(338 + x, 48 + y), block.pixels[y * block.width + x]) << x << "," << y;
  }
  EXPECT_EQ(display.point(340, 50), 3);
  EXPECT_EQ(display.point(339, 49), 11);
  display.putImage(338, 48, block, PutMode::kXor);
  EXPECT_TRUE(litPixels(display).empty());
}

TEST(DisplayImage, PutIsClippedWithoutWrapping) {
  struct Case {
    int x, y;
    int visible;  // pixels of the 5 x 3 image that land on the screen
  };
  for (const Case c :
       {Case{637, 348, 6}, Case{-2, -1, 6}, Case{-5, 0, 0}, Case{0, 350, 0}, Case{638, 0, 6}}) {
    for (int page : {0, 1}) {
      Display display = graphicsDisplay();
      display.setPages(page, 0);
      Image white;
      white.width = 5;
      white.height = 3;
      white.pixels.assign(15, 15);
      display.putImage(c.x, c.y, white, PutMode::kCopy);
      const auto lit = litPixels(display);
      EXPECT_EQ(static_cast<int>(lit.size()), c.visible) << c.x << "," << c.y;
      for (const auto& [x, y] : lit) {
        EXPECT_TRUE(x >= c.x && x < c.x + 5 && y >= c.y && y < c.y + 3)
            << "wrapped to " << x << "," << y;
      }
      display.setPages(1 - page, 0);
      EXPECT_TRUE(litPixels(display).empty()) << "leaked into page " << 1 - page;
    }
  }
}

TEST(DisplayImage, InconsistentImageIsNotDrawn) {
  Display display = graphicsDisplay();
  Image bad;
  bad.width = 10;
  bad.height = 10;
  bad.pixels.assign(20, 15);
  display.putImage(0, 0, bad, PutMode::kCopy);
  bad.width = -3;
  display.putImage(0, 0, bad, PutMode::kCopy);
  EXPECT_TRUE(litPixels(display).empty());
}

}  // namespace
}  // namespace zelvoria
