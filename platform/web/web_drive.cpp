#include "platform/web/web_drive.h"

extern "C" int zv_drive_mount(const char* folder);  // async, in web_library.js

namespace zelvoria {

bool mountBrowserDrive(const std::string& folder) {
  return zv_drive_mount(folder.c_str()) != 0;
}

}  // namespace zelvoria
