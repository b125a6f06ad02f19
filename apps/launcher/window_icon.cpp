#include "apps/launcher/window_icon.h"

#include <png.h>

#include <bit>

namespace zelvoria {

std::optional<WindowIcon> LoadWindowIcon(const std::filesystem::path& data,
                                         const std::string& icon_name) {
  if (data.empty()) return std::nullopt;
  const std::filesystem::path file = icon_name + ".png";
  const std::filesystem::path places[] = {
      data.parent_path() / "icons/hicolor/64x64/apps" / file,
      data.parent_path() / "packaging/icons/hicolor/64x64/apps" / file,
  };
  for (const std::filesystem::path& place : places) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, place.c_str())) continue;
    if (image.width != image.height || image.width == 0 || image.width > 256) {
      png_image_free(&image);
      continue;
    }
    // BGRA bytes in memory are 0xAARRGGBB words on a little-endian machine;
    // the PNG library reads into whichever order the words need.
    image.format = PNG_FORMAT_BGRA;
    if (std::endian::native == std::endian::big) image.format = PNG_FORMAT_ARGB;
    WindowIcon icon;
    icon.side = static_cast<int>(image.width);
    icon.argb.resize(static_cast<std::size_t>(image.width) * image.height);
    if (png_image_finish_read(&image, nullptr, icon.argb.data(), 0, nullptr)) return icon;
    png_image_free(&image);
  }
  return std::nullopt;
}

std::string DesktopIdFor(const std::string& program) {
  const std::string suite = ZELVORIA_APP_ID;
  return program == "shell" ? suite : suite + "." + program;
}

std::string IconNameFor(const std::string& program) {
  return program == "shell" ? "zelvoria" : "zelvoria-" + program;
}

}  // namespace zelvoria
