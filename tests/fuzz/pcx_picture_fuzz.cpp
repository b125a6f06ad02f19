// The slot machine's picture reading on any file: the header reader, the
// image it sizes, the decoder, and the planar put of the result into the
// three windows, the coin's path and the background's place. Any read or
// write outside an image, or outside display memory, is a crash under the
// sanitizers; so is a run that does not end.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "platform/registers.h"
#include "slots/corrazo_game.h"
#include "slots/plane_image_put.h"
#include "slots/slot_pictures.h"

namespace {

using namespace zelvoria;

struct Bench {
  Bench() {
    folder = std::filesystem::temp_directory_path() /
             ("pcx-picture-fuzz-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(folder);
    MachineConfig config;
    config.drive_c = folder;
    machine = std::make_unique<Machine>(host, config);
    game = std::make_unique<CorrazoGame>(*machine);
    Registers regs;
    regs.ax = 0x0010;
    machine->interrupt(0x10, regs);
  }
  std::filesystem::path folder;
  HeadlessHost host;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<CorrazoGame> game;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static Bench bench;
  {
    std::ofstream out(bench.folder / "PICTURE.PCC", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  CorrazoGame& game = *bench.game;
  // As a symbol or the coin: sized from its own header, put at the
  // rectangles the game uses for the symbols and the coin.
  PcxInfo info;
  const PlaneImage picture = LoadSlotPicture(game.files, "picture.pcc", info);
  PutPlaneImage(game.draw, picture, 100, 90, 135, 124);
  PutPlaneImage(game.draw, picture, 242, 92, 277, 124);
  PutPlaneImage(game.draw, picture, 228, 92, 282, 118);
  PutPlaneImage(game.draw, picture, 495, 250, 556, 277);
  // As the background: sized from the file, stepped as 560 x 341.
  PlaneImage background;
  if (LoadBackground(game.files, "picture.pcc", background)) {
    PutPlaneImage(game.draw, background, 28, 4, 587, 342);
  }
  return 0;
}
