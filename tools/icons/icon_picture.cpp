#include "tools/icons/icon_picture.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/pcxart/ega_colours.h"

namespace zelvoria::icons {

RgbaPicture IconPicture(const pcxart::IndexedPicture& grid, int side) {
  const int longest = std::max(grid.width(), grid.height());
  if (longest <= 0 || side < longest) {
    throw std::invalid_argument("an icon of " + std::to_string(side) +
                                " pixels cannot hold a grid of " + std::to_string(longest));
  }
  const int scale = side / longest;
  const int left = (side - grid.width() * scale) / 2;
  const int top = (side - grid.height() * scale) / 2;
  RgbaPicture picture;
  picture.side = side;
  picture.rgba.assign(static_cast<std::size_t>(side) * side * 4, 0);
  for (int y = 0; y < grid.height() * scale; ++y) {
    for (int x = 0; x < grid.width() * scale; ++x) {
      const std::uint8_t colour = grid.At(x / scale, y / scale);
      if (colour == pcxart::kTransparent) continue;
      const pcxart::Rgb rgb = pcxart::EgaPalette()[colour & 0x0F];
      std::uint8_t* out = &picture.rgba[(static_cast<std::size_t>(top + y) * side + left + x) * 4];
      out[0] = rgb.red;
      out[1] = rgb.green;
      out[2] = rgb.blue;
      out[3] = 0xFF;
    }
  }
  return picture;
}

void WriteRgbaPng(const std::filesystem::path& path, const RgbaPicture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.side);
  image.height = static_cast<png_uint_32>(picture.side);
  image.format = PNG_FORMAT_RGBA;
  const bool written = png_image_write_to_file(&image, path.string().c_str(), 0,
                                               picture.rgba.data(), picture.side * 4, nullptr) != 0;
  const std::string reason = image.message;
  png_image_free(&image);
  if (!written) throw std::runtime_error("cannot write " + path.string() + ": " + reason);
}

}  // namespace zelvoria::icons
