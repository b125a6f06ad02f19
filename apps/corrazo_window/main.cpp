// corrazo: the slot machine in a window.
#include <string>
#include <vector>

#include "apps/launcher/launch.h"

int main(int argc, char** argv) {
  std::vector<std::string> args{"corrazo"};
  args.insert(args.end(), argv + 1, argv + argc);
  return zelvoria::LaunchInWindow("corrazo", args);
}
