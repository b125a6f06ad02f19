// The PCX header reader and the decoder into planar images: the cases the
// game meets with its own pictures and the damaged files it must survive.
#include <gtest/gtest.h>

#include <chrono>

#include "slots/pcx_info.h"
#include "slots/plane_image.h"
#include "slots/slot_pictures.h"
#include "tests/slots/pcx_fixture.h"
#include "tests/slots/slots_harness.h"

namespace zelvoria {
namespace {

using testing::ImageColour;
using testing::Pattern;
using testing::PcxEncode;
using testing::PcxHeader;
using testing::PcxHeaderBytes;
using testing::PcxScanLines;
using testing::SlotRun;

// Writes PCX bytes to a temporary drive, reads them back through the game's DOS file layer and
// compares header fields, error codes and planar bytes. The fixture keeps one SlotRun per test,
// and its game is built at the first call of files(). load() runs the steps in the order they
// depend on: read the header, allocate, write the image header, decode. Tests that need another
// image size, or a file whose header is refused, do these steps by hand. The mode table and the
// size arithmetic need no drive, so they are plain tests without the fixture.
class PcxFiles : public ::testing::Test {
 protected:
  DosFileServices& files() { return run_.game().files; }
  void put(const std::string& name, const std::string& bytes) { run_.drive().put(name, bytes); }
  // A decoded image for a file, sized from its own header.
  PlaneImage load(const std::string& name, int& error, int x = 0, int y = 0) {
    PcxInfo info;
    // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
    // function returning an image. After a refused header the steps below run on whatever info
    // holds.
    EXPECT_EQ(ReadPcxInfo(files(), name, info), 0);
    PlaneImage image =
        AllocatePlaneImage(PlaneImageSize(info.xmin, info.ymin, info.xmax, info.ymax, 4));
    SetPlaneImageHeader(image, info.xmin, info.ymin, info.xmax, info.ymax, 4, 15);
    LoadPcxImage(files(), name, image, x, y, error);
    return image;
  }
  SlotRun run_;
};

TEST_F(PcxFiles, HeaderGivesRectanglePlanesModeAndPalette) {
  PcxHeader h;
  h.xmin = 3;
  h.ymin = 4;
  h.xmax = 40;
  h.ymax = 50;
  h.planes = 4;
  put("a.pcc", PcxHeaderBytes(h));
  PcxInfo info;
  // Stored in lower case and asked for in upper case: the lookup must ignore case, as DOS does.
  ASSERT_EQ(ReadPcxInfo(files(), "A.PCC", info), 0);
  EXPECT_EQ(info.xmin, 3);
  EXPECT_EQ(info.ymin, 4);
  EXPECT_EQ(info.xmax, 40);
  EXPECT_EQ(info.ymax, 50);
  EXPECT_EQ(info.planes, 4);
  EXPECT_EQ(info.mode, 9);
  EXPECT_EQ(info.palette[5], (std::array<uint8_t, 3>{5, 10, 15}));
}

TEST(PcxDisplayMode, SuggestionFromBitsAndResolution) {
  struct Case {
    int bits, h, v, mode;
  };
  // Bits, width and height must match together: 320 x 200 gives 1, 7 or 13 depending on the bits,
  // and 640 x 400 gives -1 instead of the nearest mode.
  const Case cases[] = {{2, 320, 200, 1},  {1, 320, 200, 7}, {8, 320, 200, 13}, {4, 320, 200, -1},
                        {1, 640, 200, 8},  {1, 640, 350, 9}, {4, 640, 480, 12}, {1, 640, 400, -1},
                        {1, 800, 600, -1}, {1, 320, 350, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(PcxDisplayMode(c.bits, c.h, c.v), c.mode) << c.bits << " " << c.h << " " << c.v;
  }
}

TEST_F(PcxFiles, RefusedHeadersLeaveTheOutputsAlone) {
  PcxHeader h;
  h.manufacturer = 11;
  put("not10.pcc", PcxHeaderBytes(h) + "data");
  // One byte less than the 128 of a full PCX header, the longest file that still counts as cut
  // short.
  put("short.pcc", PcxHeaderBytes(PcxHeader{}).substr(0, 127));
  put("empty.pcc", "");
  struct Case {
    const char* name;
    int error;
  };
  for (const Case c : {Case{"not10.pcc", -2}, Case{"short.pcc", -1}, Case{"empty.pcc", -1},
                       Case{"missing.pcc", -1}}) {
    PcxInfo info;
    // Values that no file here supplies, so finding them afterwards proves that the refused call
    // wrote nothing.
    info.xmin = 77;
    info.planes = 9;
    info.mode = 55;
    EXPECT_EQ(ReadPcxInfo(files(), c.name, info), c.error) << c.name;
    EXPECT_EQ(info.xmin, 77) << c.name;
    EXPECT_EQ(info.planes, 9) << c.name;
    EXPECT_EQ(info.mode, 55) << c.name;
  }
}

TEST_F(PcxFiles, DecoderErrorsForMissingForeignAndEmptyFiles) {
  PcxHeader h;
  h.manufacturer = 0;
  put("zero.pcc", PcxHeaderBytes(h) + "\x01\x02");
  put("empty.pcc", "");
  // One row of 8 pixels: 6 header bytes and one data byte for each of the 4 planes.
  PlaneImage image = AllocatePlaneImage(PlaneImageSize(0, 0, 7, 0, 4));
  SetPlaneImageHeader(image, 0, 0, 7, 0, 4, 15);
  int error = 99;
  LoadPcxImage(files(), "zero.pcc", image, 0, 0, error);
  EXPECT_EQ(error, -2);
  error = 99;
  LoadPcxImage(files(), "empty.pcc", image, 0, 0, error);
  EXPECT_EQ(error, 99);  // an empty file leaves it as it was
  // The error still holds 99 from the empty file, so the 2 can only come from this call.
  LoadPcxImage(files(), "missing.pcc", image, 0, 0, error);
  // The DOS codes: 2 is file not found, 3 below is path not found.
  EXPECT_EQ(error, 2);
  LoadPcxImage(files(), "NOFOLDER\\missing.pcc", image, 0, 0, error);
  EXPECT_EQ(error, 3);
  // Nothing was decoded into the image.
  for (std::size_t i = kPlaneImageHeaderBytes; i < image.bytes.size(); ++i) {
    EXPECT_EQ(image.bytes[i], 0);
  }
}

TEST_F(PcxFiles, ThirtySixPixelsWideWithSixBytesALineDecodesUndistorted) {
  PcxHeader h;
  h.xmax = 35;
  h.ymax = 4;
  // 36 pixels fill 5 bytes of an image plane row, but the file stores 6, so the decoder must step
  // by 6 in the file and by 5 in the image.
  h.bytes_per_line = 6;
  const auto pattern = Pattern(36, 5);
  std::vector<uint8_t> raw = PcxScanLines(pattern, 6);
  // The sixth byte of every plane line is junk that the next plane row
  // must overwrite.
  for (std::size_t i = 5; i < raw.size(); i += 6) raw[i] = 0xA5;
  // The last plane line has no successor to cover its junk, which would land just past the 5 x 5 x
  // 4 = 100 data bytes.
  put("wide.pcc", PcxHeaderBytes(h) + PcxEncode(raw));
  int error = 99;
  const PlaneImage image = load("wide.pcc", error);
  ASSERT_EQ(error, 0);
  ASSERT_EQ(image.width(), 36);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 36; ++x) {
      ASSERT_EQ(ImageColour(image, x, y), pattern[y][x]) << x << "," << y;
    }
  }
}

TEST_F(PcxFiles, RunsCrossPlaneRowsAndACountOfZeroWritesNothing) {
  PcxHeader h;
  h.xmax = 15;
  h.ymax = 1;
  h.bytes_per_line = 2;
  // Row 0: planes 0 and 1 all ones, 2 and 3 zero, in one run of 4 and one of
  // 4; a C0h pair (count 0) between them; row 1: a run of 8 of 0x0F.
  std::string data = "\xC4\xFF\xC0\x55\xC4";
  // Appended as a character, since a zero byte inside the literal would end the string there.
  data += '\0';
  data += "\xC8\x0F";
  put("runs.pcc", PcxHeaderBytes(h) + data);
  int error = 99;
  const PlaneImage image = load("runs.pcc", error);
  ASSERT_EQ(error, 0);
  for (int x = 0; x < 16; ++x) {
    // Colour 3 is plane bits 0 and 1. Had the zero count written its 55h, all later bytes would
    // sit one plane line position too far on.
    EXPECT_EQ(ImageColour(image, x, 0), 3) << x;
    EXPECT_EQ(ImageColour(image, x, 1), x % 8 >= 4 ? 15 : 0) << x;
  }
}

TEST_F(PcxFiles, AnXThatIsNotAMultipleOfEightShiftsUnderTheKeepMask) {
  PcxHeader h;
  h.xmax = 7;
  h.ymax = 0;
  h.bytes_per_line = 1;
  // One 8-pixel row: plane 0 = 10110011, other planes empty.
  std::string data = "\xB3";
  // B3h lies below C0h, so it stands for itself and needs no run, and so do these three zeros.
  data += std::string(3, '\0');
  put("shift.pcc", PcxHeaderBytes(h) + data);
  PlaneImage image = AllocatePlaneImage(PlaneImageSize(0, 0, 23, 0, 4));
  SetPlaneImageHeader(image, 0, 0, 23, 0, 4, 15);
  // Bits already in plane 0 outside the written 8 pixels must stay.
  image.bytes[6] = 0xE0;
  // The new pixels take positions 3 to 10. The old bits sit at 0 to 2 and 13 to 15, so a decoder
  // that stored whole bytes would erase them.
  image.bytes[7] = 0x07;
  int error = 99;
  LoadPcxImage(files(), "shift.pcc", image, 3, 0, error);
  ASSERT_EQ(error, 0);
  // Plane 0 of the 24-pixel row: 111 then 10110011 then 111 of the old bits.
  EXPECT_EQ(image.bytes[6], 0xF6);  // 111 10110
  EXPECT_EQ(image.bytes[7], 0x67);  // 011 00111
  EXPECT_EQ(image.bytes[8], 0x00);
}

TEST_F(PcxFiles, LoadPlacesTheFirstPixelAtTheGivenRow) {
  PcxHeader h;
  h.xmax = 7;
  h.ymax = 0;
  h.bytes_per_line = 1;
  // One byte for each plane: planes 0 and 3 are set, which makes colour 1 + 8 = 9. FFh is above
  // the run marker C0h and has to be encoded as a run.
  put("row.pcc", PcxHeaderBytes(h) + PcxEncode({0xFF, 0x00, 0x00, 0xFF}));
  PlaneImage image = AllocatePlaneImage(PlaneImageSize(0, 0, 7, 2, 4));
  SetPlaneImageHeader(image, 0, 0, 7, 2, 4, 15);
  int error = 99;
  // Row 2 begins 2 x 4 plane rows of one byte, so 8 bytes, after the image header.
  LoadPcxImage(files(), "row.pcc", image, 0, 2, error);
  ASSERT_EQ(error, 0);
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(ImageColour(image, x, 0), 0);
    EXPECT_EQ(ImageColour(image, x, 2), 9);
  }
}

