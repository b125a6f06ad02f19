// The four drawing operations that every program uses for nearly all of its
// screen work: filled panels with a frame, lines and text in the ROM
// character set, written straight into the planar display memory through
// the adapter's registers. They draw on the toolkit's own page, chosen with
// SetToolkitPage, and leave the registers at their defaults after each call.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/machine.h"

namespace zelvoria {

class PlanarDrawing {
 public:
  explicit PlanarDrawing(Machine& machine) : machine_(machine) {}

  Machine& machine() { return machine_; }

  // Optional fill of (x1, y1)-(x2, y2) (fill < 0: none), then a frame of the
  // edge colour entirely outside it: frame_h rows above and below, frame_w
  // columns left and right.
  void PanelBox(int x1, int y1, int x2, int y2, int edge, int fill, int frame_h, int frame_w);
  // Straight line, always drawn from its left end.
  void PlaneLine(int x1, int y1, int x2, int y2, int colour);
  // Text with its top-left corner at pixel (x, y); a colour of -1 leaves
  // those pixels unchanged.
  void TextAt(std::string_view text, int x, int y, int foreground, int background);
  // The same at text row and column, both from 1.
  void TextAtCell(std::string_view text, int row, int column, int foreground, int background);
  // Makes `page` the page the four operations above draw on.
  void SetToolkitPage(int page);
  // Byte offset of the drawing page inside display memory.
  uint16_t PageOffset() const { return page_offset_; }

 private:
  Machine& machine_;
  uint16_t page_offset_ = 0;
};

}  // namespace zelvoria
