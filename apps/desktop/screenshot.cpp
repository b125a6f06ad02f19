#include "apps/desktop/screenshot.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace zelvoria {
namespace fs = std::filesystem;

RgbPicture fourThreePicture(const Frame& frame) {
  RgbPicture picture;
  picture.width = kShotWidth;
  picture.height = kShotHeight;
  picture.rgb.resize(static_cast<std::size_t>(kShotWidth) * kShotHeight * 3);
  uint8_t* out = picture.rgb.data();
  for (int y = 0; y < kShotHeight; ++y) {
    const uint8_t* line =
        frame.pixels.data() + static_cast<std::size_t>(shotSourceLine(y)) * kScreenWidth;
    for (int x = 0; x < kShotWidth; ++x) {
      const uint32_t colour = frame.palette[line[x] & 0x0F];
      *out++ = static_cast<uint8_t>(colour >> 16);
      *out++ = static_cast<uint8_t>(colour >> 8);
      *out++ = static_cast<uint8_t>(colour);
    }
  }
  return picture;
}

void writeRgbPng(const fs::path& path, const RgbPicture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_file(&image, path.string().c_str(), 0, picture.rgb.data(),
                                               picture.width * 3, nullptr) != 0;
  const std::string reason = image.message;
  png_image_free(&image);
  if (!written) throw std::runtime_error("cannot write " + path.string() + ": " + reason);
}

fs::path freeShotName(const fs::path& folder, const std::string& program, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = program + "-" + stamp;
  std::error_code error;
  fs::path path = folder / (base + ".png");
  for (int n = 2; fs::exists(path, error); ++n) {
    path = folder / (base + "-" + std::to_string(n) + ".png");
  }
  return path;
}

fs::path saveScreenshot(const fs::path& folder, const std::string& program, const Frame& frame,
                        std::time_t when) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot make " + folder.string() + ": " + error.message());
  const fs::path path = freeShotName(folder, program, when);
  writeRgbPng(path, fourThreePicture(frame));
  return path;
}

}  // namespace zelvoria
