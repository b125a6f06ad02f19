// The adapter's CPU path: every write mode, rotate and logical function,
// set/reset, bit mask against the latches, map mask, and both read modes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/video/ega.h"

namespace zelvoria {
namespace {

using Planes = std::array<uint8_t, 4>;

struct RegisterWrite {
  bool sequencer;  // true: 3C4h/3C5h, false: 3CEh/3CFh
  uint8_t index;
  uint8_t value;
};

RegisterWrite seq(uint8_t index, uint8_t value) {
  return {true, index, value};
}
RegisterWrite gc(uint8_t index, uint8_t value) {
  return {false, index, value};
}

void program(Ega& ega, const std::vector<RegisterWrite>& writes) {
  for (const RegisterWrite& w : writes) {
    ega.writePort(w.sequencer ? 0x3C4 : 0x3CE, w.index);
    ega.writePort(w.sequencer ? 0x3C5 : 0x3CF, w.value);
  }
}

void poke(Ega& ega, uint16_t offset, const Planes& planes) {
  for (int p = 0; p < 4; ++p) ega.plane(p)[offset] = planes[static_cast<std::size_t>(p)];
}

Planes peek(const Ega& ega, uint16_t offset) {
  Planes out{};
  for (int p = 0; p < 4; ++p) out[static_cast<std::size_t>(p)] = ega.plane(p)[offset];
  return out;
}

// The latches come from one byte, the write goes to another whose own
// contents must not matter except on planes the map mask leaves alone.
constexpr uint16_t kLatchSource = 0x0100;
constexpr uint16_t kTarget = 0x0200;
constexpr Planes kSourceBytes = {0x0F, 0xF0, 0xAA, 0x55};
constexpr Planes kTargetBytes = {0x11, 0x22, 0x33, 0x44};

struct WriteCase {
  std::string name;
  std::vector<RegisterWrite> registers;
  uint8_t cpu_value;
  Planes expected;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.name;
}

class EgaWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(EgaWrite, ProducesPlaneBytes) {
  const WriteCase& c = GetParam();
  Ega ega;
  poke(ega, kLatchSource, kSourceBytes);
  poke(ega, kTarget, kTargetBytes);
  ega.cpuRead(kLatchSource);
  program(ega, c.registers);
  ega.cpuWrite(kTarget, c.cpu_value);
  EXPECT_EQ(peek(ega, kTarget), c.expected);
  EXPECT_EQ(peek(ega, kLatchSource), kSourceBytes);
}

// A run of the same write gives every byte what one write gives, and stops
// at its end.
TEST_P(EgaWrite, RunGivesEveryByteTheSame) {
  const WriteCase& c = GetParam();
  constexpr int kRun = 5;
  Ega ega;
  poke(ega, kLatchSource, kSourceBytes);
  for (int i = 0; i <= kRun; ++i) poke(ega, static_cast<uint16_t>(kTarget + i), kTargetBytes);
  ega.cpuRead(kLatchSource);
  program(ega, c.registers);
  ega.cpuWriteRun(kTarget, kRun, c.cpu_value);
  for (int i = 0; i < kRun; ++i) {
    EXPECT_EQ(peek(ega, static_cast<uint16_t>(kTarget + i)), c.expected) << "byte " << i;
  }
  EXPECT_EQ(peek(ega, static_cast<uint16_t>(kTarget + kRun)), kTargetBytes);
}

// Bytes of different contents in `rows` rows from kTarget down, the latches
// loaded from kLatchSource, then the case's registers.
void prepareColumn(Ega& ega, const WriteCase& c, int rows, int stride) {
  for (int row = 0; row < rows; ++row) {
    const auto offset = static_cast<uint16_t>(kTarget + row * stride);
    const auto r = static_cast<uint8_t>(row * 0x37);
    poke(ega, offset,
         {static_cast<uint8_t>(0x11 ^ r), static_cast<uint8_t>(0x22 + r),
          static_cast<uint8_t>(0x33 | r), static_cast<uint8_t>(0x44 & ~r)});
  }
  ega.cpuRead(kLatchSource);
  program(ega, c.registers);
}

// A column of read-then-write pairs in one call leaves memory, latches and
// the change count as the pairs one by one do; each byte's latches are its
// own, so bytes of different contents come out differently.
TEST_P(EgaWrite, ColumnGivesWhatEachReadAndWriteGives) {
  const WriteCase& c = GetParam();
  constexpr int kRows = 6;
  constexpr int kStride = 80;
  Ega column, pairs;
  for (Ega* ega : {&column, &pairs}) prepareColumn(*ega, c, kRows + 1, kStride);
  const uint64_t column_start = column.changeCount();
  const uint64_t pairs_start = pairs.changeCount();
  column.cpuReadWriteColumn(kTarget, kStride, kRows, c.cpu_value);
  for (int row = 0; row < kRows; ++row) {
    const auto offset = static_cast<uint16_t>(kTarget + row * kStride);
    pairs.cpuRead(offset);
    pairs.cpuWrite(offset, c.cpu_value);
  }
  for (int row = 0; row <= kRows; ++row) {
    const auto offset = static_cast<uint16_t>(kTarget + row * kStride);
    EXPECT_EQ(peek(column, offset), peek(pairs, offset)) << "row " << row;
  }
  for (int p = 0; p < 4; ++p) EXPECT_EQ(column.latch(p), pairs.latch(p)) << "plane " << p;
  EXPECT_EQ(column.changeCount() - column_start, pairs.changeCount() - pairs_start);
}

// A column with a value per byte, with or without a read before each write,
// leaves memory, latches and the change count as the accesses one by one do.
TEST_P(EgaWrite, ColumnOfValuesGivesWhatEachAccessGives) {
  const WriteCase& c = GetParam();
  constexpr int kRows = 6;
  constexpr int kStride = 80;
  std::array<uint8_t, kRows> values{};
  for (int row = 0; row < kRows; ++row) {
    values[static_cast<std::size_t>(row)] = static_cast<uint8_t>(c.cpu_value ^ (row * 0x5B));
  }
  for (const bool read_first : {false, true}) {
    Ega column, single;
    for (Ega* ega : {&column, &single}) prepareColumn(*ega, c, kRows + 1, kStride);
    const uint64_t column_start = column.changeCount();
    const uint64_t single_start = single.changeCount();
    column.cpuWriteColumn(kTarget, kStride, values, read_first);
    for (int row = 0; row < kRows; ++row) {
      const auto offset = static_cast<uint16_t>(kTarget + row * kStride);
      if (read_first) single.cpuRead(offset);
      single.cpuWrite(offset, values[static_cast<std::size_t>(row)]);
    }
    for (int row = 0; row <= kRows; ++row) {
      const auto offset = static_cast<uint16_t>(kTarget + row * kStride);
      EXPECT_EQ(peek(column, offset), peek(single, offset)) << "row " << row << " " << read_first;
    }
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(column.latch(p), single.latch(p)) << "plane " << p << " " << read_first;
    }
    EXPECT_EQ(column.changeCount() - column_start, single.changeCount() - single_start);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EgaWrite,
    testing::Values(
        // Write mode 0.
        WriteCase{"DefaultsReplaceEveryPlane", {}, 0xC3, {0xC3, 0xC3, 0xC3, 0xC3}},
        WriteCase{"MapMaskKeepsOtherPlanes", {seq(2, 0x05)}, 0xC3, {0xC3, 0x22, 0xC3, 0x44}},
        WriteCase{"MapMaskNone", {seq(2, 0x00)}, 0xC3, kTargetBytes},
        WriteCase{"RotateByFour", {gc(3, 0x04)}, 0xC3, {0x3C, 0x3C, 0x3C, 0x3C}},
        WriteCase{"RotateByOneWrapsLowBit", {gc(3, 0x01)}, 0x81, {0xC0, 0xC0, 0xC0, 0xC0}},
        WriteCase{"RotateBySeven", {gc(3, 0x07)}, 0x81, {0x03, 0x03, 0x03, 0x03}},
        WriteCase{"AndWithLatches", {gc(3, 0x08)}, 0x3C, {0x0C, 0x30, 0x28, 0x14}},
        WriteCase{"OrWithLatches", {gc(3, 0x10)}, 0x3C, {0x3F, 0xFC, 0xBE, 0x7D}},
        WriteCase{"XorWithLatches", {gc(3, 0x18)}, 0x3C, {0x33, 0xCC, 0x96, 0x69}},
        WriteCase{"RotateBeforeXor", {gc(3, 0x1C)}, 0xC3, {0x33, 0xCC, 0x96, 0x69}},
        WriteCase{
            "SetResetOnAllPlanes", {gc(0, 0x05), gc(1, 0x0F)}, 0x12, {0xFF, 0x00, 0xFF, 0x00}},
        WriteCase{
            "SetResetOnSomePlanes", {gc(0, 0x05), gc(1, 0x03)}, 0x81, {0xFF, 0x00, 0x81, 0x81}},
        WriteCase{"SetResetWithoutEnableIsIgnored", {gc(0, 0x0F)}, 0x81, {0x81, 0x81, 0x81, 0x81}},
        WriteCase{"SetResetThroughXor",
                  {gc(0, 0x0F), gc(1, 0x0F), gc(3, 0x18)},
                  0x00,
                  {0xF0, 0x0F, 0x55, 0xAA}},
        WriteCase{"BitMaskTakesOthersFromLatches", {gc(8, 0xF0)}, 0x00, {0x0F, 0x00, 0x0A, 0x05}},
        WriteCase{"BitMaskWithSetReset",
                  {gc(0, 0x0F), gc(1, 0x0F), gc(8, 0x0F)},
                  0x00,
                  {0x0F, 0xFF, 0xAF, 0x5F}},
        WriteCase{"BitMaskZeroWritesLatches", {gc(8, 0x00)}, 0x77, kSourceBytes},
        // Write mode 1: the latches, whatever the CPU byte and the bit mask.
        WriteCase{"Mode1CopiesLatches", {gc(5, 0x01)}, 0x99, kSourceBytes},
        WriteCase{"Mode1IgnoresBitMaskObeysMapMask",
                  {gc(5, 0x01), gc(8, 0x00), seq(2, 0x06)},
                  0x99,
                  {0x11, 0xF0, 0xAA, 0x44}},
        // Write mode 2: CPU bit p fills plane p.
        WriteCase{"Mode2ExpandsColour", {gc(5, 0x02)}, 0x05, {0xFF, 0x00, 0xFF, 0x00}},
        WriteCase{"Mode2HighBitsIgnored", {gc(5, 0x02)}, 0xF8, {0x00, 0x00, 0x00, 0xFF}},
        WriteCase{"Mode2WithBitMask", {gc(5, 0x02), gc(8, 0x0F)}, 0x05, {0x0F, 0xF0, 0xAF, 0x50}},
        WriteCase{"Mode2DoesNotRotate", {gc(5, 0x02), gc(3, 0x01)}, 0x01, {0xFF, 0x00, 0x00, 0x00}},
        WriteCase{"Mode2Xor", {gc(5, 0x02), gc(3, 0x18)}, 0x03, {0xF0, 0x0F, 0xAA, 0x55}},
        WriteCase{"Mode2IgnoresSetReset",
                  {gc(5, 0x02), gc(0, 0x00), gc(1, 0x0F)},
                  0x0F,
                  {0xFF, 0xFF, 0xFF, 0xFF}},
        WriteCase{"Mode2MapMask", {gc(5, 0x02), seq(2, 0x08)}, 0x0F, {0x11, 0x22, 0x33, 0xFF}},
        // Write mode 3 as a VGA has it: set/reset colour under (data AND bit mask).
        WriteCase{"Mode3SetResetUnderDataMask",
                  {gc(5, 0x03), gc(0, 0x05), gc(8, 0xF0)},
                  0x3C,
                  {0x3F, 0xC0, 0xBA, 0x45}}),
    [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

// Pixel colours of this byte, left to right: 8, 12, 10, 14, 9, 13, 11, 15.
constexpr uint16_t kReadOffset = 0x0300;
constexpr Planes kReadBytes = {0x0F, 0x33, 0x55, 0xFF};

struct ReadCase {
  std::string name;
  std::vector<RegisterWrite> registers;
  uint8_t expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class EgaRead : public testing::TestWithParam<ReadCase> {};

TEST_P(EgaRead, ReturnsByte) {
  const ReadCase& c = GetParam();
  Ega ega;
  poke(ega, kReadOffset, kReadBytes);
  program(ega, c.registers);
  EXPECT_EQ(ega.cpuRead(kReadOffset), c.expected);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(ega.latch(p), kReadBytes[static_cast<std::size_t>(p)]);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EgaRead,
    testing::Values(ReadCase{"Mode0Plane0", {}, 0x0F}, ReadCase{"Mode0Plane1", {gc(4, 1)}, 0x33},
                    ReadCase{"Mode0Plane2", {gc(4, 2)}, 0x55},
                    ReadCase{"Mode0Plane3", {gc(4, 3)}, 0xFF},
                    ReadCase{"CompareColour8", {gc(5, 0x08), gc(2, 8)}, 0x80},
                    ReadCase{"CompareColour9", {gc(5, 0x08), gc(2, 9)}, 0x08},
                    ReadCase{"CompareColour15", {gc(5, 0x08), gc(2, 15)}, 0x01},
                    ReadCase{"CompareAbsentColour", {gc(5, 0x08), gc(2, 0)}, 0x00},
                    ReadCase{"DontCareKeepsPlane0", {gc(5, 0x08), gc(2, 8), gc(7, 0x01)}, 0xF0},
                    ReadCase{
                        "DontCareKeepsPlanes2And3", {gc(5, 0x08), gc(2, 0x0C), gc(7, 0x0C)}, 0x55},
                    ReadCase{"DontCareNoneMatchesAll", {gc(5, 0x08), gc(2, 3), gc(7, 0x00)}, 0xFF}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(EgaRegisters, ReadBackAndDefaults) {
  Ega ega;
  EXPECT_TRUE(ega.registersAtDefault());
  const std::vector<RegisterWrite> changes = {seq(2, 0x03), gc(0, 0x0A), gc(1, 0x0C),
                                              gc(2, 0x07),  gc(3, 0x1B), gc(4, 0x02),
                                              gc(5, 0x0A),  gc(7, 0x05), gc(8, 0x81)};
  for (const RegisterWrite& w : changes) {
    program(ega, {w});
    EXPECT_FALSE(ega.registersAtDefault()) << "index " << int{w.index};
    EXPECT_EQ(ega.readPort(w.sequencer ? 0x3C5 : 0x3CF), w.value) << "index " << int{w.index};
    ega.resetRegisters();
    EXPECT_TRUE(ega.registersAtDefault());
  }
  // Unused bits are dropped, as the registers are only that wide.
  program(ega, {seq(2, 0xFF), gc(4, 0xFF)});
  EXPECT_EQ(ega.readPort(0x3CF), 0x03);
  ega.writePort(0x3C4, 2);
  EXPECT_EQ(ega.readPort(0x3C5), 0x0F);
  EXPECT_EQ(ega.readPort(0x3C4), 2);
  EXPECT_EQ(ega.readPort(0x3D4), 0xFF);  // not one of this adapter's ports
}

TEST(EgaRegisters, DefaultsAfterReset) {
  Ega ega;
  program(ega, {seq(2, 0), gc(5, 2), gc(8, 0)});
  ega.resetRegisters();
  const std::vector<std::pair<bool, std::pair<uint8_t, uint8_t>>> expected = {
      {true, {2, 0x0F}}, {false, {0, 0}}, {false, {1, 0}},    {false, {2, 0}},   {false, {3, 0}},
      {false, {4, 0}},   {false, {5, 0}}, {false, {7, 0x0F}}, {false, {8, 0xFF}}};
  for (const auto& [sequencer, pair] : expected) {
    ega.writePort(sequencer ? 0x3C4 : 0x3CE, pair.first);
    EXPECT_EQ(ega.readPort(sequencer ? 0x3C5 : 0x3CF), pair.second) << int{pair.first};
  }
}

TEST(EgaMemory, ChangeCountFollowsRealChanges) {
  Ega ega;
  const uint64_t start = ega.changeCount();
  ega.cpuRead(10);
  EXPECT_EQ(ega.changeCount(), start);
  ega.cpuWrite(10, 0x00);  // memory is already 0
  EXPECT_EQ(ega.changeCount(), start);
  ega.cpuWrite(10, 0x01);
  const uint64_t after_write = ega.changeCount();
  EXPECT_GT(after_write, start);
  ega.plane(3)[20] = 1;
  EXPECT_GT(ega.changeCount(), after_write);
}

TEST(EgaMemory, RunWrapsAtTheEndAndCountsOnlyChanges) {
  Ega ega;
  const uint64_t start = ega.changeCount();
  ega.cpuWriteRun(0xFFF0, 32, 0x00);  // memory is already 0
  EXPECT_EQ(ega.changeCount(), start);
  program(ega, {seq(2, 0x04)});
  ega.cpuWriteRun(0xFFFE, 4, 0xA5);
  EXPECT_GT(ega.changeCount(), start);
  for (const uint16_t offset : {0xFFFE, 0xFFFF, 0x0000, 0x0001}) {
    EXPECT_EQ(peek(ega, offset), (Planes{0x00, 0x00, 0xA5, 0x00})) << offset;
  }
  EXPECT_EQ(peek(ega, 0x0002), (Planes{0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(peek(ega, 0xFFFD), (Planes{0x00, 0x00, 0x00, 0x00}));
}

// A run already holding its value counts no change; one byte that differs,
// wherever it is in runs of any length, counts one.
TEST(EgaMemory, RunSeesASingleByteThatDiffers) {
  for (const int length : {1, 7, 8, 9, 15, 16, 30}) {
    for (const int odd : {0, length / 2, length - 1}) {
      SCOPED_TRACE(testing::Message() << "length " << length << ", byte " << odd);
      Ega ega;
      program(ega, {seq(2, 0x08)});
      ega.cpuWriteRun(0x100, length, 0x5A);
      const uint64_t start = ega.changeCount();
      ega.cpuWriteRun(0x100, length, 0x5A);
      EXPECT_EQ(ega.changeCount(), start);
      poke(ega, static_cast<uint16_t>(0x100 + odd), {0x00, 0x00, 0x00, 0x00});
      const uint64_t poked = ega.changeCount();
      ega.cpuWriteRun(0x100, length, 0x5A);
      EXPECT_EQ(ega.changeCount(), poked + 1);
    }
  }
}

TEST(EgaMemory, ColumnWrapsAtTheEnd) {
  Ega ega;
  program(ega, {seq(2, 0x01)});
  ega.cpuReadWriteColumn(0xFFB0, 80, 3, 0x5A);  // 0xFFB0, 0x0000, 0x0050
  for (const uint16_t offset : {0xFFB0, 0x0000, 0x0050}) {
    EXPECT_EQ(peek(ega, offset), (Planes{0x5A, 0x00, 0x00, 0x00})) << offset;
  }
  EXPECT_EQ(peek(ega, 0x00A0), (Planes{0x00, 0x00, 0x00, 0x00}));
  const std::array<uint8_t, 2> values{0x0F, 0xF0};
  ega.cpuWriteColumn(0xFFD0, 80, values, false);  // 0xFFD0, 0x0020
  EXPECT_EQ(peek(ega, 0xFFD0), (Planes{0x0F, 0x00, 0x00, 0x00}));
  EXPECT_EQ(peek(ega, 0x0020), (Planes{0xF0, 0x00, 0x00, 0x00}));
}

TEST(EgaMemory, LastOffsetAndPlanesAreSeparate) {
  Ega ega;
  program(ega, {seq(2, 0x02)});
  ega.cpuWrite(0xFFFF, 0x5A);
  EXPECT_EQ(peek(ega, 0xFFFF), (Planes{0x00, 0x5A, 0x00, 0x00}));
  EXPECT_EQ(peek(ega, 0x0000), (Planes{0x00, 0x00, 0x00, 0x00}));
}

}  // namespace
}  // namespace zelvoria
