/*
 * Loads PCX pictures into planar images and draws the background in its frame. Both loaders read
 * the header, refuse an unusable rectangle, allocate by its size, write the image header and then
 * decode the pixels. They differ in how an unusable file ends: a symbol or the coin becomes an
 * empty picture and the game goes on, while for the background ShowBackground ends the program.
 */
#include "slots/slot_pictures.h"

#include <algorithm>

#include "platform/frame.h"
#include "slots/plane_image_put.h"
#include "slots/start_and_end.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

constexpr int kAllPlanesMask = 15;
constexpr int kStoredPlanes = 4;

PlaneImage EmptyPicture() {
  // With no pixel data behind the header, PutPlaneImage finds its first plane row past the end and
  // returns.
  PlaneImage image;
  SetPlaneImageHeader(image, 0, 0, 0, 0, kStoredPlanes, kAllPlanesMask);
  return image;
}

}  // namespace

bool UsablePictureRect(const PcxInfo& info) {
  // Both corners belong to the picture: 0 to 35 is 36 pixels. Reversed corners, such as 10 to 5,
  // give -4 and are refused.
  const int width = info.xmax - info.xmin + 1;
  const int height = info.ymax - info.ymin + 1;
  return width >= 1 && width <= kScreenWidth && height >= 1 && height <= kScreenHeight;
}

PlaneImage LoadSlotPicture(DosFileServices& files, std::string_view file_name, PcxInfo& info) {
  info.xmin = info.ymin = info.xmax = info.ymax = 0;
  if (ReadPcxInfo(files, file_name, info) != 0 || !UsablePictureRect(info)) {
    // Cleared again because a refused header may already have filled the rectangle, which the
    // caller takes over for the coin.
    info.xmin = info.ymin = info.xmax = info.ymax = 0;
    return EmptyPicture();
  }
  PlaneImage image =
      AllocatePlaneImage(PlaneImageSize(info.xmin, info.ymin, info.xmax, info.ymax, kStoredPlanes));
  SetPlaneImageHeader(image, info.xmin, info.ymin, info.xmax, info.ymax, kStoredPlanes,
                      kAllPlanesMask);
  int error = 0;
  LoadPcxImage(files, file_name, image, 0, 0, error);
  return image;
}

void LoadSlotPictures(CorrazoGame& game) {
  for (std::size_t i = 0; i < kPictureFiles.size(); ++i) {
    PcxInfo info;
    game.pictures[i] = LoadSlotPicture(game.files, kPictureFiles[i], info);
    if (static_cast<Picture>(i) == Picture::kCoin) {
      game.coin = {info.xmin, info.ymin, info.xmax, info.ymax};
    }
  }
}

bool LoadBackground(DosFileServices& files, std::string_view file_name, PlaneImage& image) {
  PcxInfo info;
  info.planes = kStoredPlanes;
  if (ReadPcxInfo(files, file_name, info) != 0 || !UsablePictureRect(info)) return false;
  // The header always says four planes, so more are never stepped through.
  const int planes = std::min(info.planes, kStoredPlanes);
  image = AllocatePlaneImage(PlaneImageSize(info.xmin, info.ymin, info.xmax, info.ymax, planes));
  SetPlaneImageHeader(image, kBackgroundX1, kBackgroundY1, kBackgroundX2, kBackgroundY2,
                      info.planes, kAllPlanesMask);
  int error = 0;
  LoadPcxImage(files, file_name, image, 0, 0, error);
  return error == 0;
}

void ShowBackground(CorrazoGame& game, std::string_view file_name) {
  PlaneImage image;
  if (!LoadBackground(game.files, file_name, image)) {
    // Does not return, so the drawing below always has a loaded image.
    EndOnStartFailure(game, "Cannot read " + std::string(file_name));
  }
  FramedWell(game.draw, 20, 0, 595, 349, 7, 0, 0, 0, WellOutline::kBlack);
  // The span 28 to 587 means 559 / 8 + 1 = 70 image bytes per plane row; the file's rows must be
  // that long for the picture to line up.
  PutPlaneImage(game.draw, image, 28, 4, 587, 342);
  game.draw.PanelBox(26, 5, 589, 344, 11, -1, 2, 2);
  game.draw.PanelBox(29, 7, 586, 342, 9, -1, 2, 2);
}

}  // namespace zelvoria
