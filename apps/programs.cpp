#include "apps/programs.h"

#include <algorithm>
#include <cctype>

#include "apps/testcard/testcard.h"
#include "blocks/stackrum.h"
#include "calendar/dorvane.h"
#include "platform/machine.h"

namespace zelvoria {

int runProgram(const std::string& name, Machine& machine) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "testcard") {
    RunTestCard(machine);
    return 0;
  }
  if (lower == "stackrum") {
    RunStackrum(machine);
    return 0;
  }
  if (lower == "dorvane") {
    RunDorvane(machine);
  }
  return -1;
}

}  // namespace zelvoria
