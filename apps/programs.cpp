#include "apps/programs.h"

#include <algorithm>
#include <cctype>

#include "apps/testcard/testcard.h"
#include "platform/machine.h"
#if __has_include("blocks/stackrum.h")
#include "blocks/stackrum.h"
#define ZELVORIA_HAS_STACKRUM 1
#endif

namespace zelvoria {

int runProgram(const std::string& name, Machine& machine) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "testcard") {
    RunTestCard(machine);
    return 0;
  }
#ifdef ZELVORIA_HAS_STACKRUM
  if (lower == "stackrum") {
    RunStackrum(machine);
    return 0;
  }
#endif
  return -1;
}

}  // namespace zelvoria
