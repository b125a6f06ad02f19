// Video BIOS services: the data bytes a mode set leaves, the current-mode
// service, the graphics font loads and the glyph-table information, all read
// back the way the toolkit reads them (BIOS data area, vector 43h, ROM bytes).
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/low_memory.h"
#include "platform/registers.h"
#include "platform/video/glyph_sets.h"
#include "platform/video/video_bios.h"

namespace zelvoria {
namespace {

uint32_t linear(uint16_t segment, uint16_t offset) {
  return (uint32_t{segment} << 4) + offset;
}

std::vector<uint8_t> romBytes(const VideoBios& bios, uint32_t address, size_t count) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < count; ++i)
    bytes.push_back(bios.romRead(address + static_cast<uint32_t>(i)));
  return bytes;
}

std::vector<uint8_t> asVector(std::span<const uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

// The table that vector 43h points at, as TextAt would fetch it.
std::vector<uint8_t> tableAtVector43(const VideoBios& bios, const LowMemory& memory, int height) {
  return romBytes(bios, linear(memory.vectorSegment(0x43), memory.vectorOffset(0x43)),
                  256u * static_cast<size_t>(height));
}

std::vector<uint8_t> currentGlyphsCopy(const VideoBios& bios) {
  const uint8_t* glyphs = bios.currentGlyphs();
  if (glyphs == nullptr) return {};
  return {glyphs, glyphs + 256 * bios.charHeight()};
}

class VideoBiosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Leftovers that every service must overwrite rather than merge with.
    for (uint32_t a = 0; a < 0x500; ++a) memory_.write(a, 0xEE);
  }

  Registers call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    Registers regs;
    regs.ax = ax;
    regs.bx = bx;
    regs.cx = cx;
    regs.dx = dx;
    bios_.handle(regs);
    return regs;
  }

  LowMemory memory_;
  VideoBios bios_{memory_};
};

TEST_F(VideoBiosTest, ModeSetFillsTheBiosDataAreaAndVector43) {
  struct Case {
    uint8_t mode;
    uint16_t columns;
    uint8_t last_row;
    int height;
    std::span<const uint8_t> (*table)();
  };
  const Case cases[] = {
      {0x03, 80, 24, 14, glyphs8x14},
      {0x10, 80, 24, 14, glyphs8x14},
      {0x12, 80, 29, 16, glyphs8x16},
      {0x0D, 40, 24, 8, glyphs8x8},
  };
  for (const Case& c : cases) {
    SetUp();
    bios_.onModeSet(c.mode);
    EXPECT_EQ(memory_.bios(LowMemory::kVideoMode), c.mode);
    EXPECT_EQ(memory_.biosWord(LowMemory::kColumns), c.columns) << int{c.mode};
    EXPECT_EQ(memory_.bios(LowMemory::kRows), c.last_row) << int{c.mode};
    EXPECT_EQ(memory_.biosWord(LowMemory::kCharHeight), c.height) << int{c.mode};
    EXPECT_EQ(bios_.charHeight(), c.height);
    EXPECT_EQ(memory_.vectorSegment(0x43), VideoBios::kRomSegment);
    EXPECT_EQ(tableAtVector43(bios_, memory_, c.height), asVector(c.table())) << int{c.mode};
    EXPECT_EQ(currentGlyphsCopy(bios_), asVector(c.table())) << int{c.mode};
  }
}

TEST_F(VideoBiosTest, CurrentModeReportsModeColumnsAndShownPage) {
  bios_.onModeSet(0x10);
  bios_.setActivePage(1);
  Registers regs = call(0x0F00, 0x1234, 0x5555, 0x6666);
  EXPECT_EQ(regs.al(), 0x10);
  EXPECT_EQ(regs.ah(), 80);
  EXPECT_EQ(regs.bh(), 1);
  EXPECT_EQ(regs.bl(), 0x34);
  EXPECT_EQ(regs.cx, 0x5555);
  EXPECT_EQ(regs.dx, 0x6666);

  bios_.onModeSet(0x03);  // a mode set shows page 0 again
  regs = call(0x0F00);
  EXPECT_EQ(regs.al(), 0x03);
  EXPECT_EQ(regs.bh(), 0);
}

