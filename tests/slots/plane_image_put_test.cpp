// Drawing planar images onto the screen: the edge masks of an x that is not
// a multiple of 8, the rectangle stepping the data, and the game's own
// pictures decoded exactly as an external decoder reads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "slots/plane_image_put.h"
#include "slots/reels.h"
#include "slots/slot_pictures.h"
#include "tests/slots/pcx_fixture.h"
#include "tests/slots/slots_harness.h"

namespace zelvoria {
namespace {

using testing::ImageColour;
using testing::Pattern;
using testing::SlotRun;

// An image filled from colours, without a file.
PlaneImage ImageOf(const std::vector<std::vector<int>>& rows, int plane_mask = 15) {
  const int width = static_cast<int>(rows[0].size());
  const int height = static_cast<int>(rows.size());
  PlaneImage image = AllocatePlaneImage(PlaneImageSize(0, 0, width - 1, height - 1, 4));
  SetPlaneImageHeader(image, 0, 0, width - 1, height - 1, 4, plane_mask);
  const std::size_t row_bytes = static_cast<std::size_t>((width - 1) / 8 + 1);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int p = 0; p < 4; ++p) {
        if ((rows[y][x] & (1 << p)) == 0) continue;
        const std::size_t at =
            kPlaneImageHeaderBytes +
            (static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(p)) * row_bytes +
            static_cast<std::size_t>(x / 8);
        image.bytes[at] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  return image;
}

class PutImage : public ::testing::Test {
 protected:
  void SetUp() override {
    run_.graphics();
    // A background of colour 6 that the edges must keep.
    run_.game().draw.PanelBox(0, 0, 639, 349, 6, 6, 0, 0);
  }
  void put(const PlaneImage& image, int x1, int y1, int x2, int y2) {
    PutPlaneImage(run_.game().draw, image, x1, y1, x2, y2);
  }
  SlotRun run_;
};

TEST_F(PutImage, LemonAtXOneHundredSpreadsFourBytesOverFiveWithItsEdgeMasks) {
  const auto pattern = Pattern(30, 37);
  put(ImageOf(pattern), 100, 90, 129, 126);
  for (int y = 88; y <= 128; ++y) {
    for (int x = 90; x <= 140; ++x) {
      const bool inside = x >= 100 && x <= 129 && y >= 90 && y <= 126;
      const int expected = inside ? pattern[y - 90][x - 100] : 6;
      ASSERT_EQ(run_.pixel(x, y), expected) << x << "," << y;
    }
  }
  // Byte 12 of a row (pixels 96-103) changed only under 0Fh, byte 16
  // (pixels 128-135) only under C0h: the rest of both kept colour 6.
  EXPECT_EQ(run_.pixel(99, 100), 6);
  EXPECT_EQ(run_.pixel(130, 100), 6);
}

TEST_F(PutImage, ARectangleOnePixelNarrowerDropsTheLastColumnOnly) {
  const auto pattern = Pattern(37, 33);
  put(ImageOf(pattern), 242, 92, 277, 124);
  for (int y = 92; y <= 124; ++y) {
    for (int x = 242; x <= 279; ++x) {
      const int expected = x <= 277 ? pattern[y - 92][x - 242] : 6;
      ASSERT_EQ(run_.pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(PutImage, OnlyThePlanesOfTheMaskAreDrawnAndAZeroMaskMeansAll) {
  const std::vector<std::vector<int>> white(8, std::vector<int>(8, 15));
  put(ImageOf(white, 0x09), 16, 16, 23, 23);  // planes 0 and 3 only
  EXPECT_EQ(run_.pixel(16, 16), 6 | 9);
  put(ImageOf(white, 0), 32, 16, 39, 23);
  EXPECT_EQ(run_.pixel(32, 16), 15);
}

TEST_F(PutImage, AnImageWithoutDataDrawsNothing) {
  PlaneImage empty;
  SetPlaneImageHeader(empty, 0, 0, 0, 0, 4, 15);
  put(empty, 100, 90, 135, 124);
  // An image shorter than its rectangle draws only the rows it has.
  put(ImageOf(Pattern(36, 2)), 200, 90, 235, 124);
  for (int y = 85; y <= 130; ++y) {
    for (int x = 95; x <= 140; ++x) ASSERT_EQ(run_.pixel(x, y), 6) << x << "," << y;
    for (int x = 200; x <= 235; ++x) {
      ASSERT_EQ(run_.pixel(x, y), y >= 90 && y <= 91 ? (x - 200 + 3 * (y - 90)) % 16 : 6);
    }
  }
}

TEST_F(PutImage, LeavesTheAdapterInItsDefaultState) {
  put(ImageOf(Pattern(30, 37)), 100, 90, 129, 126);
  // A plain fill afterwards reaches every plane and every pixel.
  run_.game().draw.PanelBox(96, 90, 135, 90, 1, 1, 0, 0);
  for (int x = 96; x <= 135; ++x) EXPECT_EQ(run_.pixel(x, 90), 1) << x;
}

// --- The game's own seven pictures against an external decoder ---

struct Colours {
  int width = 0, height = 0;
  std::vector<int> pixels;
};

// pcxtoppm's reading of a file, as EGA colour numbers (-1 for a colour that
// is not one of the sixteen).
Colours ExternalDecode(const std::filesystem::path& file) {
  static const std::array<uint32_t, 16> kEga = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  const std::string command = "pcxtoppm '" + file.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  Colours out;
  if (pipe == nullptr) return out;
  std::string bytes;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) bytes.append(buffer, n);
  pclose(pipe);
  int maxval = 0;
  int consumed = 0;
  if (std::sscanf(bytes.c_str(), "P6 %d %d %d%n", &out.width, &out.height, &maxval, &consumed) !=
          3 ||
      maxval != 255) {
    return {};
  }
  std::size_t at = static_cast<std::size_t>(consumed) + 1;
  for (int i = 0; i < out.width * out.height && at + 2 < bytes.size() + 1; ++i, at += 3) {
    const uint32_t rgb = static_cast<uint32_t>(static_cast<uint8_t>(bytes[at]) << 16 |
                                               static_cast<uint8_t>(bytes[at + 1]) << 8 |
                                               static_cast<uint8_t>(bytes[at + 2]));
    int colour = -1;
    for (int c = 0; c < 16; ++c) {
      if (kEga[static_cast<std::size_t>(c)] == rgb) colour = c;
    }
    out.pixels.push_back(colour);
  }
  return out;
}

class OwnPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(OwnPicture, OurDecoderAgreesWithAnExternalOnePixelForPixel) {
  SlotRun run;
  const std::string name = GetParam();
  run.drive().put(name, testing::FileBytes(testing::SuitePicturesDir() / name));
  const Colours expected = ExternalDecode(testing::SuitePicturesDir() / name);
  ASSERT_GT(expected.width, 0) << "pcxtoppm gave nothing";
  PcxInfo info;
  const PlaneImage image = LoadSlotPicture(run.game().files, name, info);
  ASSERT_EQ(image.width(), expected.width);
  ASSERT_EQ(image.height(), expected.height);
  int differing = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      if (ImageColour(image, x, y) !=
          expected.pixels[static_cast<std::size_t>(y * expected.width + x)]) {
        ++differing;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(AllSeven, OwnPicture,
                         ::testing::Values("plum.pcc", "Orange.pcc", "Bar.pcc", "Lemon.pcc",
                                           "cherry.pcc", "Coin.pcc", "corrazo.kvt"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '.') c = '_';
                           }
                           return name;
                         });

TEST(Background, DrawnAt28By4WithTheTopRowsOfThePicture) {
  SlotRun run;
  run.drive().put("corrazo.kvt", testing::FileBytes(testing::SuitePicturesDir() / "corrazo.kvt"));
  const Colours expected = ExternalDecode(testing::SuitePicturesDir() / "corrazo.kvt");
  ASSERT_EQ(expected.width, 560);
  run.graphics();
  ASSERT_FALSE(run.run([&] { ShowBackground(run.game(), "CORRAZO.KVT"); }).has_value());
  // The two frames drawn after the picture cover its outer two pixels on
  // the left and right and three rows at the top.
  int differing = 0;
  for (int y = 7; y <= 342; ++y) {
    for (int x = 29; x <= 586; ++x) {
      if (run.pixel(x, y) != expected.pixels[static_cast<std::size_t>((y - 4) * 560 + x - 28)]) {
        ++differing;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(Background, ASmallerPictureDrawsOnlyItsOwnBytes) {
  SlotRun run;
  testing::PcxHeader h;
  h.xmax = 63;
  h.ymax = 39;
  h.bytes_per_line = 8;
  run.drive().put("corrazo.kvt",
                  testing::PcxHeaderBytes(h) +
                      testing::PcxEncode(testing::PcxScanLines(
                          std::vector<std::vector<int>>(40, std::vector<int>(64, 12)), 8)));
  run.graphics();
  ASSERT_FALSE(run.run([&] { ShowBackground(run.game(), "corrazo.kvt"); }).has_value());
  // 64 x 40 x 4 planes / 8 = 1280 bytes fill the first 18 plane rows of the
  // 70-byte rows the header promises, 8 bytes of the file each: image row
  // 3 (y = 7) is light red for 64 pixels, and from image row 5 (y = 9) on
  // the cabinet's grey is left as it was.
  for (int x = 29; x <= 91; ++x) EXPECT_EQ(run.pixel(x, 7), 12) << x;
  for (int y = 9; y <= 338; ++y) {
    for (int x = 31; x <= 584; ++x) ASSERT_EQ(run.pixel(x, y), 7) << x << "," << y;
  }
}

TEST(Background, AMissingOrForeignFileEndsTheProgramWithAFailure) {
  for (const char* bytes : {"", "\x0B"}) {
    SlotRun run(testing::SlotOptions{"key Enter\n"});
    if (*bytes != '\0') run.drive().put("corrazo.kvt", std::string(bytes) + std::string(200, '\0'));
    run.graphics();
    EXPECT_EQ(run.run([&] { ShowBackground(run.game(), "corrazo.kvt"); }),
              StopReason::kProgramFailed);
  }
}

}  // namespace
}  // namespace zelvoria
