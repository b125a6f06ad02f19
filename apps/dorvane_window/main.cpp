// dorvane: the desk calendar in a window.
#include <string>
#include <vector>

#include "apps/launcher/launch.h"

int main(int argc, char** argv) {
  std::vector<std::string> args{"dorvane"};
  args.insert(args.end(), argv + 1, argv + argc);
  return zelvoria::LaunchInWindow("dorvane", args);
}
