// Scenes: a picture described as drawing commands, painted in order, each
// over what came before. One command a line; '#' starts a comment line.
//
//   size W H                        first command: the picture, filled black
//   origin X Y                      later coordinates are taken relative to
//                                   (X, Y), e.g. screen coordinates of a
//                                   picture drawn at (X, Y)
//   fill X1 Y1 X2 Y2 C              filled rectangle, corners inclusive
//   frame X1 Y1 X2 Y2 C [W]         outline W pixels thick inside the edge
//   bevel X1 Y1 X2 Y2 L D [W]       top/left edge in L, bottom/right in D
//   round X1 Y1 X2 Y2 R C           filled rectangle with corners of radius R
//   roundframe X1 Y1 X2 Y2 R C      its one-pixel outline
//   oval X1 Y1 X2 Y2 C              filled ellipse fitting the rectangle
//   ovalframe X1 Y1 X2 Y2 C         its one-pixel outline
//   hbands X1 Y1 X2 Y2 C C ...      equal horizontal bands, top to bottom
//   vbands X1 Y1 X2 Y2 C C ...      equal vertical bands, left to right
//   line X1 Y1 X2 Y2 C              straight line
//   stamp X Y FILE [C]              a pixel grid (FILE relative to this
//                                   scene); its '.' pixels are transparent
//                                   when the grid says "background none",
//                                   and so are its pixels of colour C
//   repeat N DX DY                  the next command N times, shifted by
//                                   (DX, DY) each time
//
// C, L and D are colour letters (ega_colours.h). Drawing outside the
// picture is an error.
#pragma once

#include <filesystem>

#include "tools/pcxart/indexed_picture.h"
#include "tools/pcxart/source_lines.h"

namespace zelvoria::pcxart {

IndexedPicture RenderScene(const SourceText& source);
IndexedPicture RenderScene(const std::filesystem::path& path);

}  // namespace zelvoria::pcxart
