// Screenshots of the window programs: the shown picture stretched to 4:3,
// 640 x 480, each line of the 350 repeated where the monitor's tall pixels
// would make it taller, so every pixel keeps its exact colour.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/frame.h"

namespace zelvoria {

inline constexpr int kShotWidth = 640;
inline constexpr int kShotHeight = 480;

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // three bytes a pixel, rows top to bottom
};

// The screen line that line `shot_y` of the 4:3 picture shows.
constexpr int shotSourceLine(int shot_y) {
  return shot_y * kScreenHeight / kShotHeight;
}

// The picture the user sees (palette applied, no pointer) at 640 x 480.
RgbPicture fourThreePicture(const Frame& frame);

// Throws std::runtime_error naming the reason when the file cannot be written.
void writeRgbPng(const std::filesystem::path& path, const RgbPicture& picture);

// A name in `folder` not yet taken: PROGRAM-YYYYMMDD-HHMMSS.png, then -2,
// -3 ... for more in the same second.
std::filesystem::path freeShotName(const std::filesystem::path& folder, const std::string& program,
                                   std::time_t when);

// Makes the folder when needed and writes the 4:3 picture of `frame` there.
// Gives the file written; throws std::runtime_error.
std::filesystem::path saveScreenshot(const std::filesystem::path& folder,
                                     const std::string& program, const Frame& frame,
                                     std::time_t when);

}  // namespace zelvoria
