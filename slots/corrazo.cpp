/*
 * Builds the game state, runs its start-up, then hands it to the command loop, which never
 * returns.
 */
#include "slots/corrazo.h"

#include <utility>

#include "slots/corrazo_game.h"
#include "slots/machine_screen.h"
#include "slots/start_and_end.h"

namespace zelvoria {

void RunCorrazo(Machine& machine, SuitePictureReader suite_pictures) {
  CorrazoGame game(machine, std::move(suite_pictures));
  SlotStartUp(game);
  SlotCommandLoop(game);
}

}  // namespace zelvoria
