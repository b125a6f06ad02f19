#include "tools/pcxart/picture_source.h"

#include "tools/pcxart/pixel_grid.h"
#include "tools/pcxart/scene.h"
#include "tools/pcxart/source_lines.h"

namespace zelvoria::pcxart {

IndexedPicture ReadPictureSource(const std::filesystem::path& path) {
  const auto extension = path.extension();
  if (extension == ".grid") return ReadPixelGrid(path);
  if (extension == ".scene") return RenderScene(path);
  throw SourceError(path.string() + ": unknown kind of source (expected .grid or .scene)");
}

}  // namespace zelvoria::pcxart
