#include "apps/programs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <utility>

#include "apps/suite_data.h"
#include "apps/testcard/testcard.h"
#include "blocks/stackrum.h"
#include "platform/machine.h"
#include "slots/corrazo.h"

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
  if (lower == "corrazo") {
    const std::filesystem::path data = SuiteDataFolder();
    SuitePictureReader pictures;
    if (!data.empty()) {
      pictures = [folder = data / "slots"](std::string_view file) {
        return ReadSuiteFile(folder, file, kLargestSuitePicture);
      };
    }
    RunCorrazo(machine, std::move(pictures));
    return 0;
  }
  return -1;
}

}  // namespace zelvoria
