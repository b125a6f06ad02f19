// PanelBox and the choice of the toolkit's drawing page.
#include "toolkit/planar_drawing.h"

#include "toolkit/planar_fill.h"
#include "toolkit/planar_writer.h"

namespace zelvoria {

namespace {

constexpr uint16_t kBiosDataSegment = 0x40;
constexpr uint16_t kBiosVideoMode = 0x49;

struct PageLayout {
  bool known = false;  // false: a text mode or one the toolkit does not draw in
  int pages = 1;
  uint32_t page_bytes = 0;
};

PageLayout pageLayoutOf(uint8_t mode) {
  switch (mode) {
    case 0x0D:  // 320 x 200
      return {true, 8, 8192};
    case 0x0E:  // 640 x 200
      return {true, 4, 16384};
    case 0x0F:  // 640 x 350 monochrome
    case 0x10:  // 640 x 350 colour
      return {true, 2, 32768};
    case 0x11:  // 640 x 480 modes: a single page
    case 0x12:
      return {true, 1, 0};
    default:
      return {};
  }
}

}  // namespace

void PlanarDrawing::PanelBox(int x1, int y1, int x2, int y2, int edge, int fill, int frame_h,
                             int frame_w) {
  if (fill < 0 && frame_h == 0 && frame_w == 0) return;
  PlanarWriter writer(machine_);
  if (fill >= 0) {
    writer.setColour(fill);
    fillRectangle(writer, page_offset_, x1, y1, x2, y2);
  }
  writer.setColour(edge);
  if (frame_h != 0) {
    // The bars above and below run over the corners.
    fillRectangle(writer, page_offset_, x1 - frame_w, y1 - frame_h, x2 + frame_w, y1 - 1);
    fillRectangle(writer, page_offset_, x1 - frame_w, y2 + 1, x2 + frame_w, y2 + frame_h);
  }
  if (frame_w != 0) {
    fillRectangle(writer, page_offset_, x1 - frame_w, y1, x1 - 1, y2);
    fillRectangle(writer, page_offset_, x2 + 1, y1, x2 + frame_w, y2);
  }
}

void PlanarDrawing::SetToolkitPage(int page) {
  const PageLayout layout = pageLayoutOf(machine_.peek(kBiosDataSegment, kBiosVideoMode));
  if (!layout.known) return;
  // The page count is a power of two: the page number is taken modulo it,
  // as the 16-bit offset arithmetic of the adapter wraps.
  const auto index = static_cast<uint32_t>(page & (layout.pages - 1));
  page_offset_ = static_cast<uint16_t>(index * layout.page_bytes);
}

}  // namespace zelvoria
