// zelvoria-icon GRID SIDE OUTPUT.png: one menu icon, SIDE x SIDE pixels.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/icons/icon_picture.h"
#include "tools/pcxart/pixel_grid.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: zelvoria-icon GRID SIDE OUTPUT.png\n";
    return 2;
  }
  try {
    const int side = std::stoi(argv[2]);
    const auto grid = zelvoria::pcxart::ReadPixelGrid(std::filesystem::path(argv[1]));
    const std::filesystem::path output(argv[3]);
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
    zelvoria::icons::WriteRgbaPng(output, zelvoria::icons::IconPicture(grid, side));
  } catch (const std::exception& error) {
    std::cerr << "zelvoria-icon: " << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
