// The menu icon of a program, for the window's own icon: the 64 x 64 PNG of
// the hicolor icon tree, read from where the suite's data says it lives.
//
//   <prefix>/share/zelvoria     ->  <prefix>/share/icons/hicolor/64x64/apps
//   <build>/assets              ->  <build>/packaging/icons/hicolor/64x64/apps
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zelvoria {

struct WindowIcon {
  int side = 0;
  std::vector<uint32_t> argb;  // side x side, 0xAARRGGBB
};

// The icon named `icon_name` ("zelvoria-stackrum") beside the data folder
// `data`; nothing when it is missing, unreadable or not square.
std::optional<WindowIcon> LoadWindowIcon(const std::filesystem::path& data,
                                         const std::string& icon_name);

// The menu entry's id for `program`: the suite's id, and a program's own
// entry the id with ".program" after it ("net.morvantics.zelvoria.stackrum").
std::string DesktopIdFor(const std::string& program);

// The icon's name for `program`: "zelvoria", or "zelvoria-stackrum".
std::string IconNameFor(const std::string& program);

}  // namespace zelvoria
