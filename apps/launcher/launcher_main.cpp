// zelvoria: runs one program of the suite in a window.
#include <string>
#include <vector>

#include "apps/launcher/launch.h"

int main(int argc, char** argv) {
  return zelvoria::LaunchInWindow("zelvoria", std::vector<std::string>(argv + 1, argv + argc));
}
