/*
 * Saves one made-up frame as PNG files and decodes them with libpng to compare them pixel by
 * pixel. The 350-line headless picture is the reference for the 480-line desktop shot, so that
 * comparison is about the stretching alone. Further tests ask for several shots with the same
 * time, and for the error when a file sits at the folder's path.
 */
#include "apps/desktop/screenshot.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/headless/picture_files.h"
#include "tests/desktop/desktop_test_support.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  uint32_t at(int x, int y) const {
    // Rows are packed at three bytes a pixel without padding: in a picture 640 wide, pixel (1, 1)
    // starts at byte 1923.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
  }
};

Decoded decode(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Decoded decoded;
  // ADD_FAILURE records the problem without ending the test. The 0 by 0 result then fails the
  // caller's size assertions before at() can index an empty vector.
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) {
    ADD_FAILURE() << "not a PNG: " << path;
    return decoded;
  }
  // The format has to be set before PNG_IMAGE_SIZE, which works out the buffer size from it.
  image.format = PNG_FORMAT_RGB;
  decoded.width = static_cast<int>(image.width);
  decoded.height = static_cast<int>(image.height);
  decoded.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) {
    ADD_FAILURE() << "cannot decode " << path;
  }
  return decoded;
}

// Every line differs from its neighbours, the palette is not the default
// one, and the pointer is shown, which neither kind of shot keeps.
Frame stripedFrame() {
  Frame frame;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      frame.pixels[static_cast<std::size_t>(y) * kScreenWidth + x] =
          static_cast<uint8_t>((y + x / 40) % 16);
    }
  }
  // No part overflows its byte: entry 15 comes to 0xF0410F.
  for (uint32_t i = 0; i < 16; ++i) frame.palette[i] = (i * 16) << 16 | (200 - i * 9) << 8 | i;
  frame.pointer.visible = true;
  frame.pointer.x = 100;
  frame.pointer.y = 100;
  frame.pointer.pointer_mask.fill(0xFFFF);
  return frame;
}

TEST(Screenshot, IsTheHeadlessShotAt4To3WithEveryLineKeptInOrder) {
  const fs::path dir = scratchFolder();
  const Frame frame = stripedFrame();
  writeShotPng(dir / "headless.png", frame);
  const fs::path shot = saveScreenshot(dir / "shots", "stackrum", frame, 0);
  const Decoded small = decode(dir / "headless.png");
  const Decoded big = decode(shot);
  ASSERT_EQ(small.width, 640);
  ASSERT_EQ(small.height, 350);
  ASSERT_EQ(big.width, 640);
  ASSERT_EQ(big.height, 480);
  // Stretching 350 lines to 480 repeats some, so source either stays or moves on by one. A skipped
  // line matches neither choice, unless exactly 16 are skipped, since the stripes repeat every 16
  // lines; that shows up as a final source below 349.
  int source = 0;  // the headless line that the shot's line shows
  for (int y = 0; y < big.height; ++y) {
    auto same_as = [&](int line) {
      for (int x = 0; x < 640; ++x) {
        if (big.at(x, y) != small.at(x, line)) return false;
      }
      return true;
    };
    if (!same_as(source)) ++source;
    ASSERT_LT(source, 350) << "shot line " << y;
    ASSERT_TRUE(same_as(source)) << "shot line " << y << " is not headless line " << source;
  }
  EXPECT_EQ(source, 349) << "lines were left out";
}

TEST(Screenshot, NamesAreNotReused) {
  const fs::path dir = scratchFolder();
  const Frame frame = stripedFrame();
  // This many seconds after the Unix epoch falls well inside 2001, so the local time zone cannot
  // change the year in the name.
  const std::time_t when = 1'000'000'000;
  const fs::path first = saveScreenshot(dir, "corrazo", frame, when);
  const fs::path second = saveScreenshot(dir, "corrazo", frame, when);
  const fs::path third = saveScreenshot(dir, "corrazo", frame, when);
  EXPECT_TRUE(first.filename().string().starts_with("corrazo-2001"));
  EXPECT_EQ(second.stem().string(), first.stem().string() + "-2");
  EXPECT_EQ(third.stem().string(), first.stem().string() + "-3");
  for (const fs::path& path : {first, second, third}) EXPECT_TRUE(fs::is_regular_file(path));
}

TEST(Screenshot, AFolderThatCannotBeMadeIsAnError) {
  const fs::path dir = scratchFolder();
  writeText(dir / "taken", "x");
  EXPECT_THROW(saveScreenshot(dir / "taken", "stackrum", stripedFrame(), 0), std::runtime_error);
}

}  // namespace
}  // namespace zelvoria
