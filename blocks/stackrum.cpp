#include "blocks/stackrum.h"

#include "blocks/game_loop.h"
#include "blocks/game_screen.h"
#include "blocks/game_sounds.h"
#include "blocks/piece_images.h"
#include "blocks/stackrum_game.h"
#include "platform/random.h"
#include "platform/registers.h"
#include "toolkit/fonts_and_speed.h"

namespace zelvoria {

namespace {

constexpr uint8_t kNumLock = 0x20;
// Left Shift, Ctrl and Scroll Lock are cleared at the end.
constexpr uint8_t kFlagsKeptAtEnd = 0xE9;

void SetGraphicsMode(Machine& machine) {
  Registers regs;
  regs.ax = 0x0010;
  machine.interrupt(0x10, regs);
}

}  // namespace

void StartStackrum(StackrumGame& game) {
  Machine& machine = game.machine;
  game.piece_images.reserve(kShapeCount * 4);
  machine.random().seed(machine.timer());
  // The number pad gives the digit keys of the game while Num Lock is on.
  game.saved_keyboard_flags = machine.keyboardFlags();
  if ((game.saved_keyboard_flags & kNumLock) == 0) {
    machine.setKeyboardFlags(game.saved_keyboard_flags | kNumLock);
  }
  game.shapes = LoadShapeTable();
  // The images are built on page 0 while the blank page 1 is shown.
  machine.display().copyPage(0, 1);
  SetGraphicsMode(machine);
  machine.display().setPages(0, 1);
  Font14(machine);
  BuildPieceImages(game);
  machine.display().setPages(0, 0);
  DrawEmblem(game.draw, 246, 236, 252, 244);
  machine.playMusic(kFanfareMusic);
}

[[noreturn]] void EndStackrum(StackrumGame& game) {
  Machine& machine = game.machine;
  machine.setKeyboardFlags(game.saved_keyboard_flags & kFlagsKeptAtEnd);
  machine.display().resetPalette();
  machine.playMusic(kFanfareMusic);
  Font8(machine);
  machine.end();
}

void RunStackrum(Machine& machine) {
  StackrumGame game(machine);
  StartStackrum(game);
  GameLoop(game);
  EndStackrum(game);
}

}  // namespace zelvoria
