#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/headless/picture_files.h"
#include "platform/headless/wav_file.h"

namespace zelvoria {
namespace {

std::filesystem::path outputPath(const char* name) {
  const auto dir = std::filesystem::path(ZELVORIA_BINARY_DIR) / "host_files_test";
  std::filesystem::create_directories(dir);
  return dir / name;
}

std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DecodedPng {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<uint8_t> rgb;
  uint32_t at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
  }
};

DecodedPng decodePng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  DecodedPng decoded;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) {
    ADD_FAILURE() << "not a PNG: " << path << ": " << image.message;
    return decoded;
  }
  image.format = PNG_FORMAT_RGB;
  decoded.width = image.width;
  decoded.height = image.height;
  decoded.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) {
    ADD_FAILURE() << "cannot decode " << path << ": " << image.message;
  }
  return decoded;
}

// A frame whose colour numbers vary with the position, an unusual palette
// and a visible pointer, which a shot must leave out.
Frame testFrame() {
  Frame frame;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      frame.pixels[static_cast<std::size_t>(y) * kScreenWidth + x] =
          static_cast<uint8_t>((x / 7 + y * 3) % 16);
    }
  }
  for (uint32_t i = 0; i < 16; ++i) {
    frame.palette[i] = ((i * 17) << 16) | ((255 - i * 13) << 8) | (i * 5 + (i & 1) * 100);
  }
  frame.pointer.visible = true;
  frame.pointer.x = 20;
  frame.pointer.y = 20;
  frame.pointer.screen_mask.fill(0);
  frame.pointer.pointer_mask.fill(0xFFFF);
  return frame;
}

TEST(ShotPng, DecodesToThePaletteColoursWithoutThePointer) {
  const Frame frame = testFrame();
  const auto path = outputPath("shot.png");
  writeShotPng(path, frame);
  const DecodedPng png = decodePng(path);
  ASSERT_EQ(png.width, 640u);
  ASSERT_EQ(png.height, 350u);
  for (int y = 0; y < kScreenHeight; y += 3) {
    for (int x = 0; x < kScreenWidth; x += 5) {
      const uint8_t colour = frame.pixels[static_cast<std::size_t>(y) * kScreenWidth + x];
      ASSERT_EQ(png.at(x, y), frame.palette[colour]) << x << "," << y;
    }
  }
  EXPECT_EQ(png.at(25, 25), frame.palette[frame.pixels[25 * kScreenWidth + 25]]);
}

TEST(PageDump, IsTheColourNumbersRowByRow) {
  const Frame frame = testFrame();
  const auto path = outputPath("page.bin");
  writePageDump(path, frame);
  const std::vector<uint8_t> bytes = readBytes(path);
  ASSERT_EQ(bytes.size(), 640u * 350u);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), frame.pixels.begin()));
  EXPECT_EQ(bytes[349 * 640 + 639], (639 / 7 + 349 * 3) % 16);
}

TEST(WavFile, HeaderAndLittleEndianSamples) {
  const auto path = outputPath("sound.wav");
  const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768};
  writeWavFile(path, samples, 48000);
  const std::vector<uint8_t> expected = {
      'R',  'I',  'F',  'F', 46,   0,    0,    0,    'W',  'A',  'V', 'E',  // 36 + 10 data bytes
      'f',  'm',  't',  ' ', 16,   0,    0,    0,                           // format block size
      1,    0,    1,    0,                                                  // PCM, mono
      0x80, 0xBB, 0,    0,                                                  // 48000 Hz
      0x00, 0x77, 0x01, 0,                         // 96000 bytes per second
      2,    0,    16,   0,                         // block align, bits
      'd',  'a',  't',  'a', 10,   0,    0,    0,  //
      0,    0,    1,    0,   0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80,
  };
  EXPECT_EQ(readBytes(path), expected);
}

TEST(PictureFiles, UnwritablePathsThrow) {
  const auto missing_dir = outputPath("no-such-dir") / "x";
  Frame frame;
  EXPECT_THROW(writeShotPng(missing_dir / "a.png", frame), std::runtime_error);
  EXPECT_THROW(writePageDump(missing_dir / "a.bin", frame), std::runtime_error);
  EXPECT_THROW(writeWavFile(missing_dir / "a.wav", {}, 48000), std::runtime_error);
}

TEST(HeadlessFiles, ScriptShotAndDumpShowTheLastPresentedFrame) {
  const auto shot = outputPath("script-shot.png");
  const auto dump = outputPath("script-dump.bin");
  const auto bad = outputPath("no-such-dir") / "y" / "z.png";
  std::filesystem::remove(shot);
  HeadlessSettings settings;
  settings.script = parseScript("shot " + shot.string() + "\ndump " + dump.string() +
                                "\nkey a\nshot " + bad.string() + "\n");
  HeadlessHost host(std::move(settings));
  Frame first;  // presented first, then replaced before the poll
  first.palette.fill(0xFFFFFF);
  host.present(first);
  const Frame frame = testFrame();
  host.present(frame);
  host.idle(IdleReason::kInputPoll, 0.0);

  const DecodedPng png = decodePng(shot);
  ASSERT_EQ(png.width, 640u);
  EXPECT_EQ(png.at(0, 0), frame.palette[frame.pixels[0]]);
  EXPECT_EQ(png.at(20, 20), frame.palette[frame.pixels[20 * kScreenWidth + 20]]);
  EXPECT_EQ(png.at(300, 200), frame.palette[frame.pixels[200 * kScreenWidth + 300]]);
  const std::vector<uint8_t> bytes = readBytes(dump);
  ASSERT_EQ(bytes.size(), frame.pixels.size());
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), frame.pixels.begin()));

  std::vector<InputEvent> events;
  host.pollInput(events);
  for (int i = 0; i < HeadlessHost::kPollsUntilRunOut; ++i) host.idle(IdleReason::kInputPoll, 0.0);
  ASSERT_EQ(host.scriptWriteErrors().size(), 1u);
  EXPECT_EQ(host.scriptWriteErrors()[0].rfind("line 4: cannot write", 0), 0u)
      << host.scriptWriteErrors()[0];
  EXPECT_EQ(host.stopReason(), StopReason::kScriptDone);
}

TEST(HeadlessFiles, WavOfARunHasFloorOfNowTimesRateSamples) {
  HeadlessSettings settings;
  settings.keep_audio = true;
  HeadlessHost host(settings);
  host.sleep(0.123456);
  const auto path = outputPath("run.wav");
  host.writeWav(path);
  const std::vector<uint8_t> bytes = readBytes(path);
  ASSERT_EQ(bytes.size(), 44u + 2u * 5925u);  // floor(0.123456 * 48000) = 5925
  EXPECT_EQ(bytes[40] | (bytes[41] << 8), 2 * 5925);
}

}  // namespace
}  // namespace zelvoria