TEST_F(VideoBiosTest, GraphicsFontLoadsSetHeightRowsAndVector) {
  struct Case {
    uint16_t ax;
    uint8_t row_specifier;
    uint8_t user_rows;
    int height;
    int rows;
    std::span<const uint8_t> (*table)();
  };
  const Case cases[] = {
      // The toolkit's calls in mode 10h: user rows from the row table.
      {0x1123, 0, 43, 8, 43, glyphs8x8},
      {0x1122, 0, 25, 14, 25, glyphs8x14},
      {0x1124, 0, 21, 16, 21, glyphs8x16},
      // The fixed row specifiers.
      {0x1124, 1, 99, 16, 14, glyphs8x16},
      {0x1123, 2, 99, 8, 25, glyphs8x8},
      {0x1122, 3, 99, 14, 43, glyphs8x14},
      // An undefined specifier keeps the rows of the mode set (25).
      {0x1123, 9, 99, 8, 25, glyphs8x8},
  };
  for (const Case& c : cases) {
    SetUp();
    bios_.onModeSet(0x10);
    const Registers regs = call(c.ax, c.row_specifier, 0x0101, 0x4400 | c.user_rows);
    EXPECT_EQ(regs.ax, c.ax);  // the loads return nothing
    EXPECT_EQ(memory_.biosWord(LowMemory::kCharHeight), c.height) << std::hex << c.ax;
    EXPECT_EQ(memory_.bios(LowMemory::kRows), c.rows - 1)
        << std::hex << c.ax << " BL " << int{c.row_specifier};
    EXPECT_EQ(tableAtVector43(bios_, memory_, c.height), asVector(c.table())) << std::hex << c.ax;
    EXPECT_EQ(currentGlyphsCopy(bios_), asVector(c.table())) << std::hex << c.ax;
    EXPECT_EQ(memory_.bios(LowMemory::kVideoMode), 0x10);
  }
}

TEST_F(VideoBiosTest, EachFontLoadReplacesThePreviousOne) {
  bios_.onModeSet(0x10);
  call(0x1124, 0, 0, 21);
  call(0x1123, 0, 0, 43);
  EXPECT_EQ(bios_.charHeight(), 8);
  EXPECT_EQ(currentGlyphsCopy(bios_), asVector(glyphs8x8()));
  call(0x1122, 0, 0, 25);
  EXPECT_EQ(bios_.charHeight(), 14);
  EXPECT_EQ(memory_.bios(LowMemory::kRows), 24);
  EXPECT_EQ(tableAtVector43(bios_, memory_, 14), asVector(glyphs8x14()));
}

// Like the adapter's BIOS, the loads do not look at the mode; keeping text
// modes untouched is the caller's check.
TEST_F(VideoBiosTest, FontLoadInTextModeStillLoads) {
  bios_.onModeSet(0x03);
  call(0x1123, 0, 0, 43);
  EXPECT_EQ(bios_.charHeight(), 8);
  EXPECT_EQ(memory_.bios(LowMemory::kRows), 42);
  EXPECT_EQ(memory_.bios(LowMemory::kVideoMode), 0x03);
}

TEST_F(VideoBiosTest, GlyphTableInfoPointsAtTheRomTables) {
  struct Case {
    uint8_t which;
    std::vector<uint8_t> bytes;  // what the returned address must hold
  };
  const auto low8 = glyphs8x8().first(128 * 8);
  const auto high8 = glyphs8x8().subspan(128 * 8);
  const Case cases[] = {
      {2, asVector(glyphs8x14())},
      {3, asVector(low8)},
      {4, asVector(high8)},
      {6, asVector(glyphs8x16())},
  };
  bios_.onModeSet(0x10);
  call(0x1123, 0, 0, 43);  // the on-screen set: 8 lines, 43 rows
  for (const Case& c : cases) {
    const Registers regs = call(0x1130, static_cast<uint16_t>(c.which << 8), 0, 0x7700);
    EXPECT_EQ(romBytes(bios_, linear(regs.es, regs.bp), c.bytes.size()), c.bytes)
        << "BH " << int{c.which};
    // Height and last row of the on-screen set, whichever table was asked for.
    EXPECT_EQ(regs.cx, 8) << "BH " << int{c.which};
    EXPECT_EQ(regs.dx & 0xFF, 42) << "BH " << int{c.which};
    EXPECT_EQ(regs.dx >> 8, 0x77);
  }
}

