// zelvoria-shot43 IN.png OUT.png: a headless shot (640 x 350) as the 4:3
// monitor shows it (640 x 480), the lines repeated as the window's
// screenshot key repeats them. The metainfo's screenshots are made so.
#include <png.h>

#include <cstdint>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/desktop/screenshot.h"

namespace {

// Returns the picture as packed RGB rows, 640 x 350 x 3 = 672000 bytes, or throws.
std::vector<std::uint8_t> readShot(const char* path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) {
    throw std::runtime_error(std::string("not a PNG: ") + image.message);
  }
  // Set after the header is read, which fills in the file's own format; libpng then converts to
  // three bytes a pixel, as main's line arithmetic expects.
  image.format = PNG_FORMAT_RGB;
  if (image.width != zelvoria::kScreenWidth || image.height != zelvoria::kScreenHeight) {
    // A read that was begun but not finished must be freed by hand; png_image_finish_read frees
    // the image itself.
    png_image_free(&image);
    throw std::runtime_error("not a 640 x 350 picture");
  }
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot decode: ") + image.message);
  }
  return rgb;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zelvoria-shot43 IN.png OUT.png\n";
    return 2;
  }
  try {
    const std::vector<std::uint8_t> shot = readShot(argv[1]);
    zelvoria::RgbPicture picture;
    picture.width = zelvoria::kShotWidth;
    picture.height = zelvoria::kShotHeight;
    const std::size_t line_bytes = static_cast<std::size_t>(zelvoria::kScreenWidth) * 3;
    for (int y = 0; y < picture.height; ++y) {
      const auto line =
          shot.begin() + static_cast<std::ptrdiff_t>(zelvoria::shotSourceLine(y) * line_bytes);
      picture.rgb.insert(picture.rgb.end(), line, line + static_cast<std::ptrdiff_t>(line_bytes));
    }
    zelvoria::writeRgbPng(argv[2], picture);
  } catch (const std::exception& error) {
    std::cerr << "zelvoria-shot43: " << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
