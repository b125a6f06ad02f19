// Files a headless run writes of the shown picture.
#pragma once

#include <filesystem>

#include "platform/frame.h"

namespace zelvoria {

// The picture as the user sees it (palette applied, no pointer) as a
// 640 x 350 RGB PNG. Throws std::runtime_error when the file cannot be written.
void writeShotPng(const std::filesystem::path& path, const Frame& frame);

// The colour numbers of the shown page, 640 x 350 bytes row by row, before
// the palette. Throws std::runtime_error when the file cannot be written.
void writePageDump(const std::filesystem::path& path, const Frame& frame);

}  // namespace zelvoria
