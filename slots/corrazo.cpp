#include "slots/corrazo.h"

#include "slots/corrazo_game.h"
#include "slots/machine_screen.h"
#include "slots/start_and_end.h"

namespace zelvoria {

void RunCorrazo(Machine& machine, const std::filesystem::path& suite_data) {
  CorrazoGame game(machine, suite_data.empty() ? suite_data : suite_data / kSuitePicturesSubfolder);
  SlotStartUp(game);
  SlotCommandLoop(game);
}

}  // namespace zelvoria