TEST_F(VideoBiosTest, GlyphTableInfoReportsTheVectors) {
  bios_.onModeSet(0x10);
  call(0x1124, 0, 0, 21);
  memory_.setVector(0x1F, 0x1234, 0x5678);

  Registers regs = call(0x1130, 0x0100);
  EXPECT_EQ(regs.es, memory_.vectorSegment(0x43));
  EXPECT_EQ(regs.bp, memory_.vectorOffset(0x43));
  EXPECT_EQ(romBytes(bios_, linear(regs.es, regs.bp), 4096), asVector(glyphs8x16()));
  EXPECT_EQ(regs.cx, 16);
  EXPECT_EQ(regs.dx & 0xFF, 20);

  regs = call(0x1130, 0x0000);
  EXPECT_EQ(regs.es, 0x1234);
  EXPECT_EQ(regs.bp, 0x5678);
}

// The 9-dot alternate tables replace nothing: they end at their first byte,
// which lies inside the ROM.
TEST_F(VideoBiosTest, AlternateTablesAreEmpty) {
  bios_.onModeSet(0x10);
  for (uint16_t which : {5, 7}) {
    const Registers regs = call(0x1130, static_cast<uint16_t>(which << 8));
    const uint32_t address = linear(regs.es, regs.bp);
    EXPECT_GE(address, VideoBios::kRomBase);
    EXPECT_LT(address, VideoBios::kRomBase + VideoBios::kRomBytes);
    EXPECT_EQ(bios_.romRead(address), 0);
  }
}

TEST_F(VideoBiosTest, RomReadsZeroOutsideTheRom) {
  const uint32_t solid_block = VideoBios::kRomBase + VideoBios::kGlyphs8x8Offset + 219 * 8;
  EXPECT_EQ(bios_.romRead(solid_block), 0xFF);
  EXPECT_EQ(bios_.romRead(VideoBios::kRomBase - 1), 0);
  EXPECT_EQ(bios_.romRead(VideoBios::kRomBase + VideoBios::kRomBytes), 0);
  EXPECT_EQ(bios_.romRead(0x00000), 0);
  EXPECT_EQ(bios_.romRead(0xFFFFF), 0);
}

TEST_F(VideoBiosTest, CurrentGlyphsIsNullWhenVector43LeavesTheRom) {
  bios_.onModeSet(0x10);
  memory_.setVector(0x43, 0x2000, 0x0000);  // a table in RAM
  EXPECT_EQ(bios_.currentGlyphs(), nullptr);
  memory_.setVector(0x43, VideoBios::kRomSegment, VideoBios::kRomBytes - 100);  // runs off the end
  EXPECT_EQ(bios_.currentGlyphs(), nullptr);
}

TEST_F(VideoBiosTest, OtherServicesChangeNothing) {
  bios_.onModeSet(0x10);
  std::vector<uint8_t> before;
  for (uint32_t a = 0; a < 0x500; ++a) before.push_back(memory_.read(a));
  for (uint16_t ax : {0x0000, 0x0501, 0x1100, 0x1121, 0x1131, 0x1200, 0x4F02}) {
    const Registers regs = call(ax, 0x1111, 0x2222, 0x3333);
    EXPECT_EQ(regs.ax, ax);
    EXPECT_EQ(regs.bx, 0x1111);
    EXPECT_EQ(regs.cx, 0x2222);
    EXPECT_EQ(regs.dx, 0x3333);
    EXPECT_EQ(regs.es, 0);
    EXPECT_EQ(regs.bp, 0);
  }
  std::vector<uint8_t> after;
  for (uint32_t a = 0; a < 0x500; ++a) after.push_back(memory_.read(a));
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace zelvoria
