#include "platform/headless/picture_files.h"

#include <png.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvoria {

void writeShotPng(const std::filesystem::path& path, const Frame& frame) {
  std::vector<uint8_t> rgb(frame.pixels.size() * 3);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    const uint32_t colour = frame.palette[frame.pixels[i] & 0x0F];
    rgb[i * 3 + 0] = static_cast<uint8_t>(colour >> 16);
    rgb[i * 3 + 1] = static_cast<uint8_t>(colour >> 8);
    rgb[i * 3 + 2] = static_cast<uint8_t>(colour);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_file(&image, path.string().c_str(), 0, rgb.data(),
                                               kScreenWidth * 3, nullptr) != 0;
  const std::string reason = image.message;
  png_image_free(&image);
  if (!written) throw std::runtime_error("cannot write " + path.string() + ": " + reason);
}

void writePageDump(const std::filesystem::path& path, const Frame& frame) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(frame.pixels.data()),
            static_cast<std::streamsize>(frame.pixels.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace zelvoria
