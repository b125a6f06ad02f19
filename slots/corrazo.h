// The slot machine Corrazo: start-up, play and the end of play.
#pragma once

#include <filesystem>

#include "platform/machine.h"

namespace zelvoria {

// The folder under the suite's data folder that holds the game's own pictures.
inline constexpr const char* kSuitePicturesSubfolder = "slots";

// Runs the game on `machine` until the player ends play, then ends the
// program through machine.end(). The suite's own pictures are taken from
// `suite_data`/slots wherever the start-up folder lacks one.
[[noreturn]] void RunCorrazo(Machine& machine, const std::filesystem::path& suite_data);

}  // namespace zelvoria