// Damaged files: each one decodes within the image, quickly.
TEST_F(PcxFiles, DamagedDataStaysInsideTheImageAndEndsQuickly) {
  PcxHeader h;
  h.xmax = 35;
  h.ymax = 34;
  h.bytes_per_line = 6;
  const std::string header = PcxHeaderBytes(h);
  PcxHeader no_line = h;
  no_line.bytes_per_line = 0;
  PcxHeader huge_line = h;
  huge_line.bytes_per_line = 0xFFFF;
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Kept as std::string, because the headers hold zero bytes that a C string would stop at. The
  // C0h case passes the first-byte check and then offers only zero counts, so the loop has to end
  // on the input running out, not on the image filling up.
  const std::vector<Case> cases = {
      {"truncated data", header + "\x01\x02\xC5"},
      {"a run across the end of the image", header + std::string(500, '\xFF') + "\xFF\x11"},
      {"only C0h bytes", std::string(1, '\x0A') + std::string(200'000, '\xC0')},
      {"a few megabytes", header + std::string(3'000'000, '\xFE')},
      {"no bytes per line", PcxHeaderBytes(no_line) + std::string(2000, '\x33')},
      {"65535 bytes per line", PcxHeaderBytes(huge_line) + std::string(2000, '\x33')},
      {"a header cut short", header.substr(0, 70)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put("bad.pcc", c.bytes);
    // Sized by hand and not with load(), which expects ReadPcxInfo to accept the file.
    PlaneImage image = AllocatePlaneImage(PlaneImageSize(0, 0, 35, 34, 4));
    SetPlaneImageHeader(image, 0, 0, 35, 34, 4, 15);
    const std::size_t size = image.bytes.size();
    int error = 99;
    const auto start = std::chrono::steady_clock::now();
    LoadPcxImage(files(), "bad.pcc", image, 0, 0, error);
    const auto took = std::chrono::steady_clock::now() - start;
    // Damaged data is no error to the decoder: even a header of 70 bytes gives 0, while
    // ReadPcxInfo refuses one of 127.
    EXPECT_EQ(error, 0);
    // The decoder may neither grow the buffer nor, as the width below shows, write over the image
    // header.
    EXPECT_EQ(image.bytes.size(), size);
    EXPECT_EQ(image.width(), 36);
    EXPECT_LT(took, std::chrono::seconds(2));
  }
}

TEST_F(PcxFiles, UnusableRectanglesLoadAsAnEmptyPicture) {
  struct Case {
    const char* what;
    int xmin, ymin, xmax, ymax;
  };
  // The limits are inclusive corners, so xmax 640 means 641 pixels. The last case is 65536 pixels
  // wide, which wraps to 0 in 16 bits.
  const Case cases[] = {{"inverted", 10, 0, 5, 20},
                        {"inverted rows", 0, 20, 10, 5},
                        {"wider than the screen", 0, 0, 640, 10},
                        {"taller than the screen", 0, 0, 10, 350},
                        {"negative corner", -32768, 0, 32767, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PcxHeader h;
    h.xmin = c.xmin;
    h.ymin = c.ymin;
    h.xmax = c.xmax;
    h.ymax = c.ymax;
    put("odd.pcc", PcxHeaderBytes(h) + std::string(1000, '\x77'));
    PcxInfo info;
    const PlaneImage image = LoadSlotPicture(files(), "odd.pcc", info);
    EXPECT_EQ(image.width(), 1);
    EXPECT_EQ(image.height(), 1);
    EXPECT_EQ(image.dataBytes(), 0u);
    // None of the cases has an xmax of 0, so the caller gets a reset rectangle here and not the
    // one from the file.
    EXPECT_EQ(info.xmax, 0);
  }
  // The largest usable picture is the whole screen.
  PcxHeader full;
  full.xmax = 639;
  full.ymax = 349;
  // A header without any picture data is enough, as the size comes from the rectangle alone.
  put("full.pcc", PcxHeaderBytes(full));
  PcxInfo info;
  EXPECT_EQ(LoadSlotPicture(files(), "full.pcc", info).width(), 640);
}

TEST_F(PcxFiles, MissingSymbolFileGivesAOnePixelImageWithoutData) {
  PcxInfo info;
  // No error comes back from this call; the caller can tell a missing picture by its lack of data
  // bytes.
  const PlaneImage image = LoadSlotPicture(files(), "plum.pcc", info);
  EXPECT_EQ(image.width(), 1);
  EXPECT_EQ(image.height(), 1);
  EXPECT_EQ(image.planeMask(), 15);
  EXPECT_EQ(image.dataBytes(), 0u);
}

TEST(PlaneImageLayout, SizeAndHeader) {
  // 560 x 341 with 4 planes: 70 bytes a plane row.
  EXPECT_EQ(PlaneImageSize(28, 9, 587, 349, 4), (70u * 341u * 4u + 7u) / 2u);
  EXPECT_EQ(PlaneImageSize(0, 0, 35, 34, 4), (5u * 35u * 4u + 7u) / 2u);
  EXPECT_EQ(PlaneImageSize(0, 0, 0, 0, 4), 5u);
  PlaneImage image = AllocatePlaneImage(10);
  // The header describes far more than the 20 bytes allocated, and writing it must not resize
  // them. Three planes under mask 15 show that the count and the mask are kept apart.
  SetPlaneImageHeader(image, 28, 9, 587, 349, 3, 15);
  EXPECT_EQ(image.bytes.size(), 20u);
  EXPECT_EQ(image.width(), 560);
  EXPECT_EQ(image.height(), 341);
  EXPECT_EQ(image.planeMask(), 15);
  EXPECT_EQ(image.planeCount(), 3);
  // The width comes first, low byte first: 560 is 0230h.
  EXPECT_EQ(image.bytes[0], 0x30);
  EXPECT_EQ(image.bytes[1], 0x02);
}

}  // namespace
}  // namespace zelvoria
